#pragma once

#include <cstdint>
#include <deque>

namespace gw {

// A generator that gives the same numbers from the same seed on every machine. Not for secrets.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 1) : state_(seed) {}

  // From `min` up to but excluding `max`; `min` when the range is empty.
  int Range(int min, int max);
  // From `min` to `max`, both included.
  float Range(float min, float max);

 private:
  uint64_t Next();

  uint64_t state_;
};

// The source that the rules draw from. Decoration, such as particles, uses a RandomSource of its own, so that a run
// comes out the same with a window and without.
class Random {
 public:
  static int Range(int min, int max);
  static float Range(float min, float max);

  static void Seed(uint64_t seed);
  // For tests: the next integer draws give these values, each brought into the range asked for.
  static void Script(std::deque<int> draws);
};

}  // namespace gw
