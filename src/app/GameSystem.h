#pragma once

#include "app/FGameMain.h"
#include "engine/core/Signal.h"

namespace gw {

// A set of actions by key.
class IGameSystem {
 public:
  virtual ~IGameSystem() = default;
  virtual void Register() = 0;
  virtual void UnRegister() { keyValues.clear(); }
  virtual void Dispatch(int key) {
    if (const auto entry = keyValues.find(key); entry != keyValues.end()) entry->second();
  }

 protected:
  std::map<int, Action> keyValues;
};

// Hands a key to every game system.
class GameSystem : public IFSystem {
 public:
  void Dispatch(int key) {
    for (const auto& system : gameSystems) system->Dispatch(key);
  }

  std::vector<std::unique_ptr<IGameSystem>> gameSystems;
};

}  // namespace gw
