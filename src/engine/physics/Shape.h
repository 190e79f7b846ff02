#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace gw {

// A volume in the world: all points within `radius` of a rotated box. A sphere has no `halfSize`, a capsule has it
// along its own y only, and a box has no radius.
struct Shape {
  Vec3 center{0};
  Vec3 halfSize{0};
  float radius = 0;
  glm::mat3 axes{1};

  // Half the size of its bounding box.
  Vec3 Reach() const;
  // Half its width where it is thinnest.
  float Thickness() const;
  // 0 for a point inside.
  float DistanceTo(Vec3 point) const;
  // Touching counts.
  bool Overlaps(const Shape& other) const;
  // How far along the unit `direction` the ray enters; 0 when it starts inside.
  std::optional<float> RayEntry(Vec3 origin, Vec3 direction, float maxDistance) const;
};

}  // namespace gw
