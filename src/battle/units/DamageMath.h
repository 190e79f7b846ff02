#pragma once

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"

// The arithmetic of hits. Bonuses multiply up quickly, so integers saturate where they would overflow.
namespace gw::DamageMath {

constexpr int Saturate(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
constexpr int Sum(int64_t a, int64_t b) { return Saturate(a + b); }
// value x times / over, cut toward zero.
constexpr int Scale(int64_t value, int64_t times, int over = 100) { return Saturate(value * times / over); }
// The same in percent, but rounded.
inline int ScaleRounded(int64_t value, int64_t percent) {
  return RoundToInt(static_cast<float>(value * percent) / 100);
}

// From 0 to 99, and from 1 to 100.
inline int RollFromZero() { return Random::Range(0, 100); }
inline int RollFromOne() { return Random::Range(1, 101); }

}  // namespace gw::DamageMath
