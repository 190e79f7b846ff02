/*
 * Draws the season pass panel from the mirrored player data and the config tables, on three tabs
 * for levels, daily tasks and gifts. The module opens and closes the panel and turns purchase and
 * claim notifications into a redraw of the tab concerned. A claim or purchase changes no state
 * here: the result appears when a tab method reads the mirror again. Each tab method first brings
 * its own tab to the front, so it works alike from a tap, a notification or the callback in
 * OrderCtrl.
 */
#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"
#include "net/HttpPostHelper.h"
#include "player/NetworkPlayerManager.h"
#include "player/OrderCtrl.h"
#include "player/requests/OrderHelper.h"
#include "screens/shop/OfferWidgets.h"
#include "ui/BaseUIModule.h"

namespace gw {
namespace {

constexpr int kPremiumPayId = 44, kFirstGiftPayId = 45, kSecondGiftPayId = 46;
constexpr int kDailyPassTasks = 1;

// The enumerators are positions in OrderDetails, so their order must follow that list. The last
// two hold level ids, not counts, and are compared with level.Id.
enum PassState { kSeason, kPremium, kExperience, kLastNormalClaimed, kLastPremiumClaimed };
// Positions in OrderGiftDetails. kGoalTask holds the id of a task row, and the two gifts count as
// bought when their entry is not 0.
enum GiftState { kPurchases, kGoalTask, kFirstGiftBought, kSecondGiftBought };

int Pass(PassState field) { return Mirror().PlayerBaseData->OrderDetails.at(field); }
int Gifts(GiftState field) { return Mirror().PlayerBaseData->OrderGiftDetails.at(field); }

// Drops the seconds and names days only from one full day on: 93780 seconds give 1天2小时3分钟 and 5400
// give 1小时30分钟.
std::string SpanText(int64_t seconds) {
  const std::string rest = fmt::format("{}小时{}分钟", seconds % secondsPerDay / secondsPerHour,
                                       seconds % secondsPerHour / secondsPerMinute);
  return seconds >= secondsPerDay ? fmt::format("{}天{}", seconds / secondsPerDay, rest) : rest;
}

// One level. A tap on either reward claims all that is due.
class OrderItem final : public Component {
 public:
  void Show(const cfg::Zhanlin& level) {
    // Cell 0 holds the reward that is never locked, cell 1 the premium one, locked while the
    // premium entry is 0. A reward counts as claimed when the last claimed id has reached this
    // level's: with 5 as the last claimed id, level 5 is marked and 6 is not. This needs ids that
    // rise with the levels.
    const auto show = [&](int cell, const std::string& award, int lastClaimed, bool isLocked) {
      // Just the first item of the award is shown, and at(0) throws if there is none.
      const SplitItem reward = SplitUtil::Get2(award).at(0);
      normalItems.at(cell)->ShowSelectAndLock(level.Id, reward.id, reward.num, lastClaimed >= level.Id, isLocked,
                                              [](int) { OrderHelper::GetAwardOrder(); });
    };
    show(0, level.Ptreward, Pass(kLastNormalClaimed), false);
    show(1, level.Gjreward, Pass(kLastPremiumClaimed), Pass(kPremium) == 0);
    ExpTxt->SetText(level.Exp);
    MaskObj->SetActive(Pass(kExperience) < level.Exp);
  }

  std::vector<Ref<NormalItem>> normalItems;
  Ref<Text> ExpTxt;
  Ref<Node> MaskObj;
  GW_FIELDS(normalItems, ExpTxt, MaskObj)
};
GW_COMPONENT(OrderItem)

class OrderTaskItem final : public Component {
 public:
  void ShowTask(const TaskStanding<cfg::Zhanlintask>& standing, Action leave) {
    const Row<cfg::Zhanlintask> task = standing.task;
    const TaskStage stage = standing.Stage();
    NameTxt->SetText(task->Desc);
    NumTxt->SetText(fmt::format("{}/{}", standing.current, task->UseNum));
    NumImg->SetFill(Fraction(standing.current, task->UseNum));
    ShowInCells(normalItems, task->Reward, stage == TaskStage::Claimed);
    GotoBtn->SetActive(stage == TaskStage::InProgress);
    GetBtn->SetActive(stage == TaskStage::Claimable);
    ReceviedBtn->SetActive(stage == TaskStage::Claimed);
    GetBtn->SetListener([task] { TipOnSuccess(OrderHelper::UpdateOrderTaskDetailsState(task->Id, 1), "领取成功"); });
    // The jump comes first and leave, which closes the whole screen, after it. For PassGifts the
    // screen must stay, or the target tab would vanish with it.
    GotoBtn->SetListener([task, leave] {
      Mirror().OrderTaskGoto(task);
      // That kind leads to another tab of this screen.
      if (task->Subtype != TaskKind::PassGifts) leave();
    });
  }

  std::vector<Ref<NormalItem>> normalItems;
  Ref<Text> NameTxt, NumTxt;
  Ref<Button> GotoBtn, GetBtn;
  Ref<Node> ReceviedBtn;
  Ref<Image> NumImg;
  GW_FIELDS(normalItems, NameTxt, NumTxt, GotoBtn, GetBtn, ReceviedBtn, NumImg)
};
GW_COMPONENT(OrderTaskItem)

// One of the two gifts that are sold once a day.
class OrderGiftItem final : public Component {
 public:
  void Show(Row<cfg::Pay> gift, bool isBought) {
    ShowInCells(GiftItems, gift->Reward1, isBought);
    GiftBuyBtn->SetActive(!isBought);
    GiftBuyDoneBtn->SetActive(isBought);
    GiftBuyTxt->SetText(BuyCaption(*gift));
    GiftBuyBtnTxt->SetText(gift->Name);
    PayOnTap(GiftBuyBtn, gift);
  }

  std::vector<Ref<NormalItem>> GiftItems;
  Ref<Button> GiftBuyBtn;
  Ref<Node> GiftBuyDoneBtn;
  Ref<Text> GiftBuyTxt, GiftBuyBtnTxt;
  GW_FIELDS(GiftItems, GiftBuyBtn, GiftBuyDoneBtn, GiftBuyTxt, GiftBuyBtnTxt)
};
GW_COMPONENT(OrderGiftItem)

// The season pass: its levels, its daily tasks and its gifts.
class OrderBaseView final : public Component {
 public:
  void Show() {
    // Lets code outside this class bring up the gift tab. The callback is set again on each Show,
    // before a tab is drawn.
    OrderCtrl::showGift = {this, [this] { ShowGift(); }};
    CloseBtn->SetListener([this] { SetActive(false); });
    OnSwitchedOn(OrderTog, [this] { ShowOrder(); });
    OnSwitchedOn(TaskTog, [this] { ShowTask(); });
    OnSwitchedOn(GiftTog, [this] { ShowGift(); });
    ShowOrder();
  }

  void ShowOrder() {
    SwitchTo(OrderTog);
    const Rows<cfg::Zhanlin> levels = Config().GetZhanlins(Pass(kSeason));
    const Row<cfg::Pay> premium = Config().PayDict.At(kPremiumPayId);
    OrderExpTxt->SetText(Pass(kExperience));
    // The last level's Exp is the full bar, so the rows must come in rising order. A season
    // without levels has no last row to read, hence the 0.
    OrderExpImg->SetFill(Fraction(Pass(kExperience), levels.empty() ? 0 : levels.back()->Exp));
    OrderBuyBtn->SetActive(Pass(kPremium) == 0);
    OrderBuyTxt->SetText(BuyCaption(*premium));
    PayOnTap(OrderBuyBtn, premium);
    // Once the end time has passed the difference is negative. Without the clamp, one hour past it
    // would read -1小时0分钟.
    OrderTimeTxt->SetText(
        SpanText(std::max<int64_t>(0, Mirror().PlayerBaseData->OrderOutTime - HttpPostHelper::ClientNowSeconds())));
    // The cells are fixed in the panel and reused: with 30 cells and 25 levels, the last 5 are
    // hidden. Levels beyond the number of cells are not drawn.
    for (size_t i = 0; i < OrderItems.size(); ++i) {
      OrderItems[i]->SetActive(i < levels.size());
      if (i < levels.size()) OrderItems[i]->Show(*levels[i]);
    }
  }

  void ShowTask() {
    SwitchTo(TaskTog);
    TaskExpTxt->SetText(Pass(kExperience));
    TaskTimeTxt->SetText(SpanText(HttpPostHelper::GetSecondsToMidnight()));
    // The rows are cloned afresh on each draw, so the old ones have to go first or the list would
    // grow with each redraw.
    TaskItemParent->DestroyChildren();
    const auto progressOf = [](const auto& entry) { return Mirror().GetOrderTaskCurNum(entry); };
    const Rows<cfg::Zhanlintask> tasks = Config().GetZhanlinTasks(kDailyPassTasks);
    for (const auto& standing : SortTasks(tasks, Mirror().PlayerBaseData->OrderTaskDetails, progressOf)) {
      CloneActive(TaskItemObj, TaskItemParent)->ShowTask(standing, [this] { SetActive(false); });
    }
  }

  void ShowGift() {
    SwitchTo(GiftTog);
    GiftTimeTxt->SetText(SpanText(HttpPostHelper::GetSecondsToMidnight()));
    Gift1->Show(Config().PayDict.At(kFirstGiftPayId), Gifts(kFirstGiftBought) != 0);
    Gift2->Show(Config().PayDict.At(kSecondGiftPayId), Gifts(kSecondGiftBought) != 0);
    // The current goal is stored as a task id. When no row is found for it the goal block is
    // hidden, and ShowGoal, which needs a row, is not called.
    const Row<cfg::Zhanlintask> goal = Config().GetZhanlinTask(Gifts(kGoalTask));
    GoalObj->SetActive(goal != nullptr);
    if (goal) ShowGoal(*goal, Gifts(kPurchases));
  }

  Ref<Button> CloseBtn, OrderBuyBtn;
  Ref<Toggle> OrderTog, TaskTog, GiftTog;
  Ref<Node> OrderObj, TaskObj, GiftObj, GoalObj, TaskItemParent;
  Ref<Text> OrderExpTxt, OrderBuyTxt, OrderTimeTxt, TaskExpTxt, TaskTimeTxt, GiftTimeTxt, GiftBuyCountTxt, GiftNumTxt;
  Ref<Image> OrderExpImg, GiftNumImg;
  std::vector<Ref<OrderItem>> OrderItems;
  Ref<OrderTaskItem> TaskItemObj;
  Ref<OrderGiftItem> Gift1, Gift2;
  Ref<NormalItem> GiftItem;
  GW_FIELDS(CloseBtn, OrderBuyBtn, OrderTog, TaskTog, GiftTog, OrderObj, TaskObj, GiftObj, GoalObj, TaskItemParent,
            OrderExpTxt, OrderBuyTxt, OrderTimeTxt, TaskExpTxt, TaskTimeTxt, GiftTimeTxt, GiftBuyCountTxt, GiftNumTxt,
            OrderExpImg, GiftNumImg, OrderItems, TaskItemObj, Gift1, Gift2, GiftItem)

 private:
  // Compares handles, so tab has to be one of the three toggle fields; another toggle would leave
  // all three pages hidden.
  void SwitchTo(const Ref<Toggle>& tab) {
    tab->SetOn(true);
    OrderObj->SetActive(tab == OrderTog);
    TaskObj->SetActive(tab == TaskTog);
    GiftObj->SetActive(tab == GiftTog);
  }

  void ShowGoal(const cfg::Zhanlintask& goal, int purchases) {
    GiftNumTxt->SetText(fmt::format("{}/{}", purchases, goal.UseNum));
    GiftNumImg->SetFill(Fraction(purchases, goal.UseNum));
    GiftBuyCountTxt->SetText(fmt::format("再购买{}次可领取奖励", std::max(0, goal.UseNum - purchases)));
    // The callback stays empty until the goal is reached, so an early tap sends no request. With
    // UseNum 5 and 3 purchases the texts say 3/5 and 2 more to go; past 5, max keeps the remainder
    // at 0.
    Callback<int> claim;
    if (purchases >= goal.UseNum) claim = [](int id) { OrderHelper::GetAwardOrderGift(id); };
    const SplitItem reward = SplitUtil::Get2(goal.Reward).at(0);
    GiftItem->ShowSelect(goal.Id, reward.id, reward.num, false, claim);
  }
};
GW_COMPONENT(OrderBaseView)

class OrderView : public BaseUIView<> {
 public:
  void OnShow() override { Logic<OrderBaseView>()->Show(); }
};

class OrderViewModule : public BaseUIModule<OrderView> {
 public:
  OrderViewModule() : BaseUIModule("OrderPanel", UICanvasType::UI) {
    OpensOn(UINotifEnum::OPEN_ORDER_PANEL);
    ClosesOn(UINotifEnum::CLOSE_ORDER_PANEL);
    Redraws(UINotifEnum::BUY_ORDER, &OrderBaseView::ShowOrder);
    Redraws(UINotifEnum::GET_AWARD_ORDER_PANEL, &OrderBaseView::ShowOrder);
    Redraws(UINotifEnum::GET_AWARD_ORDER_TASK_PANEL, &OrderBaseView::ShowTask);
    Redraws(UINotifEnum::BUY_ORDER_GIFT, &OrderBaseView::ShowGift);
    Redraws(UINotifEnum::GET_AWARD_ORDER_GIFT_PANEL, &OrderBaseView::ShowGift);
  }

 private:
  // The logic object is looked up when the notification comes, not when the module is built. As
  // the tab methods call SwitchTo, a redraw also moves the player to that tab.
  void Redraws(std::string_view notification, void (OrderBaseView::*showTab)()) {
    WhileShown(notification, [this, showTab] { (*selfView.Logic<OrderBaseView>().*showTab)(); });
  }
};
GW_MODULE(OrderViewModule)

}  // namespace
}  // namespace gw
