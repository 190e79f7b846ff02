/*
 * Parses colours and works out steps and rotations, as functions that share no state.
 */
#include "engine/core/Math.h"

#include <charconv>

namespace gw {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t rgba = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) return std::nullopt;
  // Six digits carry no alpha, so they move up one byte and become opaque: #FF8000 gives
  // 0xFF8000FF.
  if (text.size() == 7) rgba = rgba << 8 | 0xFF;
  return FromBytes(rgba >> 24, rgba >> 16 & 0xFF, rgba >> 8 & 0xFF, rgba & 0xFF);
}

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vec3();
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float distance) {
  const float length = glm::distance(from, to);
  // The zero test matters for a negative distance, where the first test fails and the division
  // would give NaN.
  return length <= distance || length == 0 ? to : from + (to - from) / length * distance;
}

Quat EulerRotation(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Quat LookRotation(Vec3 forward) {
  // The sign is turned because a positive turn about x tips +z downwards: a `forward` of (0, 1, 0)
  // gives a pitch of -90 degrees.
  const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
  return EulerRotation(glm::degrees(Vec3(pitch, std::atan2(forward.x, forward.z), 0)));
}

}  // namespace gw
