#pragma once

#include <optional>
#include <string>

namespace gw {

// How close an entourage is to the player.
struct Intimacy {
  // None for one that has not been unlocked.
  static std::optional<int> PointsOf(int entourageId);
  static Intimacy FromPoints(int points);

  bool IsMax() const { return stage >= stageCount; }
  float Progress() const;

  int stage = 0, stageCount = 0;
  int remainder = 0, nextThreshold = 0;
  std::string stageName;  // Empty at stage 0.
};

}  // namespace gw
