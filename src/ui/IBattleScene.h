#pragma once

#include <string>

#include "engine/scene/Scene.h"

namespace gw {

// What the common panels need of the battle. One component of the battle scene implements it.
class IBattleScene {
 public:
  // Empty outside a battle.
  static Ref<IBattleScene> Find() { return Scene::Root().GetComponentInChildren<IBattleScene>(); }

  // The level is set up, so the loading screen may close.
  virtual bool IsInit() const = 0;
  // Shows a daily copy's reward on the result screen.
  virtual void ShowCopyAward(const std::string& award) = 0;

 protected:
  ~IBattleScene() = default;
};

}  // namespace gw
