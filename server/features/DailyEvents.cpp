// The daily events. The battle runs on the client, so a win is taken on trust; its attempts are counted here, in the
// record that the client reads them from, and a client's write of that record cannot give any back.

#include "config/DailyEvents.h"
#include "config/Kinds.h"
#include "server/Player.h"

namespace gw::server {
namespace {

// The client creates the record and refills its own copy on a new day without saving it, so both happen here too.
std::vector<int> TodaysAttempts(Player& player, pb::PlayerOneEventDataServer& record) {
  std::vector<int> counters = ParseInts(record.eventStr, '|');
  const bool isToday = DailyEvents::DayOfMonth(record.extend) == DailyEvents::DayOfMonth(player.clock.now);
  if (isToday && counters.size() > 1) return counters;
  record.extend = static_cast<int>(player.clock.now);
  return ParseInts(DailyEvents::kFullAttempts, '|');
}

// The client writes the record only to create it, full; a write is kept only as far as it leaves fewer attempts today.
void KeepAttempts(Player& player, pb::PlayerOneEventDataServer& record, const pb::PlayerOneEventDataServer& written) {
  std::vector<int> counters = TodaysAttempts(player, record);
  const bool isToday = DailyEvents::DayOfMonth(written.extend) == DailyEvents::DayOfMonth(record.extend);
  const std::vector<std::string> claimed = isToday ? Split(written.eventStr, '|') : std::vector<std::string>{};
  for (size_t i = 0; i < counters.size() && i < claimed.size(); ++i) {
    counters[i] = std::clamp(TryParseInt(claimed[i]).value_or(counters[i]), 0, counters[i]);
  }
  record.eventStr = Join(counters, "|");
}

void Win(Player& player, const pb::C2G_GetAwardByConfig& request) {
  const Row<cfg::Migong> level = player.tables.GetMigongDataById(request.awardId);
  Require(level && static_cast<BattleType>(level->LevelType) == BattleType::DailyEvent, "活动不存在");
  Require(player.base.playerLevel >= level->ChaptersLv, "等级不足");
  pb::PlayerOneEventDataServer& record = player.Event(OneEventId::kDailyEvents);
  std::vector<int> counters = TodaysAttempts(player, record);
  int& left = counters.at(DailyEvents::CounterOf(level->MiGongID));
  Require(left > 0, "今天挑战次数已用尽");
  --left;
  record.eventStr = Join(counters, "|");
  const std::string award = DailyEvents::AwardOf(*level, player.clock.now);
  player.Grant(award);
  player.GrantToBook(award);
}

const auto feature =
    Feature().HandleAward(ConfigGetAward::HuodongTongguan, Win).KeepsRecord(OneEventId::kDailyEvents, KeepAttempts);

}  // namespace
}  // namespace gw::server
