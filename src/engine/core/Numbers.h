#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>

namespace gw {

// Cuts the fraction off. Values beyond the range saturate and NaN gives 0, where a plain cast would be undefined.
template <std::integral Int = int>
constexpr Int Truncate(double value) {
  if (value != value) return 0;
  if (value >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
  if (value <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
  return static_cast<Int>(value);
}

// The exact sum and product, or nothing when it does not fit in `Int`.
template <std::integral Int = int>
constexpr std::optional<Int> CheckedSum(std::integral auto a, std::integral auto b) {
  Int sum{};
  return __builtin_add_overflow(a, b, &sum) ? std::nullopt : std::optional<Int>(sum);
}
template <std::integral Int = int>
constexpr std::optional<Int> CheckedProduct(std::integral auto a, std::integral auto b) {
  Int product{};
  return __builtin_mul_overflow(a, b, &product) ? std::nullopt : std::optional<Int>(product);
}

// The rounding of all game rules: half to even, so 0.5 gives 0 and 1.5 gives 2.
template <std::integral Int = int>
Int RoundToInt(double value) {
  return Truncate<Int>(std::nearbyint(value));
}

inline int FloorToInt(double value) { return Truncate(std::floor(value)); }
inline int CeilToInt(double value) { return Truncate(std::ceil(value)); }

// NaN gives 0, so that 0/0 is an empty bar.
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

// `part` / `whole` as a float, and 0 when there is no whole.
constexpr float Fraction(double part, double whole) {
  return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole);
}

// The size of a container as an int, the type that the rules count in.
template <class Container>
constexpr int Count(const Container& container) {
  return static_cast<int>(container.size());
}

}  // namespace gw
