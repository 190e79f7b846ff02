// The tasks screen. A claim is recorded and its reward shown at once; the server's answer only brings the goods.

#include "engine/core/Numbers.h"
#include "engine/widgets/Widgets.h"
#include "player/NetworkPlayerManager.h"
#include "player/requests/PlayerBaseHelper.h"
#include "ui/BaseUIModule.h"
#include "ui/UIToolsHelper.h"
#include "ui/cells/Wallet.h"

namespace gw {
namespace {

// Points come from claimed daily tasks: with 10 for each, the marks light at 2, 4 and 6 claimed
// tasks, and the chest opens at 8.
constexpr int kPointsPerTask = 10;
constexpr int kPointsPerMark = 20;
constexpr int kPointsForChest = 80;
constexpr int kChestAwardRow = 1122;
// The daily task of finishing other daily tasks.
constexpr int kOtherTasksDone = TaskKind::Uncounted;

// The other id of a task award.
enum Claimed { kTask = 1, kChapter, kChest };

struct RenwuPanelView {
  Ref<Text> GemText, GoldText, PieceText;
  Ref<Button> CloseBtn;
  Ref<Toggle> daily_Toggle, renwu_Toggle, chengjiu_Toggle;
  Ref<Node> daily_tips, Common_tips, Dotter_tips;
  Ref<KeySet> renwuLevel, DaliyLevel, TaskItem;
  Ref<Node> ChengJIuLevel, TaskBookListParent;
  GW_FIELDS(GemText, GoldText, PieceText, CloseBtn, daily_Toggle, renwu_Toggle, chengjiu_Toggle, daily_tips,
            Common_tips, Dotter_tips, renwuLevel, DaliyLevel, TaskItem, ChengJIuLevel, TaskBookListParent)
};

std::vector<MissionEntry> Tasks(int taskType) { return Mirror().MissionListStr(taskType, TaskKind::None, 0, true); }

int CountIn(const std::vector<MissionEntry>& tasks, MissionState state) {
  return static_cast<int>(std::ranges::count(tasks, state, &MissionEntry::state));
}

// Changes the record first and then hands it to the mirror. `amount` is added to Extend, so a
// second call with the same amount counts again; callers must make sure that a claim comes here
// once.
void AddToRecord(int oneEventId, int amount) {
  const auto record = Mirror().GetFindOneEventData(oneEventId);
  record->Extend += amount;
  Mirror().SingerUpDatePlayerOneEventServerDict({record});
}

// Returns nothing to its callers, so they cannot wait for the answer or learn from it whether the
// claim was accepted.
void RequestReward(int id, Claimed what) { PlayerBaseHelper::OnGetAwardByConfigAsync(ConfigGetAward::Renwu, id, what); }

// ClaimChest adds 1 to this record, so any value but 0 means that the chest was taken.
bool IsChestTaken() { return Mirror().GetFindOneEventData(OneEventId::kDailyTasks)->Extend != 0; }

// `openType_` says which of the three task lists is open. OpenTaskShowPanel redraws the header and
// rows of that list from the mirror, so a claim must change the mirror first and redraw
// afterwards. The red dots are worked out separately, by OpenRenWuPanelEvent, for all three lists.
class RenWuView : public BaseUIView<RenwuPanelView> {
 public:
  void OnShow() override {
    view.CloseBtn->SetListener([this] { Hide(); });
    // Set silently because the list is drawn below, after `openType_` has been reset; a listener
    // still bound from an earlier opening would draw it too soon.
    view.daily_Toggle->SetOnSilently(true);
    BindTab(view.renwu_Toggle, kMainLineTasks);
    BindTab(view.chengjiu_Toggle, kAchievementTasks);
    BindTab(view.daily_Toggle, kDailyTasks);
    openType_ = kDailyTasks;
    OpenRenWuPanelEvent();
    OpenTaskShowPanel();
    ShowRes();
  }

  void ShowRes() const { ShowWallet(view.GoldText, view.GemText, view.PieceText); }

 private:
  void BindTab(const Ref<Toggle>& tab, int taskType) {
    tab->SetListener([this, taskType](bool isOn) {
      if (!isOn) return;
      openType_ = taskType;
      OpenTaskShowPanel();
      // Only a change of tab goes back to the top. A claim redraws the rows as well, but leaves
      // the scroll position alone.
      view.TaskBookListParent->GetComponentInParent<ScrollView>()->ScrollToStart();
    });
  }

  // The red dots.
  void OpenRenWuPanelEvent() const {
    // A dot means that at least one task is finished and not yet claimed; open and claimed tasks
    // do not count.
    view.Dotter_tips->SetActive(CountIn(Tasks(kAchievementTasks), MissionState::Done) > 0);
    view.Common_tips->SetActive(CountIn(Tasks(kMainLineTasks), MissionState::Done) > 0);
    view.daily_tips->SetActive(CountIn(Tasks(kDailyTasks), MissionState::Done) > 0);
    Notify(UINotifEnum::UPDATE_MAIN_TIPS);
  }

  void OpenTaskShowPanel() {
    view.renwuLevel->SetActive(openType_ == kMainLineTasks);
    view.ChengJIuLevel->SetActive(openType_ == kAchievementTasks);
    view.DaliyLevel->SetActive(openType_ == kDailyTasks);
    const std::vector<MissionEntry> tasks = Tasks(openType_);
    // Counted before ShowRows adjusts its own copy of the list. That adjustment leaves claimed
    // tasks alone, so both agree on this number.
    const int claimed = CountIn(tasks, MissionState::Claimed);
    if (openType_ == kDailyTasks) ShowActivity(claimed * kPointsPerTask);
    if (openType_ == kMainLineTasks) ShowChapter(claimed);
    ShowRows(tasks);
  }

  void ShowActivity(int points) {
    const KeySet& header = *view.DaliyLevel;
    header.Get<Text>("wcText")->SetText(points);
    header.Get<Image>("DailyShow_Image")->SetFill(Fraction(points, kPointsForChest));
    // `mark` counts 1, 2, 3 along with the keys, which gives thresholds of 20, 40 and 60. With 50
    // points the first two nodes are shown and the third is not.
    for (int mark = 1; const char* key : {"jindu1", "jindu2", "jindu3"}) {
      header.Get<Node>(key)->SetActive(points >= mark++ * kPointsPerMark);
    }
    // One of the three nodes below is shown at a time: not enough points, ready to take, or taken.
    // The listener keeps the `isFull` of this drawing, and the next drawing binds a new one.
    const bool isFull = points >= kPointsForChest;
    header.Get<Node>("DaliyLevel_btn_bukelingqu")->SetActive(!isFull);
    header.Get<Node>("DaliyLevel_btn_lingqu_lingqu")->SetActive(isFull && !IsChestTaken());
    header.Get<Node>("yilingqu")->SetActive(isFull && IsChestTaken());
    header.Get<Button>("Daliy_WanCheng_Button")->SetListener([this, isFull] {
      if (isFull) ClaimChest();
    });
  }

  void ClaimChest() {
    // The button stays bound after the chest is taken, so a further tap ends here with a tip and
    // adds nothing to the records.
    if (IsChestTaken()) return ShowTipByKey("HaveReceiveAward");
    // Must come before the redraw, which asks IsChestTaken to choose the node to show.
    AddToRecord(OneEventId::kDailyTasks, 1);
    AddToRecord(OneEventId::kDailyCounter, 2);
    OpenTaskShowPanel();
    // The chest belongs to no single task, so the id is 0 and `kChest` alone tells what is
    // claimed.
    RequestReward(0, kChest);
    ShowAward(Config().GetConfiguration(kChestAwardRow)->Ids1);
  }

  void ShowChapter(int claimed) {
    const KeySet& header = *view.renwuLevel;
    const int chapter = Mirror().GetFindOneEventData(OneEventId::kMainLineTasks)->Extend;
    // A chapter without tasks means that the player is past the last one. With 5 tasks, 3 claimed
    // show `weidacheng` and 5 claimed show the button; a total of 0 shows `yilingqu`.
    const int total = Count(Config().GetFindNowTaskDataDict(kMainLineTasks, chapter));
    const Ref<Button> claim = header.Get<Button>("renwuLevel_WanCheng_Button");
    claim->SetActive(total > 0 && claimed >= total);
    header.Get<Node>("weidacheng")->SetActive(claimed < total);
    header.Get<Node>("yilingqu")->SetActive(total == 0);
    if (total == 0)
      return header.Get<Text>("renwuLevelName_Text")->SetText(Config().GetLanguageByKey("AllMissonWanCheng"));

    // Reached only when the chapter has tasks, so there is a first one. Its row also carries the
    // name and reward of the whole chapter.
    const Row<cfg::Mission> first = Config().FindLevelFirstTaskData(kMainLineTasks, chapter);
    header.Get<Text>("renwuLevelName_Text")->SetText(first->ChapterName);
    header.Get<Text>("RenWuWanCheng_Text")->SetText(fmt::format("{0}/{1}", claimed, total));
    header.Get<Image>("HeroExpShow_Image")->SetFill(Fraction(claimed, total));
    UIToolsHelper::ShowRewards(header.Get<Node>("TaskRewardListParent"), header.Get<Node>("rewardObj"),
                               first->ChapterReward);
    claim->SetListener([=, this] { claimed == total ? ClaimChapter(*first) : ShowTipByKey("LevelNotAccomplish"); });
  }

  void ClaimChapter(const cfg::Mission& first) {
    // Moves the record on to the next chapter, so the redraw below already shows that one. `first`
    // still belongs to the finished chapter and gives the id and reward for the claim.
    AddToRecord(OneEventId::kMainLineTasks, 1);
    Notify(UINotifEnum::UPDATE_MAIN_RES);
    OpenTaskShowPanel();
    RequestReward(first.MissionID, kChapter);
    ShowAward(first.ChapterReward);
  }

  // A daily task that counts the others comes last, and takes its progress from them.
  void ShowRows(std::vector<MissionEntry> tasks) {
    // Gives the range of tasks moved to the end; the others keep their order. On the other two
    // tabs the test is true for each task, so the range is empty and the loop below does nothing.
    const auto counting = std::ranges::stable_partition(tasks, [this](const MissionEntry& task) {
      return openType_ != kDailyTasks || Config().FindMissionData(task.id)->SubType != kOtherTasksDone;
    });
    // Finished tasks count whether claimed or not. With 3 claimed, 2 done and 1 open this is 5, so
    // a counting task with target 5 shows 5/5 and can be claimed, while one with target 6 stays
    // open.
    const auto done = std::ranges::count_if(tasks.begin(), counting.begin(),
                                            [](auto& task) { return task.state != MissionState::Open; });
    for (MissionEntry& task : counting) {
      task.progress = static_cast<int>(done);
      // A claimed task must stay claimed, or its reward would be offered again.
      if (task.state != MissionState::Claimed)
        task.state = done >= task.target ? MissionState::Done : MissionState::Open;
    }
    view.TaskBookListParent->DestroyChildren();
    for (const MissionEntry& task : tasks) ShowRow(*CloneActive(view.TaskItem, view.TaskBookListParent), task);
  }

  void ShowRow(const KeySet& row, const MissionEntry& task) {
    const Row<cfg::Mission> mission = Config().FindMissionData(task.id);
    UIToolsHelper::ShowRewards(row.Get<Node>("TaskRewardBookListParent"), row.Get<Node>("rewardObj"), mission->Reward);
    row.Get<Text>("TaskTips_Text")->SetText(mission->Name);
    row.Get<Text>("progressBarNum_Text")
        ->SetText(fmt::format("{0}/{1}", UIToolsHelper::GetLargeNumberOf(task.progress),
                              UIToolsHelper::GetLargeNumberOf(task.target)));
    row.Get<Image>("jinduimg")->SetFill(Fraction(task.progress, task.target));
    row.Get<Node>("HydGo")->SetActive(openType_ == kDailyTasks);
    row.Get<Node>("gotoGo")->SetActive(task.state == MissionState::Open);
    row.Get<Node>("lingquGo")->SetActive(task.state == MissionState::Done);
    row.Get<Node>("yilingqu")->SetActive(task.state == MissionState::Claimed);

    const Ref<Button> button = row.Get<Button>("GoToButton_Button");
    button->SetInteractable(task.state != MissionState::Claimed);
    // A finished task is claimed by the button. An open one closes this panel and then passes its
    // kind and `UseId` to the mirror. The task that counts the others leads nowhere while open, so
    // its button gets no listener, and a claimed task's button cannot be pressed.
    if (task.state == MissionState::Done) {
      button->SetListener([this, mission] { ClaimTask(*mission); });
    } else if (openType_ != kDailyTasks || mission->SubType != kOtherTasksDone) {
      button->SetListener([mission] {
        Notify(UINotifEnum::CLOSE_TASK_PANEL);
        Mirror().RefureCommonTaskTypeOneEvet(mission->SubType, mission->UseId);
      });
    }
  }

  void ClaimTask(const cfg::Mission& mission) {
    // Comes first because the dots, the points and the rows below are all read back from the
    // mirror. With the state changed, the redrawn row no longer offers the claim.
    Mirror().ChangTaskOneEvent(mission.MissionID, MissionState::Claimed);
    OpenRenWuPanelEvent();
    OpenTaskShowPanel();
    ShowAward(mission.Reward);
    Mirror().ShowPlayerLevelUPByAward(mission.Reward, 0);
    RequestReward(mission.MissionID, kTask);
    Notify(UINotifEnum::UPDATE_MAIN_RES);
  }

  int openType_ = kDailyTasks;
};

class RenWuViewModule : public BaseUIModule<RenWuView> {
 public:
  RenWuViewModule() : BaseUIModule("RenwuPanel", UICanvasType::UI) {
    OpensOn(UINotifEnum::OPEN_TASK_PANEL);
    ClosesOn(UINotifEnum::CLOSE_TASK_PANEL);
    // Refreshes only the wallet; the rows are redrawn by tabs and claims. ClaimTask and
    // ClaimChapter send this notification themselves.
    WhileShown(UINotifEnum::UPDATE_MAIN_RES, [this] { selfView.ShowRes(); });
  }
};
GW_MODULE(RenWuViewModule)

}  // namespace
}  // namespace gw
