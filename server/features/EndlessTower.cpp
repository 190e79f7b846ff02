// The endless tower: the best wave, and a ladder of rewards that is climbed one at a time.

#include "config/Tunables.h"
#include "server/features/Contests.h"

namespace gw::server {
namespace {

constexpr int kLastWave = 9999;

pb::G2C_UpdateEndlessTower EndRun(Player& player, const pb::C2G_UpdateEndlessTower& request) {
  player.RequireOpen(Tunable::kEndlessTowerGate, player.base.pveMaxLevel);
  Require(request.level <= kLastWave, "波数无效");
  // The count is compared before it drops, so 1 still allows a run and leaves 0.
  Require(player.base.endlessTowerCount-- > 0, "挑战次数不足");
  // A run worse than the best uses up an attempt but keeps the record.
  player.base.endlessTowerLevel = std::max(player.base.endlessTowerLevel, request.level);
  return {.level = player.base.endlessTowerLevel, .count = player.base.endlessTowerCount};
}

pb::G2C_GetEndlessTowerAward ClaimNext(Player& player, const pb::C2G_GetEndlessTowerAward&) {
  const Rows<cfg::Boundlesspack> ladder = player.tables.GetBoundlesspacks();
  int& claimed = player.base.endlessTowerGetAwardLevel;
  // `claimed` holds a wave, not an index. With rewards at waves 10, 20 and 30 and 10 claimed, the
  // next is 20. This needs the ladder sorted by wave, or rewards would be passed over.
  const auto next = std::ranges::find_if(ladder, [&](auto row) { return row->Wave > claimed; });
  Require(next != ladder.end(), "奖励已领取");
  Require((*next)->Wave <= player.base.endlessTowerLevel, "尚未达到该波数");
  // Writes through the reference into the player's record, so the next request moves on to the
  // following step.
  claimed = (*next)->Wave;
  player.Grant((*next)->Reward);
  return {.getAwardLevel = claimed, .awardStr = (*next)->Reward};
}

void ChangeModifiers(Player& player) { player.base.endlessTowerBuff = TodaysModifiers(player); }

const auto feature = Feature().Handle(EndRun).Handle(ClaimNext).OnNewDay(ChangeModifiers);

}  // namespace
}  // namespace gw::server
