// The attempts that each game mode allows in a day.

#include "config/NewRole.h"
#include "server/Player.h"

namespace gw::server {
namespace {

constexpr int kArenaAttemptsRow = 2004;
constexpr int kBossAttemptsRow = 2005;
constexpr int kTowerAttemptsRow = 2006;

void Refill(Player& player) {
  player.base.copyTimes = DailyCopyTimes(player.tables);
  player.base.arenaCount = Truncate(player.Setting(kArenaAttemptsRow).Ids);
  player.base.arenaBuyCount = 0;
  player.base.bossCount = Truncate(player.Setting(kBossAttemptsRow).Ids);
  player.base.endlessTowerCount = Truncate(player.Setting(kTowerAttemptsRow).Ids);
}

const auto feature = Feature().OnNewDay(Refill);

}  // namespace
}  // namespace gw::server
