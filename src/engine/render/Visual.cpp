/*
 * Builds the map from a renderer's plane to pixels, flattening the node's axes for the ground and
 * rebuilding them at right angles for looks that face the viewer.
 */
#include "engine/render/Visual.h"

#include "engine/scene/Registry.h"

namespace gw {

GW_COMPONENT(SortingGroup)
GW_COMPONENT(SceneLight)

Affine Appearance::Plane(Facing facing) const {
  const auto axis = [&](int index) { return projection->Flatten(matrix[index]); };
  Affine plane{axis(0), axis(facing == Facing::Ground ? 2 : 1), axis(3)};
  if (facing == Facing::Ground) return projection->toPixels * plane;

  // Facing the viewer keeps the lengths of the node's axes, however it is turned.
  constexpr float kEdgeOn = 1e-4f;
  const Vec2 size{glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1]))};
  // The threshold grows with the node's size, so rounding near edge-on does not flip the picture.
  const bool isMirrored = facing == Facing::Upright && plane.Determinant() < -kEdgeOn * size.x * size.y;
  // Forward takes +z turned a quarter to the left as up, which makes the right side point along
  // +z.
  Vec2 up = facing == Facing::Forward ? Vec2{-axis(2).y, axis(2).x} : plane.y;
  up = up == Vec2(0) ? Vec2{0, 1} : glm::normalize(up);
  plane.x = Vec2{up.y, -up.x} * (isMirrored ? -size.x : size.x);
  plane.y = up * size.y;
  return projection->toPixels * plane;
}

}  // namespace gw
