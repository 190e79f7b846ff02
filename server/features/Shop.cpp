// The shop's shelves, gift packs and crystal packs, and the limits on how often one can be bought.

#include <chrono>

#include "config/SplitUtil.h"
#include "server/Player.h"
#include "server/features/Payments.h"

namespace gw::server {
namespace {

enum Period { kDay = 1, kWeek, kMonth };

// When the running period ends; 0 for one that never does. A week starts on Monday.
int64_t EndOfPeriod(const Calendar& clock, int period) {
  using namespace std::chrono;
  const int today = clock.Today();
  const year_month_day date{sys_days(days(today))};
  // Starting from day 1 keeps the date valid in any month, and December rolls over into January of
  // the next year.
  const sys_days nextMonth = date.year() / date.month() / 1 + months(1);
  switch (period) {
    case kDay: return clock.StartOf(today + 1);
    // With Sunday as 0, Monday gives 7 - 0, a full week, while Sunday gives 7 - 6, the next day.
    case kWeek: return clock.StartOf(today + 7 - (clock.Weekday() + 6) % 7);
    case kMonth: return clock.StartOf(static_cast<int>(nextMonth.time_since_epoch().count()));
    default: return 0;
  }
}

void RenewLimits(Player& player) {
  for (pb::PlayerShopItem& record : player.account.shop) {
    // A time of 0 marks a record without a running period, so its count is not reset here.
    if (record.refreshTime == 0 || player.clock.now < record.refreshTime) continue;
    record.buyCount = 0;
    record.refreshTime = EndOfPeriod(player.clock, record.resetType);
  }
}

// `limit` is "period:count", or "0".
pb::PlayerShopItem CountPurchase(Player& player, int id, const std::string& limit) {
  // An ended period must be cleared before the count is compared, or purchases from the last one
  // could refuse this one.
  RenewLimits(player);
  std::vector<pb::PlayerShopItem>& records = player.account.shop;
  const auto found = std::ranges::find(records, id, &pb::PlayerShopItem::shopId);
  pb::PlayerShopItem& record = found != records.end() ? *found : records.emplace_back(id);
  if (!SplitUtil::IsNone(limit)) {
    const auto [period, most] = SplitUtil::Get(limit).at(0);
    Require(record.buyCount < most, "已达购买上限");
    // The record keeps the period, so RenewLimits can work without the offer. Buying again in the
    // same period yields the same end.
    record.resetType = period;
    record.refreshTime = EndOfPeriod(player.clock, period);
  }
  ++record.buyCount;
  return record;
}

pb::G2C_ShopBuyItem Buy(Player& player, const pb::C2G_ShopBuyItem& request) {
  const Row<cfg::Shop> offer = player.tables.ShopDict.Find(request.shopId);
  Require(offer && offer->Openshow == 1, "商品不存在");
  const pb::PlayerShopItem record = CountPurchase(player, offer->ShopID, offer->Limit);
  player.Charge(offer->Moneytype, ParseInt(offer->Price));
  player.Grant(offer->Give);
  return {.item = record};
}

const auto feature = Feature().Handle(Buy, Pushes::BeforeAnswer).OnNewDay(RenewLimits);

}  // namespace

// Gift packs share their records with Buy, and these are found by id alone, so the two kinds of id
// have to differ.
std::string SellGiftPack(Player& player, const cfg::Pay& offer) {
  CountPurchase(player, offer.Id, offer.Limit);
  return offer.Reward1;
}

std::string SellCrystals(Player& player, const cfg::Pay& offer) {
  // The extra present comes with the first purchase of each offer; the stored id shows that it has
  // been given.
  if (std::ranges::count(player.base.payCrystal, offer.Id) > 0) return offer.Reward1;
  player.base.payCrystal.push_back(offer.Id);
  return offer.Reward1 + "|" + offer.Present;
}

}  // namespace gw::server
