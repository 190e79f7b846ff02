/*
 * Turns a node's place, zoom and tilt into a projection and uses it both ways, from world to
 * screen and back to the ground. The projection is worked out anew at each call, so a changed
 * field counts at once. Enabled cameras are listed in order in a shared singleton, from which Main
 * picks.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/Registry.h"

namespace gw {
namespace {

constexpr float kRayHeight = 40;

struct Cameras : Singleton<Cameras> {
  std::vector<Ref<Camera>> enabled;
};

}  // namespace

GW_COMPONENT(Camera)

void Camera::OnEnable() {
  auto& cameras = Cameras::Instance().enabled;
  std::erase_if(cameras, [this](const Ref<Camera>& camera) { return !camera || camera == this; });
  cameras.emplace_back(this);
}

Ref<Camera> Camera::Main() {
  const auto& cameras = Cameras::Instance().enabled;
  // Disabling takes no camera off the list, so the search runs from the newest back and skips
  // those that are gone or inactive.
  const auto found = std::find_if(cameras.rbegin(), cameras.rend(),
                                  [](const Ref<Camera>& camera) { return camera && camera->IsActiveAndEnabled(); });
  return found == cameras.rend() ? Ref<Camera>() : *found;
}

float Camera::PixelsPerUnit() const { return ScreenSize().y / (2 * zoom); }

Projection Camera::GetProjection() const {
  const float squash = std::sin(glm::radians(tilt));
  const Vec3 position = GetNode().Position();
  const Vec2 focus{position.x, position.z * squash};
  // Puts the focus in the middle of the screen. At zoom 17 and a height of 1080 pixels, a unit
  // takes 1080 / 34, about 31.8 pixels.
  return {Affine::From(ScreenSize() / 2.f - focus * PixelsPerUnit(), Vec2(PixelsPerUnit())), squash};
}

Vec2 Camera::HalfExtent() const { return ScreenSize() / 2.f / PixelsPerUnit() / Vec2{1, GetProjection().groundSquash}; }

Vec2 Camera::WorldToScreen(Vec3 point) const { return GetProjection()(point); }

Vec3 Camera::ScreenToGround(Vec2 position) const {
  const Projection projection = GetProjection();
  const Vec2 flat = projection.toPixels.Inverse() * position;
  // Undoes the foreshortening, which needs a tilt whose sine is not 0.
  return {flat.x, 0, flat.y / projection.groundSquash};
}

Camera::ScreenRay Camera::ScreenPointToRay(Vec2 position) const {
  const Vec3 towardViewer{0, 1, -1 / GetProjection().groundSquash};
  return {ScreenToGround(position) + towardViewer * kRayHeight, -glm::normalize(towardViewer)};
}

}  // namespace gw
