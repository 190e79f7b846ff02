/*
 * Moves its node to where the target appears in the canvas. Awake hooks the move in after the
 * layout, while Follow and SetLift make it at once.
 */
#include "engine/widgets/WorldFollower.h"

#include "engine/render/Camera.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Canvas.h"

namespace gw {

GW_COMPONENT(WorldFollower, .needs = "Box")

std::optional<Vec2> WorldFollower::ToCanvas(Vec3 worldPoint) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  return Canvas::FromScreen(camera->WorldToScreen(worldPoint));
}

// After the layout, when both the camera and the target have made their moves of this frame.
void WorldFollower::Awake() {
  Canvases::Instance().afterLayout.Add(this, [this] {
    // The hook stays while the component is disabled or hidden, hence the check.
    if (IsActiveAndEnabled()) Move();
  });
}

void WorldFollower::Follow(Ref<Node> node) {
  target = std::move(node);
  Move();
}

std::optional<Vec2> WorldFollower::Aim() const {
  if (!target) return std::nullopt;
  const std::optional<Vec2> position = ToCanvas(target->Position() + worldOffset);
  if (!position) return std::nullopt;
  return *position + canvasOffset;
}

void WorldFollower::SetLift(float lift) {
  lift_ = lift;
  Move();
}

void WorldFollower::Move() {
  // Aim leaves the lift out, so it does not add up from one move to the next. Without an aim the
  // node stays where it is.
  if (const auto aim = Aim()) GetNode().SetPosition({*aim + Vec2(0, lift_), 0});
}

}  // namespace gw
