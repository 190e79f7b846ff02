#pragma once

#include "engine/core/Object.h"

// Lists a component's fields once, for binding in templates, for cloning and for validation:
//
//   Ref<Button> CloseBtn;             must be bound by the template
//   OptionalRef<Image> MaskImg;       may stay empty
//   std::vector<Ref<Text>> Lines;     any number, holes allowed
//   float speed = 1;                  set by the attribute of that name
//   GW_FIELDS(CloseBtn, MaskImg, Lines, speed)
//
// The source file says GW_COMPONENT(TheClass), from Registry.h. A trailing underscore is not part of a field's name.
#define GW_FIELDS(...)                  \
  template <class Visitor>              \
  void VisitFields(Visitor& visitor) {  \
    visitor(#__VA_ARGS__, __VA_ARGS__); \
  }

// The same for a class whose base has fields too.
#define GW_FIELDS_AFTER(Base, ...)      \
  template <class Visitor>              \
  void VisitFields(Visitor& visitor) {  \
    Base::VisitFields(visitor);         \
    visitor(#__VA_ARGS__, __VA_ARGS__); \
  }

namespace gw {

class Node;

// A field that templates need not bind.
template <class T>
struct OptionalRef : Ref<T> {
  using Ref<T>::Ref;
  OptionalRef(Ref<T> ref) : Ref<T>(std::move(ref)) {}
};

// Behaviour or data on a node. Node.h has the definitions of the templates here.
class Component : public Object {
 public:
  Node& GetNode() const { return *node_; }

  // Shorthands for the node's operations.
  void SetActive(bool active);
  bool ActiveSelf() const;
  template <class T>
  Ref<T> GetComponent() const;

  // A disabled component gets no frame steps, although its node may be active.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return isRunning_; }

  // Removes this component, not its node, at the end of the frame.
  void Remove();

  template <class Visitor>
  void VisitFields(Visitor&) {}

 protected:
  // Once, when it enters the scene, active or not. Its fields are bound and the whole new tree exists.
  virtual void Awake() {}
  // Inside the call that makes it active and enabled, or ends that.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, before its first frame step: whoever created it has finished setting it up.
  virtual void Start() {}
  // Handles to the dying objects still work here.
  virtual void OnDestroy() {}
  // The node's place in the world has changed since it was last read. Only marks may be set here.
  virtual void OnMoved() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Node;
  friend class Scene;

  // The frame steps, while active and enabled. A component that does not override one is not asked again.
  virtual void FixedUpdate() { hasStep_[0] = false; }
  virtual void Update() { hasStep_[1] = false; }
  virtual void LateUpdate() { hasStep_[2] = false; }

  void Wake();
  void RefreshRunning();
  void Retire();

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool isAwake_ = false, isRunning_ = false, isStartQueued_ = false, isRetired_ = false;
  bool hasStep_[3] = {true, true, true};
};

}  // namespace gw
