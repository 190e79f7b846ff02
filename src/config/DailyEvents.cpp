/*
 * Works out which day, attempt counter and award apply to a level of the daily events.
 */
#include "config/DailyEvents.h"

#include "config/Award.h"
#include "config/records/BattleRecords.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"

namespace gw::DailyEvents {

int DayOfMonth(int64_t time) { return DateTime::FromUnix(static_cast<double>(time), kDayZone).day; }

int CounterOf(int levelId) { return levelId == kXueguaiLevel ? 0 : 1; }

std::string AwardOf(const cfg::Migong& level, int64_t now) {
  std::vector<Award> awards = ParseAwards(Split(level.BossReward, '#').at(0));
  if (level.MiGongID != kXueguaiLevel) {
    // On day 10, 10 % 7 = 3 selects troop 5009, and level 902 awards 902 - 900 = 2 of them.
    const int troop = kRewardTroops[DayOfMonth(now) % kRewardTroops.size()];
    awards.push_back({.type = AwardType::Troop, .id = troop, .count = level.MiGongID - kNianshouLevels});
  }
  return FormatAwards(awards);
}

}  // namespace gw::DailyEvents
