/*
 * Measures and intersects one kind of volume that serves as sphere, capsule and box. Overlaps
 * picks the simplest test for a pair: a point distance if either is a sphere, a search along the
 * axis if either is a capsule, and separating axes for two boxes. Multiplying a vector by `axes`
 * from the left takes it into the shape's own frame, which relies on `axes` being a pure rotation.
 */
#include "engine/physics/Shape.h"

namespace gw {
namespace {

constexpr float tolerance = 1e-4f;

bool IsSphere(const Shape& shape) { return shape.halfSize == Vec3(0); }
bool IsCapsule(const Shape& shape) { return shape.halfSize.x == 0 && shape.halfSize.z == 0; }

// The distance to a convex shape has a single dip along a line, so the search can narrow down on it.
bool CapsuleOverlaps(const Shape& capsule, const Shape& other) {
  constexpr int rounds = 24;
  const auto distanceAt = [&](float y) { return other.DistanceTo(capsule.center + capsule.axes[1] * y); };
  float low = -capsule.halfSize.y;
  float high = capsule.halfSize.y;
  for (int round = 0; round < rounds; ++round) {
    const float third = (high - low) / 3;
    const float lower = distanceAt(low + third);
    const float upper = distanceAt(high - third);
    if (std::min(lower, upper) <= capsule.radius + tolerance) return true;
    // Each point left is within a third of a tested one, and the distance cannot shrink faster
    // than the point moves, so none can come near enough.
    if (std::min(lower, upper) - third > capsule.radius + tolerance) return false;
    // The dip cannot lie beyond the farther of the two points, so that outer third is dropped.
    if (lower < upper) {
      high -= third;
    } else {
      low += third;
    }
  }
  return false;
}

// Two boxes are apart exactly when one of fifteen axes separates their shadows.
bool BoxesOverlap(const Shape& a, const Shape& b) {
  const auto separates = [&](Vec3 axis) {
    const float shadows = glm::dot(a.halfSize, glm::abs(axis * a.axes)) + glm::dot(b.halfSize, glm::abs(axis * b.axes));
    return std::abs(glm::dot(b.center - a.center, axis)) > shadows + tolerance;
  };
  for (int i = 0; i < 3; ++i) {
    if (separates(a.axes[i]) || separates(b.axes[i])) return false;
    for (int j = 0; j < 3; ++j) {
      // Parallel edges give a zero axis, on which both sides are 0 and nothing is separated.
      if (separates(glm::cross(a.axes[i], b.axes[j]))) return false;
    }
  }
  return true;
}

}  // namespace

Vec3 Shape::Reach() const {
  return glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z + radius;
}

float Shape::Thickness() const { return std::min({halfSize.x, halfSize.y, halfSize.z}) + radius; }

float Shape::DistanceTo(Vec3 point) const {
  const Vec3 local = (point - center) * axes;
  // With half size 1 and radius 0.5, the local point (4, 5, 0) is (3, 4, 0) outside the box:
  // length 5, distance 4.5.
  return std::max(glm::length(glm::max(glm::abs(local) - halfSize, 0.0f)) - radius, 0.0f);
}

bool Shape::Overlaps(const Shape& other) const {
  if (IsSphere(*this)) return other.DistanceTo(center) <= radius + tolerance;
  if (IsSphere(other)) return other.Overlaps(*this);
  if (IsCapsule(*this)) return CapsuleOverlaps(*this, other);
  if (IsCapsule(other)) return CapsuleOverlaps(other, *this);
  return BoxesOverlap(*this, other);
}

std::optional<float> Shape::RayEntry(Vec3 origin, Vec3 direction, float maxDistance) const {
  const Vec3 start = (origin - center) * axes;
  const Vec3 heading = direction * axes;
  float enter = 0;
  float leave = maxDistance;
  for (int axis = 0; axis < 3; ++axis) {
    const float extent = halfSize[axis] + radius;
    // The ray runs parallel to these two faces: it misses if it starts outside them, and otherwise
    // they set no limit. This also avoids dividing by zero.
    if (heading[axis] == 0) {
      if (std::abs(start[axis]) > extent) return std::nullopt;
      continue;
    }
    const float a = (-extent - start[axis]) / heading[axis];
    const float b = (extent - start[axis]) / heading[axis];
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
  }

  // That is where it enters the bounding box. A round shape lies further in: step by the distance left.
  constexpr float closeEnough = 1e-3f;
  // Does not run at all when the ray misses the box, as `enter` is then beyond `leave`.
  for (float along = enter; along <= leave;) {
    const float gap = DistanceTo(origin + direction * along);
    if (radius == 0 || gap <= closeEnough) return along;
    // The gap is too small to change the float, so the loop would never end.
    if (along + gap == along) break;
    along += gap;
  }
  return std::nullopt;
}

}  // namespace gw
