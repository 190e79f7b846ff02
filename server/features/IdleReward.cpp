// Gold and crystals that gather with time, at the hourly rate of the furthest campaign level.

#include "server/Player.h"

namespace gw::server {
namespace {

constexpr int kMostIdleSeconds = 2007;  // A `configuration` row.
constexpr int kSecondsPerHour = 60 * 60;

void WriteAmounts(Player& player) {
  pb::PlayerBaseDataServer& base = player.base;
  cfg::XunLianChang rate;
  for (const cfg::XunLianChang& row : player.tables.XunLianChangDict) {
    if (row.PveId <= base.pveMaxLevel && row.PveId > rate.PveId) rate = row;
  }
  const auto earned = [&](int64_t perHour) { return perHour * base.hookTime / kSecondsPerHour; };
  base.hookAwardStr = fmt::format("{}|{}", earned(rate.Money), earned(rate.Gem));
}

void Accrue(Player& player) {
  pb::PlayerBaseDataServer& base = player.base;
  const int64_t passed = base.lastHookTime == 0 ? 0 : std::max<int64_t>(0, player.clock.now - base.lastHookTime);
  const int64_t most = Truncate(player.Setting(kMostIdleSeconds).Ids);
  base.hookTime = static_cast<int>(std::min(base.hookTime + passed, most));
  base.lastHookTime = player.clock.now;
  WriteAmounts(player);
}

// Pays what the player was last shown. The time since then counts towards the next claim.
pb::G2C_GetHookAward Collect(Player& player, const pb::C2G_GetHookAward&) {
  const std::vector<int> amounts = ParseInts(player.base.hookAwardStr, '|');
  const int gold = amounts.at(0), crystals = amounts.at(1);
  Require(gold > 0 || crystals > 0, "暂无可领取的奖励");
  player.Grant(kGoldItemId, gold);
  player.Grant(kCrystalItemId, crystals);
  player.base.hookTime = 0;
  WriteAmounts(player);
  return {.hookAwardStr = player.base.hookAwardStr};
}

void Prepare(Player& player, const PreparedAccount&) {
  player.base.hookTime = 5 * kSecondsPerHour / 2;
  Accrue(player);
}

const auto feature = Feature().Handle(Collect).OnRoleCreated(Accrue).OnSync(Accrue).OnPrepare(Prepare);

}  // namespace
}  // namespace gw::server
