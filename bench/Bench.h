#pragma once

#include <random>

#include "tests/play/AutoPlayer.h"

namespace gw::bench {

// The whole client against the local server, and the scenes that are measured in it.
class Bench : public AutoPlayer {
 public:
  // Small and short: shows that everything runs, and measures nothing of worth.
  static inline bool isQuick = false;

 protected:
  static int Size(int full, int quick) { return isQuick ? quick : full; }

  // With every hero and 500 bag entries.
  void EnterHallRich();
  // Opens and closes each screen of the hall; gives the milliseconds of the slowest.
  double OpenEveryScreen();

  // A campaign level in which `units` fight, half of them on each side.
  void StartMelee(int units);
  // A frame of it, which also replaces the fallen.
  void StepMelee();
  // Takes the skills on offer, so that the next frame is not a paused one.
  void KeepMeleeGoing();
  static std::vector<Vec3> UnitPlaces();

  // From the result screen to the hall.
  void LeaveBattle();

  int reinforcements = 0;

 private:
  Vec3 RandomPlace();

  std::mt19937 random_{1};
  int meleeSize_ = 0;
};

}  // namespace gw::bench
