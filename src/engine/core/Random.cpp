/*
 * Feeds the rules from one generator shared by the whole program. Scripted integers come first and
 * leave that generator untouched; floats ignore the script.
 */
#include "engine/core/Random.h"

#include <algorithm>

namespace gw {
namespace {

RandomSource source;
std::deque<int> script;

}  // namespace

// SplitMix64.
uint64_t RandomSource::Next() {
  uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  // Widened to 64 bits, since max - min may not fit in an int, as from -2000000000 to 2000000000.
  return static_cast<int>(min + static_cast<int64_t>(Next() % (int64_t{max} - min)));
}

float RandomSource::Range(float min, float max) {
  // 24 bits, which a float holds exactly: the highest draw, 16777215, divides to exactly 1.
  constexpr int steps = (1 << 24) - 1;
  return min + (max - min) * (static_cast<float>(Next() & steps) / steps);
}

int Random::Range(int min, int max) {
  if (script.empty()) return source.Range(min, max);
  const int draw = script.front();
  script.pop_front();
  // A scripted 9 for Range(0, 6) gives 5. An empty range uses up its draw too.
  return max <= min ? min : std::clamp(draw, min, max - 1);
}

float Random::Range(float min, float max) { return source.Range(min, max); }

void Random::Seed(uint64_t seed) {
  source = RandomSource(seed);
  script.clear();
}

void Random::Script(std::deque<int> draws) { script = std::move(draws); }

}  // namespace gw
