#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Node.h"

namespace gw {

// A patch that shapes the navigation mesh while it is active and enabled: a rectangle of `size` (x, z) that turns and
// scales with its node, grown by `radius`. A radius alone gives a disc.
class NavArea : public Component {
 public:
  virtual Footprint WorldFootprint() const;

  Vec2 size;
  float radius = 0;
  GW_FIELDS(size, radius)

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;
};

// Ground that units can walk on, at the height of its node. Overlapping areas join.
class WalkableArea : public NavArea {};

// Takes its patch out of the walkable ground, with some room around it for the units' bodies.
class NavObstacle : public NavArea {
 public:
  Footprint WorldFootprint() const override;
};

}  // namespace gw
