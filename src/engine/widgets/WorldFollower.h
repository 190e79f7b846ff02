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
  // Where the widget stands before its lift; nothing without a target or a camera.
  std::optional<Vec2> Aim() const;
  // How far a FollowerStack has raised it, in canvas units.
  float Lift() const { return lift_; }
  void SetLift(float lift);

  // The widget stays where it is once the target is gone.
  OptionalRef<Node> target;
  Vec3 worldOffset;
  Vec2 canvasOffset;
  // In a FollowerStack, those of a higher rank keep their places and the others make way.
  int rank = 0;

  GW_FIELDS(target, worldOffset, canvasOffset, rank)

 private:
  void Awake() override;
  void Move();

  float lift_ = 0;
};

}  // namespace gw
