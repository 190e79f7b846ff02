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
    if (IsActiveAndEnabled()) Move();
  });
}

void WorldFollower::Follow(Ref<Node> node) {
  target = std::move(node);
  Move();
}

void WorldFollower::Move() {
  if (!target) return;
  if (const auto position = ToCanvas(target->Position() + worldOffset)) {
    GetNode().SetPosition({*position + canvasOffset, 0});
  }
}

}  // namespace gw
