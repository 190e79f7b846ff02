#pragma once

namespace gw {

// For a component that wants the pointer's doings on a collider of its node. Widgets do not shield it: ask the input
// whether the pointer is over one.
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

}  // namespace gw
