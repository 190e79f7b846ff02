#pragma once

#include "engine/core/Singleton.h"

namespace gw {

class Collider;

// For a component that wants the pointer's doings on a collider of its node. A press that comes down on a widget
// reaches no collider; a release over a widget still counts, so ask the input about `ReleasePosition` if that matters.
class ColliderPointerListener {
 public:
  virtual void OnPointerPress() {}
  // Every frame from the press to the release, wherever the pointer is.
  virtual void OnPointerDrag() {}
  // The release, wherever the pointer is.
  virtual void OnPointerRelease() {}
  // A release over the collider that was pressed; it comes before OnPointerRelease.
  virtual void OnPointerTap() {}

 protected:
  ~ColliderPointerListener() = default;
};

// Follows a press from the collider under it until the release.
class ColliderPointer : public Singleton<ColliderPointer> {
 public:
  ColliderPointer();

 private:
  void Step();
  void Tell(void (ColliderPointerListener::*event)());

  Ref<Collider> pressed_;
};

}  // namespace gw
