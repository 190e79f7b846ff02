// The two month cards: a reward at once, and another to claim on each day that they run.

#include "server/Player.h"
#include "server/features/Payments.h"

namespace gw::server {
namespace {

constexpr int kDaysOfCard = 30;

// Positions in a card's state list, which needs both entries because they are read with at().
enum CardState { kDaysLeft, kClaimedToday };

std::vector<int>& StateOf(Player& player, const cfg::Pay& card) {
  return ParseInt(card.Association) == 1 ? player.base.payMonthCard1 : player.base.payMonthCard2;
}

pb::G2C_GetMonthCard Claim(Player& player, const pb::C2G_GetMonthCard& request) {
  const Row<cfg::Pay> card = player.tables.GetPayDataById(request.paydId);
  Require(card && card->Type == static_cast<int>(ShopItemType::MonthCard), "月卡不存在");
  std::vector<int>& state = StateOf(player, *card);
  Require(state.at(kDaysLeft) > 0, "月卡未激活");
  // Tests the old mark and sets the new one in a single step, after the check that the card is
  // running.
  Require(std::exchange(state.at(kClaimedToday), 1) == 0, "奖励已领取");
  player.Grant(card->Present);
  return {player.base.payMonthCard1, player.base.payMonthCard2, card->Present};
}

void CountDays(Player& player) {
  // Needs account.day to still hold the day of the last count. With 10 days left and 3 passed, 7
  // remain; days without a claim are used up all the same.
  const int passed = player.clock.Today() - player.account.day;
  for (std::vector<int>* state : {&player.base.payMonthCard1, &player.base.payMonthCard2}) {
    *state = {std::max(0, state->at(kDaysLeft) - passed), 0};
  }
}

const auto feature = Feature().Handle(Claim).OnNewDay(CountDays);

}  // namespace

std::string SellMonthCard(Player& player, const cfg::Pay& offer) {
  // Days are added to what is left, so buying with 12 to go gives 42. Today's claim mark is not
  // touched.
  StateOf(player, offer).at(kDaysLeft) += kDaysOfCard;
  return offer.Reward1;
}

}  // namespace gw::server
