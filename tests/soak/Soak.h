#pragma once

#include <fmt/core.h>

#include <cstdlib>
#include <string_view>

// The general fault finders. `./test` runs a short slice of each, and `./test soak` runs them at length.
namespace gw::Soak {

inline int Length(int slice, int atLength) { return std::getenv("GRAVELWYN_SOAK") ? atLength : slice; }

// Lines that `./test soak` adds up, and of which it counts the different ones.
inline void Tally(std::string_view figure, int amount) { fmt::print("soak sum {} {}\n", figure, amount); }
inline void Note(std::string_view figure, std::string_view name) { fmt::print("soak set {} {}\n", figure, name); }

}  // namespace gw::Soak
