/*
 * Sells every kind of ware in the shop, for crystals or for money, and checks limits, delivery and
 * renewal. Payments run either through the scripted local channel or through a test request,
 * chosen by settings.isLocalPay, and Buy compares the money total on the server before and after
 * to tell whether one was accepted. Tests that depend on dates move the clock with
 * ComeBackAfterDays, which logs in again each time. The expected balances are sums over the
 * purchases made so far, so a step added in between changes the later figures.
 */
#include <chrono>

#include "platform/LocalChannelSdk.h"
#include "player/requests/PlayerRechageHelper.h"
#include "server/features/Payments.h"
#include "tests/screens/OfferPlay.h"

namespace gw {
namespace {

class Shop : public OfferPlay {
 protected:
  void OpenTab(const std::string& toggle) {
    Open(UINotifEnum::OPEN_SHOP_PANEL);
    Tap("ShopPanel/" + toggle);
  }

  // Whether the server took the payment.
  bool Buy(int payId) {
    const auto paidSoFar = [this] { return server.Read().base->totalRenMinBi; };
    const auto before = paidSoFar();
    PlayerRechageHelper::Pay(*Config().GetPayDataById(payId));
    StepSeconds(0.2);
    // Holds for a refused payment too: the client's total must equal the server's in either case.
    EXPECT_EQ(Base().TotalRenMinBi, paidSoFar()) << "delivery of " << payId;
    return paidSoFar() > before;
  }
};

TEST_F(Shop, AShelfSellsUpToItsLimitUntilTheNextDay) {
  EnterHall();
  const int crystals = ServerCrystals();
  OpenTab("ResTog");
  // Three purchases, leaving 2, 1 and 0. They cost 50 crystals each, which gives the 150 below,
  // and the fourth is refused only after its confirmation.
  for (int left = 2; left >= 0; --left) {
    Tap("BaseRoot/BuyBtn[1]");
    Confirm();
    TakeAward();
    EXPECT_EQ(TextOf("BaseRoot/LimitTxt[1]"), fmt::format("每日限购{}次", left));
  }
  Tap("BaseRoot/BuyBtn[1]");
  Confirm();
  EXPECT_EQ(LastTip(), "已达购买上限");
  EXPECT_EQ(ServerCrystals(), crystals - 150);
  EXPECT_EQ(TextOf("ShopPanel/GemTxt"), std::to_string(crystals - 150));

  ComeBackAfterDays(1);
  OpenTab("GiftTog");
  Tap("ShopPanel/CloseBtn");
  // Opened with a tab number, the panel must not return to the gift tab it was closed on.
  Open(UINotifEnum::OPEN_SHOP_PANEL, 1);
  EXPECT_FALSE(IsShown("ShopGiftView"));
  EXPECT_EQ(TextOf("BaseRoot/LimitTxt[1]"), "每日限购3次");
}

TEST_F(Shop, CrystalsDoubleOnceByEitherRoad) {
  // The channel comes first and gets the doubled 120. The local road then finds the bonus used up
  // and pays 60, so the order of the two decides the amounts.
  for (const bool isLocalPay : {false, true}) {
    settings.isLocalPay = isLocalPay;
    // A return after 0 days is a relaunch with the same player, which is how the changed setting
    // takes effect.
    isLocalPay ? ComeBackAfterDays(0) : EnterHall();
    const int crystals = ServerCrystals();
    OpenTab("CrystalTog");
    Tap("ShopCrystalView/BuyBtn");
    TakeAward();
    EXPECT_EQ(Sent<pb::C2G_TestPlayerRechage>(), isLocalPay);
    EXPECT_EQ(TextOf("ShopPanel/GemTxt"), std::to_string(crystals + (isLocalPay ? 60 : 120)));
    EXPECT_EQ(AllShown("ShopCrystalView/FirstObj").size(), 5u);
  }
  // Two payments of 6, counted in full although only one was doubled.
  EXPECT_EQ(Base().TotalRenMinBi, 12);
}

TEST_F(Shop, TheChannelSellsEveryKindInOrderAndWithinItsLimit) {
  constexpr int kMonthCard = 7, kFundTier = 12, kDailyGift = 22, kFirstRecharge = 31, kSecondRecharge = 32,
                kLevelGift = 34, kPremiumPass = 44, kPassGift = 45, kSupportStep = 54;
  settings.isLocalPay = false;
  EnterHall();
  // None of these is on offer yet: the second recharge needs the first, the other two an entry in
  // the player's record.
  for (const int notYet : {kSecondRecharge, kLevelGift, kSupportStep}) EXPECT_FALSE(Buy(notYet)) << notYet;

  server.Edit([](server::Player& player) {
    // Puts the level gift and the support step on offer for 600 seconds from the server's own
    // clock.
    player.base.limitGift = {{.giftId = kLevelGift,
                              .giftType = static_cast<int>(ShopItemType::LimitGiftPlayerLevel),
                              .leftTime = 600,
                              .syncTime = player.clock.now}};
    player.base.paySupportGift = {4, player.clock.now + 600, 600, 0};
  });
  // Kept out of the loop below, which expects a second purchase to be refused.
  EXPECT_TRUE(Buy(kMonthCard));
  // The order matters for the recharges: the second can be bought only because the first comes
  // just before it.
  for (const int once :
       {kFundTier, kDailyGift, kFirstRecharge, kSecondRecharge, kLevelGift, kPremiumPass, kPassGift, kSupportStep}) {
    EXPECT_TRUE(Buy(once)) << once;
    EXPECT_FALSE(Buy(once)) << once;
  }
  EXPECT_FALSE(Sent<pb::C2G_TestPlayerRechage>());
}

TEST_F(Shop, LongerLimitsRenewOnMondayOnTheFirstOrNever) {
  using namespace std::chrono;
  constexpr int kWeekly = 23, kMonthly = 24, kLifetime = 25;
  EnterHall();
  sys_days today;
  // Takes the day from the server's clock, which the tests move, and not from the machine's.
  server.Edit([&](server::Player& player) { today = sys_days(days(player.clock.Today())); });
  const year nextYear = year_month_day(today).year() + years(1);
  // Moves by the difference to the last date and notes the new one in the same step, so dates may
  // only go forward.
  const auto goTo = [&](sys_days day) {
    ComeBackAfterDays(static_cast<int>((day - std::exchange(today, day)).count()));
  };
  // Braces evaluate from left to right, so the results stand in the order of the purchases.
  const auto buyAll = [this] { return std::array{Buy(kWeekly), Buy(kMonthly), Buy(kLifetime)}; };
  using testing::ElementsAre;

  // The first Sunday falls on the 1st to the 7th, so the Monday after it begins a new week within
  // the same month.
  goTo(nextYear / December / Sunday[1]);
  EXPECT_THAT(buyAll(), ElementsAre(true, true, true));
  EXPECT_THAT(buyAll(), ElementsAre(true, false, false)) << "the weekly pack is sold twice";
  EXPECT_FALSE(Buy(kWeekly));
  goTo(today + days(1));
  // Monday renews the weekly pack alone.
  EXPECT_THAT(buyAll(), ElementsAre(true, false, false));
  goTo(nextYear / December / 31);
  EXPECT_FALSE(Buy(kMonthly));
  goTo(today + days(1));
  // On the first of January the monthly pack is sold again. The weekly one is too, since its last
  // purchase lies more than three weeks back, and the lifetime pack stays sold out.
  EXPECT_THAT(buyAll(), ElementsAre(true, true, false));
}

TEST_F(Shop, OnlyAFullPaymentIsCredited) {
  settings.isLocalPay = false;
  EnterHall();
  const int crystals = ServerCrystals();
  // A copy with a lowered price, so the configuration keeps the real one for the server to compare
  // with.
  cfg::Pay haggled = *Config().GetPayDataById(6);
  haggled.Money = 100;
  PlayerRechageHelper::Pay(haggled);
  StepSeconds(0.2);
  OpenTab("CrystalTog");
  LocalChannelSdk::Instance().script.payOutcome = LocalChannelSdk::PayOutcome::Cancel;
  Tap("ShopCrystalView/BuyBtn");
  StepSeconds(0.2);
  EXPECT_TRUE(CanTap("ShopCrystalView/BuyBtn"));
  // Covers both attempts, the underpaid one and the cancelled one.
  EXPECT_EQ(ServerCrystals(), crystals);
}

TEST_F(Shop, APurchaseThatWasNeverFetchedArrivesOnceAfterTheNextLogin) {
  EnterHall();
  const int crystals = ServerCrystals();
  // Credits the purchase on the server without telling the client, as if the connection had
  // dropped after the payment.
  server.Edit([](server::Player& player) { server::CreditPurchase(player, 1); });
  ComeBackAfterDays(0);
  TakeAward();
  // The second login must not deliver it again, so the balance rises by 120 once.
  ComeBackAfterDays(0);
  EXPECT_FALSE(IsShown("GetAwardPanel"));
  EXPECT_EQ(Base().crystal, crystals + 120);
}

TEST_F(Shop, AMonthCardPaysDailyUntilItRunsOut) {
  EnterHall();
  const int crystals = ServerCrystals();
  OpenTab("MonthCardTog");
  Tap("ShopMonthCardView/激活");
  TakeAward();
  EXPECT_EQ(TextOf("LeftDayTxt"), "剩余29天");
  Tap("BtnGetAward");
  TakeAward();
  EXPECT_EQ(TextOf("BuyDescTxt"), "续费");
  PlayerRechageHelper::OnGetMonthCard(7);
  Settle();
  EXPECT_EQ(LastTip(), "奖励已领取");

  // The last of the card's 30 days, counting the day of the purchase.
  ComeBackAfterDays(29);
  OpenTab("MonthCardTog");
  EXPECT_EQ(TextOf("LeftDayTxt"), "未激活");
  Tap("BtnGetAward");
  TakeAward();
  EXPECT_EQ(TextOf("LeftDayTxt"), "剩余1天");
  // 300 for the purchase and 60 for each of the two claims. The days in between, on which nobody
  // logged in, are not paid afterwards.
  EXPECT_EQ(ServerCrystals(), crystals + 300 + 2 * 60);
  ComeBackAfterDays(1);
  OpenTab("MonthCardTog");
  EXPECT_FALSE(IsShown("BtnGetAward"));
}

TEST_F(Shop, AFundPaysTheReachedMilestonesOfItsBoughtTiers) {
  EnterHall({.accountLevel = 20});
  const int crystals = ServerCrystals();
  OpenTab("FundsTog");
  EXPECT_EQ(AllShown("ShopFundsView/ConditionObj").size(), 3u);
  // Claims the free rewards of the milestones reached so far in one go, so a second tap finds
  // nothing.
  Tap("ShopFundsView/SelectBtn");
  TakeAward();
  Tap("ShopFundsView/SelectBtn");
  EXPECT_EQ(LastTip(), "没有可领取的奖励");
  Tap("ShopFundsView/￥68");
  StepSeconds(0.2);
  EXPECT_FALSE(CanTap("ShopFundsView/BuyBtns[2]"));
  Tap("ShopFundsView/SelectBtn");
  TakeAward();
  // Three milestones in two tiers, the free one and the one just bought.
  EXPECT_EQ(AllShown("ShopFundsView/ReceivedObjs").size(), 6u);
  // 30 crystals from the free tier and 500 from the bought one for each of the three milestones,
  // 1590 in all.
  EXPECT_EQ(ServerCrystals(), crystals + 3 * (30 + 500));
}

TEST_F(Shop, SoldOutGiftsMoveToTheEnd) {
  EnterHall();
  OpenTab("GiftTog");
  Tap("ShopGiftView/BuyBtn");
  TakeAward();
  // The free gift has moved back, so the first button now belongs to the pack that costs money and
  // asks first.
  Tap("ShopGiftView/BuyBtn");
  EXPECT_TRUE(Shows("是否花费6元购买每日特惠礼包", "CommonPanel"));
  Confirm();
  TakeAward();
  EXPECT_EQ(TextOf("ShopGiftView/NameTxt[3]"), "每日免费礼包");
  // The pack bought second stands behind the free one and is sold out as well.
  Tap("ShopGiftView/BuyBtn[4]");
  EXPECT_EQ(LastTip(), "已达上限");
}

TEST_F(Shop, Gallery) {
  // At this level the fund's tab has milestones to show.
  EnterHall({.accountLevel = 20});
  for (const std::string tab : {"Res", "Exchange", "Crystal", "MonthCard", "Funds", "Gift"}) {
    OpenTab(tab + "Tog");
    Picture("ShopPanel_" + tab);
  }
}

}  // namespace
}  // namespace gw
