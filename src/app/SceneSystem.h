#pragma once

#include <string>

#include "app/FGameMain.h"
#include "engine/core/Signal.h"

namespace gw {

class Node;

class ISceneSystem : public IFSystem {
 public:
  // Scenes loaded beside the current one, each under a node of its name.
  virtual bool ContainScene(const std::string& name) const = 0;
  virtual Ref<Node> GetScene(const std::string& name) const = 0;
  virtual Task<> LoadScene(std::string name, Action action) = 0;
  virtual Task<> UnLoadScene(std::string name, Action action) = 0;

  // The scene that the loading screen is to load.
  virtual const std::string& CurrentSceneName() const = 0;
  virtual void SetCurrentSceneName(std::string name) = 0;
};

class SceneSystem final : public ISceneSystem {
 public:
  bool ContainScene(const std::string& name) const override { return sceneMap_.contains(name); }
  Ref<Node> GetScene(const std::string& name) const override;
  Task<> LoadScene(std::string name, Action action) override;
  Task<> UnLoadScene(std::string name, Action action) override;

  const std::string& CurrentSceneName() const override { return currentSceneName_; }
  void SetCurrentSceneName(std::string name) override { currentSceneName_ = std::move(name); }

 private:
  std::map<std::string, Ref<Node>> sceneMap_;
  std::string currentSceneName_;
};

}  // namespace gw
