/*
 * Registers each collider with the physics while it is enabled, and works out its volume in world
 * space from its fields and its node's transform.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Registry.h"

namespace gw {

GW_COMPONENT(SphereCollider)
GW_COMPONENT(CapsuleCollider)
GW_COMPONENT(BoxCollider)

namespace {

Vec3 ToWorld(const Node& node, Vec3 point) { return node.WorldMatrix() * glm::vec4(point, 1); }

}  // namespace

void Collider::OnEnable() { Physics::Instance().Add(*this); }

void Collider::OnDisable() {
  if (Physics* physics = Physics::IfExists()) physics->Remove(*this);
}

void Collider::Changed() {
  // However often it changes, the slot is listed once until the next Refresh clears the flag.
  if (slot_ >= 0 && !std::exchange(isStale_, true)) Physics::Instance().stale_.push_back(slot_);
}

Shape SphereCollider::WorldShape() const {
  const Vec3 scale = glm::abs(GetNode().WorldScale());
  return {.center = ToWorld(GetNode(), center), .radius = radius * std::max({scale.x, scale.y, scale.z})};
}

Shape CapsuleCollider::WorldShape() const {
  const Vec3 scale = glm::abs(GetNode().WorldScale());
  const float worldRadius = radius * std::max(scale.x, scale.z);
  // `height` includes the caps, so height 2 and radius 0.5 at scale 1 leave 0.5 on each side of
  // the center; a height too short for its caps gives a sphere.
  return {ToWorld(GetNode(), center), Vec3(0, std::max(height * scale.y / 2 - worldRadius, 0.0f), 0), worldRadius,
          glm::mat3_cast(GetNode().Rotation())};
}

Shape BoxCollider::WorldShape() const {
  return {ToWorld(GetNode(), center), glm::abs(size * GetNode().WorldScale()) / 2.0f, 0,
          glm::mat3_cast(GetNode().Rotation())};
}

}  // namespace gw
