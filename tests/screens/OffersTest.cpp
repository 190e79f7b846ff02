/*
 * Buys and claims the timed offers: the first recharge, the support chain, the seven-day tasks and
 * the season pass. Rewards arrive in a popup that TakeAward checks for and closes, and
 * ComeBackAfterDays moves the clock and logs in again to reach later days. Progress is set by
 * calling the request helpers or by editing the server's player, the rest goes through the panels,
 * and balances are read from the server. Positions in the lists shift as things are claimed, so
 * the same path can mean another entry after each step.
 */
#include "engine/widgets/Widgets.h"
#include "player/requests/OrderHelper.h"
#include "player/requests/SevenTaskHelper.h"
#include "player/requests/SupportGiftHelper.h"
#include "tests/screens/OfferPlay.h"

namespace gw {
namespace {

class Offers : public OfferPlay {
 protected:
  // The chain pops up by itself.
  void EarnSupportChain() {
    EnterHall({.kind = Kind::Fresh, .pveMaxLevel = 21});
    // A round balance, from which the chain test can work out its final sum.
    server.Edit([](server::Player& player) { player.base.crystal = 1000; });
    Open(UINotifEnum::OPEN_SUPPORT_GIFT_PANEL);
  }

  // `slot` counts from the left of what is shown. `asks` is for the pack that wants a confirmation
  // first. The wait at the end lets the row finish sliding, so the next tap finds the following
  // pack in place.
  void TakeSupportPack(int slot, bool asks = false) {
    Tap(fmt::format("SupportGiftPanel/BuyBtn[{}]", slot));
    if (asks) Confirm();
    TakeAward();
    StepSeconds(0.6);
  }
};

TEST_F(Offers, FirstRechargePaysOnThreeDays) {
  EnterHall();
  Tap("PayFirstBtn");
  EXPECT_FALSE(IsShown("PayFirstPanel/TogObj"));
  Tap("PayFirstPanel/6元购买");
  StepSeconds(0.2);
  EXPECT_EQ(AllShown("PayFirstPanel/GetStates").size(), 1u);
  EXPECT_FALSE(IsShown("PayFirstPanel/BuyButton"));
  Tap("PayFirstPanel/Tog2");
  EXPECT_TRUE(IsShown("PayFirstPanel/30元购买"));

  ComeBackAfterDays(1);
  // Read after the purchase and the new login, so that the difference at the end is the claim's
  // alone.
  const int crystals = ServerCrystals();
  Tap("PayFirstBtn");
  Tap("PayFirstPanel/GetButton");
  TakeAward();
  // One tap claims both days that are due, the day of the purchase included, in a single request.
  EXPECT_THAT(Received<pb::C2G_GetPayFirstReward>().at(0).payFirstDay, testing::ElementsAre(1, 2));
  EXPECT_EQ(AllShown("PayFirstPanel/SelectImg").size(), 4u);
  EXPECT_FALSE(IsShown("PayFirstPanel/GetButton"));
  EXPECT_EQ(ServerCrystals(), crystals + 60);
}

TEST_F(Offers, TheSupportChainIsTakenInOrder) {
  EarnSupportChain();
  Tap("SupportGiftPanel/BuyBtn[1]");
  EXPECT_EQ(LastTip(), "尚未解锁");
  Tap("SupportGiftPanel/BuyBtn");
  // Invoked directly while the award popup is opening, to show that closing is ignored as long as
  // the row slides.
  Get<Button>("SupportGiftPanel/CloseBtn")->Invoke();
  TakeAward();
  EXPECT_TRUE(IsShown("SupportGiftPanel")) << "it stays open while it slides";
  // Asks for the first pack once more, past the buttons, as a repeated request would.
  SupportGiftHelper::OnGetSupportGiftAwardAsync(1);
  StepSeconds(0.6);
  EXPECT_EQ(LastTip(), "已经售罄");

  TakeSupportPack(0, true);
  TakeSupportPack(0);
  // Pack 4 is next in line, but it has to be bought, so a plain claim is turned down as if it were
  // locked.
  SupportGiftHelper::OnGetSupportGiftAwardAsync(4);
  Settle();
  EXPECT_EQ(LastTip(), "尚未解锁") << "a pack for money cannot be claimed";
  TakeSupportPack(0);
  // Four packs were taken from slot 0, as the row moved on after each. The fifth is taken from
  // slot 1.
  TakeSupportPack(1);
  EXPECT_EQ(AllShown("SupportGiftPanel/TypeObj4").size(), 2u);
  // One pack costs 60 and the chain brings 120, which makes 1060.
  EXPECT_EQ(ServerCrystals(), 1000 - 60 + 120);

  ComeBackAfterDays(3);
  Open(UINotifEnum::OPEN_SUPPORT_GIFT_PANEL);
  EXPECT_FALSE(IsShown("SupportGiftPanel"));
}

// An award, such as a claimed task, brings each pack of the chain up by itself once.
TEST_F(Offers, TheSupportChainPopsUpOnceAPackUnderTheHallsName) {
  EnterHall({.kind = Kind::Fresh, .pveMaxLevel = 21});
  Tap("MainPanel/任务");
  Tap("RenwuPanel/领取");
  TakeAward();
  StepSeconds(1.2);
  ASSERT_TRUE(IsShown("SupportGiftPanel"));
  EXPECT_EQ(TextOf("SupportGiftPanel/Title"), TextOf("MainPanel/SupportGiftBtn/Label"));
  Tap("SupportGiftPanel/CloseBtn");
  // Repeats the check that an award triggers. This pack has been shown already, so nothing opens,
  // and the relaunch below shows that this is remembered beyond the process.
  Open(UINotifEnum::CHECK_SUPPORT_GIFT);
  EXPECT_FALSE(IsShown("SupportGiftPanel"));
  Relaunch();
  LogIn();
  Open(UINotifEnum::CHECK_SUPPORT_GIFT);
  EXPECT_FALSE(IsShown("SupportGiftPanel")) << "nor on the next login";

  Tap("MainPanel/SupportGiftBtn");
  TakeSupportPack(0);
  Tap("SupportGiftPanel/CloseBtn");
  // The first pack is taken, so the second is now current and has not been shown yet.
  Open(UINotifEnum::CHECK_SUPPORT_GIFT);
  EXPECT_TRUE(IsShown("SupportGiftPanel")) << "the next pack";
}

TEST_F(Offers, SevenDayTasksEarnMilestonesAndDaysOpenInTurn) {
  EnterHall();
  // Claims a task directly before any progress has been made, which the panel offers no button
  // for.
  SevenTaskHelper::UpdateSevenTaskDetailsState(103, 1);
  Settle();
  EXPECT_EQ(LastTip(), "任务尚未完成");
  // Eight runs at once are enough for three of the first day's tasks.
  SevenTaskHelper::UpdateSevenTaskDetailsNum(TaskKind::CampaignRuns, 8);
  Settle();
  Tap("SevenTaskBtn");
  Tap("SevenTaskPanel/PointItems/SelectBtn");
  EXPECT_EQ(LastTip(), "活跃值不足");
  const std::string first = TextOf("ItemParent/NameTxt");
  for (int task = 0; task < 3; ++task) {
    // The path stays the same because a claimed task sinks below those that can still be claimed.
    // After three claims the first name stands in second place.
    Tap("ItemParent/GetBtn");
    TakeAward();
  }
  EXPECT_EQ(LastTip(), "领取成功");
  EXPECT_EQ(TextOf("ItemParent/NameTxt[1]"), first);
  TapOver("SevenTaskPanel/DayTogs[1]");
  EXPECT_EQ(LastTip(), "未达到指定天数");

  ComeBackAfterDays(1);
  Tap("SevenTaskBtn");
  // Seven days less the two that are open.
  EXPECT_EQ(AllShown("SevenTaskPanel/LockBtns").size(), 5u);
  Tap("SevenTaskPanel/DayTogs[1]");
  Tap("ItemParent/GetBtn");
  TakeAward();
  Tap("SevenTaskPanel/PointItems/SelectBtn");
  TakeAward();
  // The sum of four claimed tasks, three from the first day and one from the second. It suffices
  // for the first milestone, which was out of reach before.
  EXPECT_EQ(server.Read().base->sevenTaskPoints, 80);
  EXPECT_EQ(AllShown("SevenTaskPanel/PointItems/SelectImg").size(), 1u);

  Tap("SevenTaskPanel/GiftsTog");
  Tap("ItemParent/BuyBtn");
  EXPECT_TRUE(Shows("是否花费2000金币购买每日补给?", "CommonPanel"));
  Confirm();
  TakeAward();
  EXPECT_EQ(TextOf("ItemParent/TipsTxt[1]"), "限购0/1");
  EXPECT_EQ(server.Read().base->sevenTaskGifts, "21:1");
}

TEST_F(Offers, PassTasksRaiseLevelsWhosePremiumRewardsNeedThePass) {
  EnterHall();
  // 80 points are not yet enough for a reward. The task adds 20, and with 100 the first level is
  // reached.
  server.Edit([](server::Player& player) { player.Grant(server::kPassExpItemId, 80); });
  OrderHelper::UpdateOrderTaskDetailsNum(TaskKind::ShopPurchases, 1);
  Open(UINotifEnum::OPEN_ORDER_PANEL);
  Tap("OrderItems/SelectBtn");
  EXPECT_EQ(LastTip(), "没有可领取的奖励");
  Tap("OrderPanel/TaskTog");
  Tap("TaskObj/GetBtn");
  TakeAward();
  EXPECT_EQ(TextOf("TaskExpTxt"), "100");

  const int crystals = ServerCrystals();
  Tap("OrderPanel/OrderTog");
  Tap("OrderItems/SelectBtn");
  TakeAward();
  // The free reward holds no crystals, so the 150 further down can only come from the premium one.
  EXPECT_EQ(ServerCrystals(), crystals);
  Tap("OrderBuyBtn");
  StepSeconds(0.2);
  EXPECT_FALSE(IsShown("OrderObj/LockImg"));
  Tap("OrderItems/SelectBtn[1]");
  TakeAward();
  EXPECT_EQ(ServerCrystals(), crystals + 150);

  ComeBackAfterDays(1);
  Open(UINotifEnum::OPEN_ORDER_PANEL);
  Tap("OrderPanel/TaskTog");
  // The task claimed yesterday is open again on the new day.
  EXPECT_FALSE(IsShown("TaskObj/ReceviedBtn"));
  Tap("TaskObj/GotoBtn");
  EXPECT_FALSE(IsShown("OrderPanel"));
}

TEST_F(Offers, TwoPassGiftsMeetTheGoal) {
  EnterHall();
  Open(UINotifEnum::OPEN_ORDER_PANEL);
  // Follows the link of the goal's own task, which must lead to the gifts inside the panel that is
  // already open.
  Mirror().OrderTaskGoto(Config().GetZhanlinTask(Base().OrderGiftDetails[1]));
  Tap("Gift1/GiftBuyBtn");
  TakeAward();
  EXPECT_EQ(TextOf("GiftBuyCountTxt"), "再购买1次可领取奖励");
  EXPECT_FALSE(CanTap("GiftItem/SelectBtn"));
  Tap("Gift2/GiftBuyBtn");
  TakeAward();
  Tap("GiftItem/SelectBtn");
  TakeAward();
  // Claiming the goal starts the count afresh.
  EXPECT_EQ(TextOf("GiftNumTxt"), "0/2");
}

TEST_F(Offers, ANewSeasonStartsWithoutThePassOrItsExperience) {
  EnterHall();
  // A running season with progress in each field. After 29 days the record is unchanged, and on
  // the thirtieth all but the first value fall to 0.
  server.Edit([](server::Player& player) { player.base.orderDetails = {1, 1, 250, 2, 2}; });
  ComeBackAfterDays(29);
  EXPECT_THAT(Base().OrderDetails, testing::ElementsAre(1, 1, 250, 2, 2));
  ComeBackAfterDays(1);
  EXPECT_THAT(Base().OrderDetails, testing::ElementsAre(1, 0, 0, 0, 0));
}

TEST_F(Offers, ThePassOpensWithoutASeason) {
  EnterHall();
  // Changes the client's mirror alone, to give the panel records of zeros that match no season,
  // task or gift.
  Base().OrderDetails = {0, 0, 0, 0, 0};
  Base().OrderGiftDetails = {0, 0, 0, 0};
  Open(UINotifEnum::OPEN_ORDER_PANEL);
  EXPECT_FALSE(IsShown("OrderItems"));
  Tap("OrderPanel/GiftTog");
  EXPECT_FALSE(IsShown("GoalObj"));
}

TEST_F(Offers, Gallery) {
  EarnSupportChain();
  server.Edit([](server::Player& player) { player.Grant(server::kPassExpItemId, 320); });
  Picture("SupportGiftPanel");
  Tap("SupportGiftPanel/CloseBtn");
  Picture("MainPanel_SupportGift");
  Open(UINotifEnum::OPEN_PAY_FIRST_PANEL);
  Tap("PayFirstPanel/BuyButton");
  StepSeconds(0.2);
  Picture("PayFirstPanel");
  Open(UINotifEnum::OPEN_SEVEN_TASK_PANEL);
  Picture("SevenTaskPanel_Tasks");
  Tap("SevenTaskPanel/GiftsTog");
  Picture("SevenTaskPanel_Packs");
  Open(UINotifEnum::OPEN_ORDER_PANEL);
  // The tab's name makes up both the toggle's path and the picture's name.
  for (const std::string tab : {"Order", "Task", "Gift"}) {
    Tap("OrderPanel/" + tab + "Tog");
    Picture("OrderPanel_" + tab);
  }
}

}  // namespace
}  // namespace gw
