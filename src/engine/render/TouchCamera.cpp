/*
 * Moves and zooms the camera by pointer and wheel in LateUpdate. Panning and zooming work with the
 * ground points under pixels, and each ends in KeepInBounds, so the limits also hold for calls
 * from outside.
 */
#include "engine/render/TouchCamera.h"

#include "engine/scene/Registry.h"
#include "engine/widgets/Input.h"

namespace gw {
namespace {

constexpr float kZoomPerNotch = 0.9f;

}  // namespace

GW_COMPONENT(TouchCamera, .needs = "Camera")

void TouchCamera::Awake() {
  camera_ = GetNode().GetOrAddComponent<Camera>();
  // Input listens from its first use on, and a scene need not have a canvas.
  Input::Instance();
}

void TouchCamera::LateUpdate() {
  FollowPointer();
  // Needed without input too, as the limits and `coveredBelow` can change at any time.
  KeepInBounds();
}

void TouchCamera::FollowPointer() {
  const Vec2 pointer = Input::PointerPosition();
  // Two notches forward multiply the zoom by 0.81, so 12 becomes 9.72.
  if (Input::Wheel() != 0) ZoomBy(std::pow(kZoomPerNotch, Input::Wheel()), pointer);
  if (!Input::IsPointerHeld()) {
    dragFrom_.reset();
  } else if (Input::WasPointerPressed()) {
    const Vec2 press = Input::PressPosition();
    // A press on a widget leaves no start point, so holding and moving on from there pans nothing.
    dragFrom_ = Input::IsOverWidget(press) ? std::nullopt : std::optional(press);
  } else if (dragFrom_) {
    Pan(*std::exchange(dragFrom_, pointer), pointer);
  }
}

void TouchCamera::Pan(Vec2 fromPixel, Vec2 toPixel) {
  GetNode().SetPosition(GetNode().Position() + camera_->ScreenToGround(fromPixel) - camera_->ScreenToGround(toPixel));
  KeepInBounds();
}

void TouchCamera::ZoomBy(float factor, Vec2 aboutPixel) {
  const Vec3 held = camera_->ScreenToGround(aboutPixel);
  SetZoom(camera_->zoom * factor);
  // After the zoom the held point shows at another pixel; panning from there brings it back under
  // the pointer.
  Pan(camera_->WorldToScreen(held), aboutPixel);
}

void TouchCamera::SetZoom(float zoom) {
  camera_->zoom = std::min(std::max(zoom, minZoom), maxZoom);
  KeepInBounds();
}

void TouchCamera::KeepInBounds() {
  const float covered = camera_->ScreenToGround({0, coveredBelow}).z - camera_->ScreenToGround({0, 0}).z;
  const Vec2 toOpenMiddle{0, covered / 2};  // from the middle of the view to that of its open part
  const Vec2 middle = (boundMin + boundMax) / 2.f;
  // With z limits of ±19.4, a half extent of 9 and 2 units covered, the open middle may lie within
  // ±11.4 and the node from -12.4 to 10.4. The view then reaches 2 below the lower limit but not
  // past the upper one. At 0 the view is held in the middle.
  const Vec2 leeway = glm::max((boundMax - boundMin) / 2.f - camera_->HalfExtent() + toOpenMiddle, 0.f);
  const Vec3 position = GetNode().Position();
  const Vec2 open = Vec2{position.x, position.z} + toOpenMiddle;
  const Vec2 kept = glm::clamp(open, middle - leeway, middle + leeway) - toOpenMiddle;
  GetNode().SetPosition({kept.x, position.y, kept.y});
}

}  // namespace gw
