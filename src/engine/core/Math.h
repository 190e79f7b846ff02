#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string_view>

namespace gw {

// Vectors start at zero. In the world the ground lies on x and z, and y is up.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Each channel runs from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // "#RRGGBB" or "#RRGGBBAA", in either letter case.
  static std::optional<Color> FromHex(std::string_view text);
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

struct Rect {
  Vec2 min, max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }
  bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  bool operator==(const Rect&) const = default;
};

// The distance on the ground, whatever the heights.
inline float GroundDistance(Vec3 a, Vec3 b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z)); }

// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
// A step of at most `distance` that never overshoots.
Vec3 MoveTowards(Vec3 from, Vec3 to, float distance);
// Turns about z, then x, then y; in degrees.
Quat EulerRotation(Vec3 degrees);
// Turns +z into `forward` and keeps +y as upright as it can.
Quat LookRotation(Vec3 forward);

}  // namespace gw
