/*
 * Starts purchases, applies those that the server has credited, and collects the rewards tied to
 * them. Pay either has the game server credit a local purchase or hands an order to the channel's
 * SDK. Delivery runs through OnGetChangeListAsync, which calls Deliver for each credited id: first
 * the data of that kind of offer, then the balances, then the award and the shop's notifications.
 * The reward requests share the Store functions with Deliver, so both paths refresh the same
 * fields of the base record.
 */
#include "player/requests/PlayerRechageHelper.h"

#include "app/Main.h"
#include "app/Settings.h"
#include "engine/io/Application.h"
#include "engine/io/Preferences.h"
#include "platform/Analytics.h"
#include "platform/ChannelSdk.h"
#include "player/requests/OrderHelper.h"
#include "player/requests/PlayerHeroHelper.h"
#include "player/requests/Request.h"
#include "proto/Protocol.pb.h"

namespace gw {
namespace {

constexpr int kPaid = 1;

// A template because it reads two message types with the same field names: the credited base
// record in Deliver and the answer in OnGetFundsReward.
void StoreFunds(const auto& from) {
  Base().PayFunds1 = from.payFunds1;
  Base().PayFunds2 = from.payFunds2;
  Base().PayFunds3 = from.payFunds3;
}

void StoreFirstRecharges(const auto& from) {
  Base().PayFirst1 = from.payFirst1;
  Base().PayFirst2 = from.payFirst2;
  Base().PayFirst3 = from.payFirst3;
}

void StoreMonthCards(const auto& from) {
  Base().PayMonthCard1 = from.payMonthCard1;
  Base().PayMonthCard2 = from.payMonthCard2;
}

void DeliverByKind(ShopItemType kind, const pb::G2C_GetPlayerRechageList& answer) {
  using enum ShopItemType;
  // A kind that matches no branch needs nothing here. The limited gifts are partly tested as a
  // range that includes both ends, so it depends on the order of the enumerators: a kind inserted
  // between the two would be treated as a limited gift.
  if (kind == Gift) {
    Mirror().UpdatePlayerShopData(*answer.item);
  } else if (kind == LimitGiftPlayerLevel || (kind >= LimitGiftCallHero && kind <= LimitGiftSoldierTech)) {
    Base().LimitGift = answer.playerBase->limitGift;
    Notify(UINotifEnum::REFRESH_LIMIT_GIFT_PANEL);
  } else if (kind == HighOrder) {
    Base().OrderDetails = answer.playerBase->orderDetails;
    Notify(UINotifEnum::BUY_ORDER);
  } else if (kind == OrderGift) {
    Base().OrderGiftDetails = answer.playerBase->orderGiftDetails;
    Notify(UINotifEnum::BUY_ORDER_GIFT);
  }
  // Counts one for each delivered purchase, not for each answer.
  if (kind == HighOrder || kind == OrderGift) OrderHelper::UpdateOrderTaskDetailsNum(TaskKind::PassGifts, 1);
}

void Deliver(const cfg::Pay& offer, const std::string& award, const pb::G2C_GetPlayerRechageList& answer) {
  DeliverByKind(static_cast<ShopItemType>(offer.Type), answer);

  const pb::PlayerBaseDataServer& credited = *answer.playerBase;
  // These are totals that overwrite the local values, not amounts to add. When one answer holds
  // two purchases, Deliver runs twice and writes the same balances both times.
  Base().money = credited.money;
  Base().crystal = credited.crystal;
  Base().TotalRenMinBi = credited.totalRenMinBi;
  StoreFunds(credited);
  StoreFirstRecharges(credited);
  StoreMonthCards(credited);
  Base().PayCrystal = credited.payCrystal;
  Base().PaySupportGift = credited.paySupportGift;

  ShowAward(award);
  // Takes down the mask that was raised when the purchase started.
  ShowWaitMask(false);
  Notify(UINotifEnum::UPDATE_SHOP_PANEL);
  Notify(UINotifEnum::UPDATE_PAY_FIRST_PANEL);
  Notify(UINotifEnum::GET_AWARD_SUPPORT_GIFT_PANEL);
  if (Main::Instance()->isQuickSdkLogin && Application::IsAndroid()) {
    Analytics::Instance().TrackEvent("#playerfufei", {{"#fufeiid", offer.Id}});
  }
}

// No money moves: the game server credits the purchase itself.
Task<bool> OnTestPlayerRechage(int payId) {
  ShowWaitMask(true);
  // The handler fetches the credited list, so this purchase is delivered by the same code as a
  // real one.
  return Request(pb::C2G_TestPlayerRechage{.orderInfo = std::to_string(payId), .orderState = kPaid}, kQuietSave,
                 [](auto&) { PlayerRechageHelper::OnGetChangeListAsync(); });
}

}  // namespace

void PlayerRechageHelper::Pay(const cfg::Pay& offer) {
  if (Main::Instance()->isLocalPay) return void(OnTestPlayerRechage(offer.Id));
  // `Money` is divided by 100 as a float, so 648 becomes 6.48; an integer division would lose the
  // last two digits. The row's id goes along twice, as the goods id and as the extra parameter.
  const OrderInfo order{.goodsID = std::to_string(offer.Id),
                        .goodsName = offer.Name,
                        .goodsDesc = "goodsDesc",
                        .count = offer.Count,
                        .amount = offer.Money / 100.0f,
                        .extrasParams = std::to_string(offer.Id),
                        .cpOrderID = Preferences::GetString("serverid"),
                        .callbackUrl = NetworkPlayerManager::GetPayNotifyUrl(Settings::Instance().loginHost)};
  Log::Info("orderInfo.callbackUrl:{}", order.callbackUrl);
  Log::Info("orderInfo.extrasParams:{}", order.extrasParams);
  ShowWaitMask(true);
  ChannelSdk::Instance().Pay(order, Mirror().GetGameRoleInfo());
}

Task<bool> PlayerRechageHelper::OnGetChangeListAsync() {
  return Request(pb::C2G_GetPlayerRechageList{}, kQuiet, [](auto& answer) {
    // The two lists run in parallel: award i belongs to purchase i. Every purchase gets the same
    // answer, as the base record in it covers them all. An empty list delivers nothing.
    for (size_t i = 0; i < answer.rechageId.size(); ++i) {
      Deliver(*Config().GetPayDataById(answer.rechageId[i]), answer.awardStr.at(i), answer);
    }
  });
}

Task<bool> PlayerRechageHelper::OnGetMonthCard(int payid) {
  return Request(pb::C2G_GetMonthCard{.paydId = payid}, kMasked, [](auto& answer) {
    StoreMonthCards(answer);
    ShowAward(answer.awardStr);
    Notify(UINotifEnum::UPDATE_SHOP_PANEL);
  });
}

Task<bool> PlayerRechageHelper::OnGetFundsReward(int type) {
  return Request(pb::C2G_GetFundsReward{.fundsType = type}, kMasked, [](auto& answer) {
    StoreFunds(answer);
    ShowAward(answer.awardStr);
    Notify(UINotifEnum::UPDATE_SHOP_PANEL);
  });
}

Task<bool> PlayerRechageHelper::OnGetPayFirstReward(int type, std::vector<int> days) {
  return Request(pb::C2G_GetPayFirstReward{.payFirstType = type, .payFirstDay = std::move(days)}, kMasked,
                 [](auto& answer) {
                   StoreFirstRecharges(answer);
                   ShowAward(answer.awardStr);
                   Notify(UINotifEnum::UPDATE_PAY_FIRST_PANEL);
                   Notify(UINotifEnum::UPDATE_MAIN_RES);
                   // This handler changes no hero in the mirror itself, so both hero lists are
                   // fetched again. Neither fetch is awaited: the notifications above go out
                   // before the new lists are in.
                   PlayerHeroHelper::OnGetHeroListAsync();
                   PlayerHeroHelper::OnGetHeroPreListAsync();
                 });
}

}  // namespace gw
