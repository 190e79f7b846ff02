/*
 * Turns scene nodes into footprints for the navigation mesh. Areas list themselves while enabled,
 * and a change merely marks the mesh as stale, so many moves before its next use cost one bake.
 */
#include "engine/navigation/NavArea.h"

#include "engine/navigation/Navigation.h"
#include "engine/scene/Registry.h"

namespace gw {

GW_COMPONENT(WalkableArea)
GW_COMPONENT(NavObstacle)

Footprint NavArea::WorldFootprint() const {
  const Vec3 position = GetNode().Position();
  const Vec3 scale = glm::abs(GetNode().WorldScale());
  const Vec3 right = GetNode().Rotation() * Vec3(1, 0, 0);
  const Vec3 axis = Normalized({right.x, 0, right.z});
  // A node whose x points straight up or down leaves no direction on the ground; the world's x
  // stands in.
  return {.center = {position.x, position.z},
          .halfSize = glm::abs(size) * Vec2(scale.x, scale.z) / 2.0f,
          .axis = axis == Vec3() ? Vec2(1, 0) : Vec2(axis.x, axis.z),
          .radius = radius * std::max(scale.x, scale.z),
          .height = position.y};
}

Footprint NavObstacle::WorldFootprint() const {
  constexpr float clearance = 0.3f;
  Footprint footprint = NavArea::WorldFootprint();
  // Added after scaling, so the clearance is 0.3 units at any node scale.
  footprint.radius += clearance;
  footprint.blocks = true;
  return footprint;
}

void NavArea::OnEnable() {
  Navigation::Instance().areas_.push_back(this);
  OnMoved();
}

void NavArea::OnDisable() {
  if (Navigation* navigation = Navigation::IfExists()) std::erase(navigation->areas_, this);
  OnMoved();
}

void NavArea::OnMoved() {
  if (Navigation* navigation = Navigation::IfExists()) navigation->isMeshStale_ = true;
}

}  // namespace gw
