#pragma once

#include "server/Player.h"

// What the competitive modes share: above all the made-up lords who fill the arena and the rankings.
namespace gw::server {

inline constexpr int kRivalCount = 19;

// Number 0 is the strongest. Its `type` is the Robot row that covers `arenaScore`, and gives it its heroes.
pb::PlayerArenaMatchInfoPB Rival(const Player& player, int number, int arenaScore, int heroLevel);
// Where that rival stands in the arena's ranking, and how far it has come.
pb::PlayerArenaMatchInfoPB RankedRival(const Player& player, int number);
std::vector<pb::PlayerHeroData> FightingHeroes(Player& player);
// One skill of each kind of modifier, in turn by the day: two for the enemy, then one for the player.
std::vector<int> TodaysModifiers(const Player& player);
// Whether fights were noted in the ledger under `key` since the last call.
bool TakeUnpaidFights(Player& player, std::string_view key);
// Whether a place lies in "first:last".
bool IsInRange(std::string_view range, int place);

// Puts the player's entry behind all that have as much, and gives its place.
template <class Entry>
int EnterRanking(std::vector<Entry>& ranking, const Entry& own) {
  const auto below = std::ranges::find_if(ranking, [&](const Entry& entry) { return entry.score < own.score; });
  const int place = static_cast<int>(below - ranking.begin()) + 1;
  ranking.insert(below, own);
  return place;
}

}  // namespace gw::server
