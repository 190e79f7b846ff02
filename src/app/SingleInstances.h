#pragma once

#include "engine/core/Enums.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

// Components of which there is one. A plain single object derives from the engine's Singleton.
namespace gw {

// One in a scene: the first to be created is the instance until it is destroyed. An override of Awake calls this one.
template <class T>
class SingletonOne : public Component {
 public:
  static Ref<T> Instance() { return instance_; }

 protected:
  void Awake() override {
    if (!instance_) instance_ = static_cast<T*>(this);
  }

 private:
  static inline Ref<T> instance_;
};

// One for the whole run: its node outlives scenes, and a second copy removes itself.
template <class T>
class SingleInstanceComponent : public Component {
 public:
  static Ref<T> Instance() { return instance_; }

 protected:
  virtual void OnAwake() {}
  virtual void Release() {}

 private:
  void Awake() final {
    if (instance_) {
      Log::Warning("Removing superfluous {0} from scene.", TypeName(typeid(T)));
      SetEnabled(false);
      return Remove();
    }
    instance_ = static_cast<T*>(this);
    GetNode().isPersistent = true;
    OnAwake();
  }
  void OnDestroy() final { Release(); }

  static inline Ref<T> instance_;
};

}  // namespace gw
