#pragma once

#include "engine/scene/Node.h"

namespace gw {

// Keeps a widget over a node of the world, as the main camera sees it.
class WorldFollower final : public Component {
 public:
  // Where a point of the world appears in the canvas; nothing without a camera.
  static std::optional<Vec2> ToCanvas(Vec3 worldPoint);

  // Moves there at once.
  void Follow(Ref<Node> node);

  // The widget stays where it is once the target is gone.
  OptionalRef<Node> target;
  Vec3 worldOffset;
  Vec2 canvasOffset;

  GW_FIELDS(target, worldOffset, canvasOffset)

 private:
  void Awake() override;
  void Move();
};

}  // namespace gw
