// The three first-recharge packs. Each keeps the day on which it was bought, then the state of three days' rewards.

#include "config/Tunables.h"
#include "server/Player.h"
#include "server/features/Payments.h"

namespace gw::server {
namespace {

// Pointers to members let a tier number pick its field of the player's record; tier 1 is at index
// 0.
constexpr std::array kTiers = {&pb::PlayerBaseDataServer::payFirst1, &pb::PlayerBaseDataServer::payFirst2,
                               &pb::PlayerBaseDataServer::payFirst3};
constexpr std::array kDayRewards = {&cfg::Pay::Reward1, &cfg::Pay::Reward2, &cfg::Pay::Reward3};
// In a tier's state, index 0 holds the day of purchase, with 0 for not bought, and indexes 1 to 3
// hold the RewardState of that day's reward.
constexpr int kDayBought = 0;
constexpr int kOpeningTier = 1;  // The others are on sale once it is bought.

// These numbers are stored in the player's record, so their values must not change.
enum RewardState { kNotYet, kDue, kClaimed };

std::vector<int64_t>& StateOf(Player& player, int tier) {
  Require(tier >= 1 && tier <= Count(kTiers), "礼包不存在");
  return player.base.*kTiers[tier - 1];
}

void ReleaseRewards(Player& player) {
  for (const auto tier : kTiers) {
    std::vector<int64_t>& state = player.base.*tier;
    if (state.at(kDayBought) == 0) continue;
    for (int day = 1; day <= Count(kDayRewards); ++day) {
      // The first reward is due on the day of purchase itself: bought on day 500, the three fall
      // due on 500, 501 and 502. Days missed are caught up, and since only `kNotYet` moves on,
      // running this again does not revive a claimed reward.
      if (state.at(day) == kNotYet && player.clock.Today() >= state[kDayBought] + day - 1) state[day] = kDue;
    }
  }
}

pb::G2C_GetPayFirstReward Claim(Player& player, const pb::C2G_GetPayFirstReward& request) {
  std::vector<int64_t>& state = StateOf(player, request.payFirstType);
  const Row<cfg::Pay> pack = player.tables.GetPayFirstDataByType(request.payFirstType).at(0);
  Require(!request.payFirstDay.empty(), "没有可领取的奖励");
  std::vector<std::string> due;
  for (const int day : request.payFirstDay) {
    Require(day >= 1 && day <= Count(kDayRewards) && state.at(day) == kDue, "没有可领取的奖励");
    // Marked inside the loop, so a day listed twice in one request fails the check the second
    // time.
    state[day] = kClaimed;
    due.push_back((*pack).*kDayRewards[day - 1]);
  }
  const std::string awards = SumAwards(due);
  player.Grant(awards);
  return {player.base.payFirst1, player.base.payFirst2, player.base.payFirst3, awards};
}

const auto feature = Feature().Handle(Claim).OnNewDay(ReleaseRewards);

}  // namespace

// Even the first day's reward has to be claimed.
std::string SellFirstRecharge(Player& player, const cfg::Pay& offer) {
  // Hides the RewardState of the same name within this function.
  constexpr std::string_view kNotYet = "首充尚未开放";
  player.RequireOpen(Tunable::kFirstRechargeGate, player.base.pveMaxLevel, kNotYet);
  Require(player.base.playerLevel >= ParseInt(player.Setting(Tunable::kFirstRechargeGate).Ids1), kNotYet);
  const int tier = ParseInt(offer.Association);
  // Tiers 2 and 3 need a day of purchase in tier 1; tier 1 itself needs nothing.
  Require(tier == kOpeningTier || StateOf(player, kOpeningTier).at(kDayBought) != 0, "尚未解锁");
  int64_t& dayBought = StateOf(player, tier).at(kDayBought);
  Require(dayBought == 0, "已经购买过了");
  dayBought = player.clock.Today();
  // Must follow the line above, which it reads: it makes the first day's reward due at once
  // instead of on the next new day.
  ReleaseRewards(player);
  return "";
}

}  // namespace gw::server
