// The growth funds. Each keeps two numbers for each tier: whether it is bought, and the last milestone paid.

#include "server/Player.h"
#include "server/features/Payments.h"

namespace gw::server {
namespace {

// The position here is the tier's number in Fund, so the order must match the pairs in the stored
// state.
constexpr std::array kTierRewards = {&cfg::Jijin::Mfreward, &cfg::Jijin::Zxreward, &cfg::Jijin::Zzreward};

// `state` refers to the player's own list, so writes through it are kept, while `progress` is a
// copy taken when the fund was looked up.
struct Fund {
  std::vector<int>& state;
  int progress;

  // The pairs lie one after another: tier 0 uses indexes 0 and 1, tier 2 uses 4 and 5.
  int& IsBought(size_t tier) const { return state.at(2 * tier); }
  int& LastPaid(size_t tier) const { return state.at(2 * tier + 1); }
};

Fund FundOf(Player& player, int number) {
  switch (number) {
    case 1: return {player.base.payFunds1, player.base.playerLevel};
    case 2: return {player.base.payFunds2, player.base.pveMaxLevel};
    case 3: return {player.base.payFunds3, Count(player.account.heroes)};
    default: throw Refusal("基金不存在");
  }
}

pb::G2C_GetFundsReward ClaimAll(Player& player, const pb::C2G_GetFundsReward& request) {
  const Fund fund = FundOf(player, request.fundsType);
  std::vector<std::string> due;
  for (const Row<cfg::Jijin> milestone : player.tables.GetJijinDataByType(request.fundsType)) {
    // Stops at the first milestone out of reach, which relies on the rows being sorted by rising
    // `Condition`.
    if (fund.progress < milestone->Condition) break;
    for (size_t tier = 0; tier < kTierRewards.size(); ++tier) {
      // Progress is kept per tier, so a tier bought late still pays the milestones that the others
      // were paid for earlier. Comparing ids needs them to rise along with the milestones.
      if (!fund.IsBought(tier) || fund.LastPaid(tier) >= milestone->Id) continue;
      fund.LastPaid(tier) = milestone->Id;
      due.push_back((*milestone).*kTierRewards[tier]);
    }
  }
  Require(!due.empty(), "没有可领取的奖励");
  const std::string awards = SumAwards(due);
  player.Grant(awards);
  return {player.base.payFunds1, player.base.payFunds2, player.base.payFunds3, awards};
}

const auto feature = Feature().Handle(ClaimAll);

}  // namespace

std::string SellFundTier(Player& player, const cfg::Pay& offer) {
  const int number = ParseInt(offer.Association);
  const Rows<cfg::Pay> tiers = player.tables.GetFundDataByType(number);
  // The offer's position among the fund's rows is its tier: the third row gives tier 2.
  const auto tier = std::ranges::find(tiers, offer.Id, [](Row<cfg::Pay> row) { return row->Id; });
  // The exchange marks the tier as bought and hands back the old value, which has to be 0.
  Require(std::exchange(FundOf(player, number).IsBought(tier - tiers.begin()), 1) == 0, "已经购买过了");
  return offer.Reward1;
}

}  // namespace gw::server
