#pragma once

#include <array>
#include <string>

namespace gw {

namespace cfg {
struct Migong;
}

// Each 0 or 1: the battle was won, the city is at full health, no hero died.
using LevelStars = std::array<int, 3>;
// For each chest, 1 when its guards were all killed.
using ChallengeFlags = std::array<int, 3>;

struct FightResultData {
  bool isFirstSanStar = false;  // all three stars, for the first time
  std::string challengeReward;  // of the chests first cleared in this battle, joined by "|"
};

// Books a won campaign level: keeps the best stars and challenges, advances the campaign and claims the award.
FightResultData UpdateDungeonsServer(const cfg::Migong& migong, LevelStars stars, ChallengeFlags challenges);

// Reports the damage dealt to the world boss; the answer opens the victory screen.
void UpdateCirculateBossSever();

}  // namespace gw
