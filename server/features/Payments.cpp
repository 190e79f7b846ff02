// Purchases for money. One is credited when it is paid, and announced when the client next asks.

#include "server/features/Payments.h"

#include "server/Player.h"
#include "server/features/Payments.pb.h"

namespace gw::server {
namespace {

constexpr int kPaid = 1;

std::string Sell(Player& player, const cfg::Pay& offer) {
  switch (static_cast<ShopItemType>(offer.Type)) {
    using enum ShopItemType;
    case Crystal: return SellCrystals(player, offer);
    case MonthCard: return SellMonthCard(player, offer);
    case Funds: return SellFundTier(player, offer);
    case Gift: return SellGiftPack(player, offer);
    case First: return SellFirstRecharge(player, offer);
    case SupportGift: return SellSupportGift(player, offer);
    case HighOrder: return SellPremiumPass(player, offer);
    case OrderGift: return SellPassGift(player, offer);
    // Takes in all the limited-gift kinds. A row of any other type ends here too, and is refused
    // unless a gift with its id is on offer.
    default: return SellLimitGift(player, offer);
  }
}

pb::G2C_TestPlayerRechage TestRecharge(Player& player, const pb::C2G_TestPlayerRechage& request) {
  Require(request.orderState == kPaid, "订单未支付");
  // Text that is not a number becomes id 0, which is then looked up like any other.
  CreditPurchase(player, TryParseInt(request.orderInfo).value_or(0));
  return {};
}

pb::G2C_GetPlayerRechageList Deliver(Player& player, const pb::C2G_GetPlayerRechageList&) {
  // Taking the list and leaving an empty one means that a purchase is announced once.
  const PendingDeliveries pending = std::exchange(player.State<PendingDeliveries>(), {});
  pb::G2C_GetPlayerRechageList answer{
      .rechageId = pending.payIds, .playerBase = player.base, .awardStr = pending.awards};
  // The answer has room for one gift pack's purchase record.
  for (const int payId : pending.payIds) {
    const auto record = std::ranges::find(player.account.shop, payId, &pb::PlayerShopItem::shopId);
    // A later match overwrites an earlier one, so the last purchase that has a record is the one
    // sent.
    if (record != player.account.shop.end()) answer.item = *record;
  }
  return answer;
}

const auto feature = Feature().Handle(TestRecharge).Handle(Deliver);

}  // namespace

std::string SumAwards(const std::vector<std::string>& awards) {
  std::vector<Award> sum;
  for (const Award& award : ParseAwards(Join(awards, "|"))) {
    const auto same =
        std::ranges::find_if(sum, [&](const Award& other) { return other.type == award.type && other.id == award.id; });
    // Entries keep the order in which they first appear, and amounts of 5 and 7 of the same thing
    // become one entry of 12. The reference is taken anew for each award because emplace_back may
    // move the entries.
    Award& total = same != sum.end() ? *same : sum.emplace_back(award.type, award.id);
    total.count = AddCounts(total.count, award.count);
  }
  return FormatAwards(sum);
}

void CreditPurchase(Player& player, int payId) {
  const Row<cfg::Pay> offer = player.tables.GetPayDataById(payId);
  Require(offer && offer->Openshow == 1, "商品不存在");
  // The sale is checked and recorded first, so a refusal here leaves nothing granted, counted or
  // announced.
  const std::string awards = Sell(player, *offer);
  player.Grant(awards);
  // Whole-number division: a Money of 600 adds 6, and any remainder is dropped.
  player.base.totalRenMinBi += offer->Money / 100;
  PendingDeliveries& pending = player.State<PendingDeliveries>();
  // The two lists grow together, so an award string has the same index as its payId.
  pending.payIds.push_back(payId);
  pending.awards.push_back(awards);
}

}  // namespace gw::server
