// The daily events. The battle runs on the client, so a win is taken on trust; its attempts are counted here, in the
// record that the client reads them from.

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

void Win(Player& player, const pb::C2G_GetAwardByConfig& request) {
  const Row<cfg::Migong> level = player.tables.GetMigongDataById(request.awardId);
  Require(level && static_cast<BattleType>(level->LevelType) == BattleType::DailyEvent, "活动不存在");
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

const auto feature = Feature().HandleAward(ConfigGetAward::HuodongTongguan, Win);

}  // namespace
}  // namespace gw::server
