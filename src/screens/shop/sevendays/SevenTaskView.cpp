/*
 * Draws a seven-day event panel: the tasks or packs of the chosen day, a bar of point milestones,
 * and locks on the days not reached yet. SevenTaskBaseView itself keeps just the chosen day and
 * list; the rest is read from the mirror and the tables on each draw. Claims and purchases go out
 * as requests, and the update notification then runs OnShow again, which redraws all parts and
 * leaves that choice as it was.
 */
#include "assets/AtlasController.h"
#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"
#include "player/NetworkPlayerManager.h"
#include "player/requests/SevenTaskHelper.h"
#include "screens/shop/OfferWidgets.h"
#include "ui/BaseUIModule.h"

namespace gw {
namespace {

// The milestones are rows of the task table filed under day 0. The day toggles start at 1, so they
// cannot select these rows.
constexpr int kMilestoneDay = 0;
// An index, so the table needs at least seven milestones. The UseNum of this one is the full
// length of the bar.
constexpr int kLastMilestone = 6;
// The event ends this many days after its first.
constexpr int kDaysToEnd = 8;

// Serves tasks and milestones alike, as both are rows of the same table.
void Claim(int taskId) { TipOnSuccess(SevenTaskHelper::UpdateSevenTaskDetailsState(taskId, 1), "领取成功"); }

// No record means nothing bought yet: a pack with Num 3 leaves 2 when the record says 1, and 3
// without a record.
int PurchasesLeft(const cfg::Qipack& pack) {
  const auto bought = ConfigManager::GetSevenTaskGift(Mirror().PlayerBaseData->SevenTaskGifts, pack.Id);
  return pack.Num - (bought ? bought->Num : 0);
}

void OfferPack(const cfg::Qipack& pack, SplitItem price) {
  // The answer can come after this function has returned, so the lambda copies the id and does not
  // hold on to the pack reference.
  ShowDialog({.centent = fmt::format("是否花费{}{}购买{}?", price.num, Config().ItemDict.At(price.id)->Name, pack.Name),
              .yes = [id = pack.Id] { TipOnSuccess(SevenTaskHelper::UpdateSevenTaskGifts(id, 1), "购买成功"); }});
}

// Counts changes of date, not spans of 24 hours, by taking the time of day off both moments. From
// 23:00 on the 3rd to 01:00 on the 5th is 26 hours but gives 2; plain division would give 1. A
// moment on an earlier date gives a negative number.
int CalendarDaysUntil(int64_t moment) {
  const auto midnight = [](const DateTime& date) { return date.ToUnix() - date.SecondOfDay(); };
  const int64_t span = midnight(NetworkPlayerManager::GetDateTime(moment)) - midnight(Mirror().GetNowDateTime());
  return static_cast<int>(span / secondsPerDay);
}

// A row of the list: a task or a pack.
class SevenTaskItem final : public Component {
 public:
  void ShowTask(const TaskStanding<cfg::Qitask>& standing, Action leave) {
    const Row<cfg::Qitask> task = standing.task;
    const TaskStage stage = standing.Stage();
    NameTxt->SetText(task->Name);
    // Tasks and packs share one template, so each form has to switch the other's parts off.
    TipsObj->SetActive(false);
    ActOj->SetActive(true);
    ActTxt->SetText(task->Active);
    // Just the part before the first | is drawn as the reward; the points come from Active.
    ShowInCells(normalItems, Split(task->Reward, '|').at(0), stage == TaskStage::Claimed);
    ShowOnly(stage == TaskStage::InProgress ? GotoBtn : stage == TaskStage::Claimable ? GetBtn : ReceviedBtn);
    GetBtn->SetListener([task] { Claim(task->Id); });
    GotoBtn->SetListener([task, leave] {
      Mirror().SevenTaskGoto(task);
      leave();
    });
  }

  void ShowPack(Row<cfg::Qipack> pack) {
    const int left = PurchasesLeft(*pack);
    const SplitItem price = SplitUtil::Get(pack->Money).at(0);
    NameTxt->SetText(pack->Name);
    ActOj->SetActive(false);
    TipsObj->SetActive(true);
    // The text puts what is left over the limit, so 3 allowed and 1 bought reads 限购2/3.
    TipsTxt->SetText(fmt::format("限购{}/{}", left, pack->Num));
    ShowInCells(normalItems, pack->Reward, left <= 0);
    ShowOnly(left > 0 ? BuyBtn : BuyDoneBtn);
    BuyTxt->SetText(price.num);
    BuyImg->SetSprite(AtlasController::GetItemSprite(price.id));
    BuyBtn->SetListener([pack, price] { OfferPack(*pack, price); });
  }

  std::vector<Ref<NormalItem>> normalItems;
  Ref<Text> NameTxt, BuyTxt, TipsTxt, ActTxt;
  Ref<Button> GotoBtn, GetBtn, ReceviedBtn, BuyBtn, BuyDoneBtn;
  Ref<Image> BuyImg;
  Ref<Node> TipsObj, ActOj;
  GW_FIELDS(normalItems, NameTxt, BuyTxt, TipsTxt, ActTxt, GotoBtn, GetBtn, ReceviedBtn, BuyBtn, BuyDoneBtn, BuyImg,
            TipsObj, ActOj)

 private:
  void ShowOnly(const Ref<Button>& shown) {
    for (const auto& button : {GotoBtn, GetBtn, ReceviedBtn, BuyBtn, BuyDoneBtn}) button->SetActive(button == shown);
  }
};
GW_COMPONENT(SevenTaskItem)

// Seven days of tasks and packs, under a bar of milestones for the activity points that the tasks give.
class SevenTaskBaseView final : public Component {
 public:
  void Show() {
    ShowBtns();
    ShowList();
    ShowPoints();
    ShowLock();
  }

  Ref<Button> CloseBtn;
  std::vector<Ref<Button>> LockBtns;
  std::vector<Ref<Toggle>> DayTogs;
  Ref<Toggle> DetailsTog, GiftsTog;
  std::vector<Ref<NormalItem>> PointItems;
  std::vector<Ref<Text>> PointTxts;
  Ref<Text> CurPointTxt;
  Ref<Image> CurPointImg;
  Ref<SevenTaskItem> ItemObj;
  Ref<Node> ItemParent;
  GW_FIELDS(CloseBtn, LockBtns, DayTogs, DetailsTog, GiftsTog, PointItems, PointTxts, CurPointTxt, CurPointImg, ItemObj,
            ItemParent)

 private:
  enum class List { Tasks, Packs };

  void Select(int day, List list) {
    CurSelectDay = day;
    CurSelectList = list;
    ShowList();
  }

  void ShowBtns() {
    CloseBtn->SetListener([this] { SetActive(false); });
    for (int day = 1; day <= Count(DayTogs); ++day) {
      // The day is captured by value, while CurSelectList is read at the tap, so a change of day
      // keeps the choice between tasks and packs.
      OnSwitchedOn(DayTogs[day - 1], [this, day] { Select(day, CurSelectList); });
    }
    OnSwitchedOn(DetailsTog, [this] { Select(CurSelectDay, List::Tasks); });
    OnSwitchedOn(GiftsTog, [this] { Select(CurSelectDay, List::Packs); });
  }

  void ShowList() {
    ItemParent->DestroyChildren();
    CurSelectList == List::Tasks ? ShowTasks() : ShowPacks();
  }

  void ShowTasks() {
    const auto progressOf = [](const auto& entry) { return Mirror().GetSevenTaskCurNum(entry); };
    const Rows<cfg::Qitask> tasks = Config().GetQitaskDataByDay(CurSelectDay);
    for (const auto& standing : SortTasks(tasks, Mirror().PlayerBaseData->SevenTaskDetails, progressOf)) {
      CloneActive(ItemObj, ItemParent)->ShowTask(standing, [this] { SetActive(false); });
    }
  }

  void ShowPacks() {
    Rows<cfg::Qipack> packs = Config().GetQipackDataByDay(CurSelectDay);
    // Sold-out packs move to the end, and the stable form keeps the table's order within both
    // groups.
    std::ranges::stable_partition(packs, [](Row<cfg::Qipack> pack) { return PurchasesLeft(*pack) > 0; });
    for (const Row<cfg::Qipack> pack : packs) CloneActive(ItemObj, ItemParent)->ShowPack(pack);
  }

  void ShowPoints() {
    const PlayerBaseData& player = *Mirror().PlayerBaseData;
    const Rows<cfg::Qitask> milestones = Config().GetQitaskDataByDay(kMilestoneDay);
    // Cell i takes milestone i, so there must be at least as many milestones and point texts as
    // cells.
    for (size_t i = 0; i < PointItems.size(); ++i) {
      const cfg::Qitask& milestone = *milestones.at(i);
      const auto entry = ConfigManager::GetSevenTaskDetails(player.SevenTaskDetails, milestone.Id);
      // A milestone without an entry counts as unclaimed. A claimed one gets an empty callback
      // below, so a further tap sends nothing.
      const bool isClaimed = entry && entry->State != 0;
      const SplitItem reward = SplitUtil::Get2(milestone.Reward).at(0);
      PointItems[i]->ShowSelect(milestone.Id, reward.id, reward.num, isClaimed,
                                isClaimed ? Callback<int>() : Callback<int>(OnClickPoints));
      PointTxts.at(i)->SetText(milestone.UseNum);
    }
    CurPointTxt->SetText(player.SevenTaskPoints);
    CurPointImg->SetFill(Fraction(player.SevenTaskPoints, milestones.at(kLastMilestone)->UseNum));
  }

  static void OnClickPoints(int id) {
    // The points are read at the tap, not when the cell was drawn, so points gained in between
    // count.
    if (Mirror().PlayerBaseData->SevenTaskPoints < Config().GetQitaskData(id)->UseNum) return ShowTip("活跃值不足");
    Claim(id);
  }

  void ShowLock() {
    // On the first day the end is 8 dates away, so daysPassed is 0 and just the lock at index 0 is
    // off. With 6 dates to go it is 2, and the locks from index 3 on remain.
    const int daysPassed = kDaysToEnd - CalendarDaysUntil(Mirror().PlayerBaseData->SevenTaskOutTime);
    for (int i = 0; i < Count(LockBtns); ++i) {
      LockBtns[i]->SetActive(i > daysPassed);
      LockBtns[i]->SetListener([] { ShowTip("未达到指定天数"); });
    }
  }

  int CurSelectDay = 1;
  List CurSelectList = List::Tasks;
};
GW_COMPONENT(SevenTaskBaseView)

class SevenTaskView : public BaseUIView<> {
 public:
  void OnShow() override { Logic<SevenTaskBaseView>()->Show(); }
};

class SevenTaskViewModule : public BaseUIModule<SevenTaskView> {
 public:
  SevenTaskViewModule() : BaseUIModule("SevenTaskPanel", UICanvasType::UI) {
    OpensOn(UINotifEnum::OPEN_SEVEN_TASK_PANEL);
    ClosesOn(UINotifEnum::CLOSE_SEVEN_TASK_PANEL);
    WhileShown(UINotifEnum::UPDATE_SEVEN_TASK_PANEL, [this] { selfView.OnShow(); });
  }
};
GW_MODULE(SevenTaskViewModule)

}  // namespace
}  // namespace gw
