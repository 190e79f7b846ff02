#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

// The general fault finders. `./test` runs a short slice of each, and `./test soak` runs them at length.
namespace gw::Soak {

inline int Length(int slice, int atLength) { return std::getenv("GRAVELWYN_SOAK") ? atLength : slice; }

// A seed for the rules' random source, so that a long run can play other battles than the default ones.
inline std::optional<uint64_t> Seed() {
  const char* seed = std::getenv("GRAVELWYN_SOAK_SEED");
  return seed ? std::optional<uint64_t>(std::stoull(seed)) : std::nullopt;
}

// Lines that `./test soak` adds up, and of which it counts the different ones.
inline void Tally(std::string_view figure, int amount) { fmt::print("soak sum {} {}\n", figure, amount); }
inline void Note(std::string_view figure, std::string_view name) { fmt::print("soak set {} {}\n", figure, name); }

}  // namespace gw::Soak
