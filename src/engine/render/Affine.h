#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace gw {

// A map of the plane: where the two unit axes and the origin end up.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0, 0};

  // Scales, then turns counter-clockwise, then moves. A negative scale mirrors.
  static Affine From(Vec2 position, Vec2 scale = {1, 1}, float degrees = 0) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
  }

  Vec2 Direction(Vec2 vector) const { return x * vector.x + y * vector.y; }
  Vec2 operator*(Vec2 point) const { return origin + Direction(point); }
  // `inner` applies first.
  Affine operator*(const Affine& inner) const { return {Direction(inner.x), Direction(inner.y), *this * inner.origin}; }

  // The lengths of the two axes.
  Vec2 Scale() const { return {glm::length(x), glm::length(y)}; }
  // Negative when the map mirrors, 0 when it has no inverse.
  float Determinant() const { return x.x * y.y - x.y * y.x; }
  Affine Inverse() const {
    const float determinant = Determinant();
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
};

}  // namespace gw
