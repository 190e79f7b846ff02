/*
 * Runs the hall's main panel. The module turns notifications into calls on the view, some of them
 * straight to its MainLogicView, which owns the feature and offer buttons. When shown, the view
 * redraws the player's figures, advances the tutorial and the three buildings, binds its buttons
 * and sets the red dots. Finished buildings are recorded as step numbers in the kHallProgress
 * record, whose text the goals of MissionLeader read too. OnInit has to set mainLogicView before
 * anything is drawn.
 */
#include "screens/hall/main/MainView.h"

#include "app/Settings.h"
#include "app/SoundSystem.h"
#include "app/TimeHelper.h"
#include "assets/AtlasController.h"
#include "config/MailState.h"
#include "config/Tunables.h"
#include "engine/core/Numbers.h"
#include "engine/io/Application.h"
#include "net/ServerConfigUtil.h"
#include "player/NetworkPlayerManager.h"
#include "player/requests/PlayerMailHelper.h"
#include "proto/Mail.pb.h"
#include "screens/hall/main/MainLogicView.h"
#include "screens/hall/main/MissionLeader.h"
#include "ui/BaseUIModule.h"
#include "ui/UIToolsHelper.h"

namespace gw {
namespace {

constexpr int kFirstLevel = 11;
// The range from kFirstLevel to here is used by newPlayerGuideEvent to decide how long the finger
// stays.
constexpr int kLastLevelWithFinger = 16;
// The least TotalRenMinBi at which the button of the recharge rewards appears.
constexpr float kRechargeForRewards = 10;
// A construction waits this long, and its effect plays as long again.
constexpr float kConstructionSeconds = 1.5f;

// Opens the screen that belongs to a tutorial step. A step without a case does nothing, so a new
// step needs a line here before it can lead anywhere.
void newPlayerGuideSelectEvent(int step) {
  switch (step) {
    case 201: return Notify(UINotifEnum::OPEN_SHENYUAN_PANEL);
    case 301: return Notify(UINotifEnum::OPEN_JIUGUAN_PANEL);
    case 501: return Notify(UINotifEnum::OPEN_GUYONGBING_PANEL, 1);
    case 601: return Notify(UINotifEnum::OPEN_FORMATION_PANEL, 1);
  }
}

// Most handlers are registered with WhileShown, for they draw on a visible panel. The two
// registered with On at the end can fire before the panel was ever made, so they ask GetUIView()
// first.
class MainViewModule : public BaseUIModule<MainView> {
 public:
  MainViewModule() : BaseUIModule("MainPanel", UICanvasType::BG) {
    using N = UINotifEnum;
    On(N::OPEN_MAIN_PANEL, [this] {
      InstanceOrReuse();
      PlaySound("bgm_world_map", SoundLayer::BG);
    });
    ClosesOn(N::CLOSE_MAIN_PANEL);
    // Both this and REFRESH_FORMAT_PANEL lead to the full redraw, which includes the offers and
    // the goal.
    WhileShown(N::UPDATE_MAIN_RES, [this] { selfView.UpdateUIData(); });
    WhileShown(N::REFRESH_FORMAT_PANEL, [this] { selfView.UpdateUIData(); });
    WhileShown(N::UPDATE_MAIN_TIPS, [this] { selfView.UpdateTipsData(); });
    WhileShown(N::OPEN_MAIN_PLAYERGUIDE, newPlayerGuideSelectEvent);
    WhileShown(N::GET_HOOK_AWARD, [this] { selfView.mainLogicView->UpdateHook(); });
    WhileShown(N::UPDATE_LIMIT_GIFT_PANEL, [this] { selfView.mainLogicView->UpdateLimitGift(); });
    WhileShown(N::UPDATE_SUPPORT_GIFT_PANEL, [this] { selfView.mainLogicView->UpdateSupportGift(); });
    WhileShown(N::UPDATE_ORDER_PANEL, [this] { selfView.mainLogicView->UpdateOrder(); });
    // These two also act behind a battle, once the hall has been seen.
    On(N::UPDATE_MISSON_PANEL, [this] {
      if (GetUIView()) selfView.UpdateMissionLeader();
    });
    On(N::CHECK_SUPPORT_GIFT, [this] {
      if (GetUIView()) MainLogicView::CheckSupportGift();
    });
  }
};
GW_MODULE(MainViewModule)

bool HasUnreadMail() {
  return std::ranges::any_of(Mirror().playerMailList,
                             [](const auto& mail) { return MailState::IsUnread(mail->state); });
}

bool HasTaskToClaim() {
  // A single Done entry in one of the three lists is enough, and the search stops at the first
  // list that has one.
  return std::ranges::any_of(std::array{kMainLineTasks, kAchievementTasks, kDailyTasks}, [](int taskType) {
    const auto tasks = Mirror().MissionListStr(taskType, TaskKind::None, 0, true);
    return std::ranges::count(tasks, MissionState::Done, &MissionEntry::state) > 0;
  });
}

}  // namespace

void MainView::OnInit() {
  // Set first, because UpdateUIData, ShowPart and the module's handlers use it without a check.
  mainLogicView = Logic<MainLogicView>();
  Mirror().GetPlayerRechageList();
  ToShow();
}

void MainView::OnShow() {
  view.VersionText->SetText(Application::Version());
  Mirror().CheckPveData();
  UpdateUIData();
  newPlayerGuideEvent();
  BindButtons();
  view.RMBBtn->SetActive(Mirror().PlayerBaseData->TotalRenMinBi >= kRechargeForRewards);
  UpdateRatingPrompt();
  UpdateTipsData();
}

void MainView::BindButtons() {
  view.mailBtn->SetListener([] {
    // Asks for the list and opens the panel at once, without waiting for the mails to arrive.
    PlayerMailHelper::OnGetMailListAsync();
    Notify(UINotifEnum::OPEN_MAIL_PANEL, 1);
  });
  view.HeroBtn->SetListener([] { Notify(UINotifEnum::OPEN_JIUGUAN_PANEL); });
  view.storeBtn->SetListener([] { Notify(UINotifEnum::OPEN_SHOP_PANEL); });
  view.settingBtn->SetListener([] { Notify(UINotifEnum::OPEN_SET_PANEL); });
  view.SignBtn->SetListener([this] { ShowSign(); });
  view.missionLeaderBtn->SetListener([this] { showMissionLeader(); });
  view.RMBBtn->SetListener([this] { ShowRMBPart(); });
}

void MainView::UpdateRatingPrompt() {
  const PlayerBaseData& base = *Mirror().PlayerBaseData;
  // Closes a prompt that was left open when the hall was last shown.
  view.pingjiapart->SetActive(false);
  // The button needs both thresholds of the server's configuration, on pveMaxLevel and on the
  // login days, and the consent of showPJ().
  view.pingjiaBtn->SetActive(base.pveMaxLevel >= ServerConfigUtil::GetPJ1() &&
                             base.LoginDays >= ServerConfigUtil::GetPJ2() && Mirror().showPJ());
  view.pingjiaBtn->SetListener([this] { view.pingjiapart->SetActive(true); });
  view.ClosepingjiaButton->SetListener([this] { view.pingjiapart->SetActive(false); });
  view.GotopingjiaButton->SetListener([this] {
    view.pingjiapart->SetActive(false);
    Application::OpenUrl(Settings::Instance().storeUrl);
  });
}

void MainView::UpdateUIData() {
  mainLogicView->UpdateInfo();
  mainLogicView->RefreshFunc();
  const PlayerBaseData& base = *Mirror().PlayerBaseData;
  view.NameText->SetText(base.nickName);
  view.GoldText->SetText(UIToolsHelper::GetLargeNumberOf(base.money));
  view.GemText->SetText(base.crystal);
  view.PlayerLevel_Text->SetText(fmt::format("Lv.{}", base.PlayerLevel));
  // Without a row for this level the bar keeps its last fill, as there is no Exp to divide by.
  // With a row, 50 of 200 fills a quarter.
  if (const auto level = Config().GetPlayerExpByLv(base.PlayerLevel)) {
    view.playerexp_Image->SetFill(Fraction(base.PlayerExp, level->Exp));
  }
  // A portrait without a sprite leaves the picture that is already there.
  if (const Sprite head = AtlasController::GetPortraitSprite(base.portrait)) view.PlayerIcon->SetSprite(head);
  // Comes along with each data update because a goal can be reached by the very change that is
  // being drawn.
  UpdateMissionLeader();
}

void MainView::UpdateMissionLeader() {
  const auto goal = CurrentLeaderGoal();
  view.missionleadergo->SetActive(static_cast<bool>(goal));
  // The lines below dereference the goal, which is empty once the chain has ended.
  if (!goal) return;
  view.missionleader_Image_Text->SetText(goal->showTip);
  UIToolsHelper::SetOpenOneAndCloseOneObj(view.missionDoneObj, IsLeaderGoalReached(*goal), {view.missionNoDoneObj});
}

void MainView::UpdateTipsData() {
  view.MailBtn_tips->SetActive(HasUnreadMail());
  view.TaskBtn_tips->SetActive(HasTaskToClaim());
  // Also creates the sign-in record when the player has none, so it must have run before the sign
  // panel reads that record.
  UpdateSignEntry();
}

void MainView::newPlayerGuideEvent() {
  // A player without a name gets the first step and nothing else: the return skips the finger and
  // the buildings.
  if (Mirror().PlayerBaseData->nickName.empty()) return Notify(UINotifEnum::SHOW_PLAYERGUIDE_STEP, 1);
  const int level = Mirror().PlayerBaseData->pveMaxLevel;
  if (level == kFirstLevel) Notify(UINotifEnum::SHOW_PLAYERGUIDE_STEP, 2);
  // The finger is just ever hidden here. At level 11 the second step shows without it, from 12 to
  // 16 it stays as it is, and from 17 on it is gone.
  if (level <= kFirstLevel || level > kLastLevelWithFinger) view.fingerGo->SetActive(false);

  using namespace BuildingStep;
  using namespace Tunable;
  // The gates are the rows that MainLogicView uses for the matching buttons, also on pveMaxLevel,
  // so a building rises when its feature unlocks.
  UpdateBuilding(
      {kMercenaryCamp, kMercenaryCampGate, view.troopsBtn_lock, view.guyongbytittle, view.guyongbyJianZaoVfx});
  UpdateBuilding({kSmithy, kEquipmentGate, view.tiejiangpu_Lock, view.tiejiangputitle, view.tiejiangpuJianZaoVfx});
  UpdateBuilding({kTrainingGround, kSoldierResearchGate, view.XunlianChang_Lock, view.xunlianchangtitle,
                  view.xunlianchangJianZaoVfx});
}

// Leaves a building in one of three states. Before its gate opens it shows the lock, once its step
// is recorded it shows the title, and in between it keeps the lock while the construction runs.
void MainView::UpdateBuilding(const Building& building) {
  const auto showBuilt = [building](bool isBuilt) {
    UIToolsHelper::SetOpenOneAndCloseOneObj(building.title, isBuilt, {building.lock});
  };
  const bool isDue = Config().IsGateOpen(building.gate, Mirror().PlayerBaseData->pveMaxLevel);
  showBuilt(isDue && IsHallStepDone(building.step));
  if (!isDue || IsHallStepDone(building.step)) return;

  // Both callbacks run after this method has returned, and the argument is a temporary of the
  // caller. Capturing by value copies the whole Building, where a reference would dangle.
  const auto finish = [=] {
    updateoneevent(building.step);
    building.effect->SetActive(false);
    showBuilt(true);
  };
  const auto begin = [=] {
    building.effect->SetActive(true);
    TimeHelper::Invoke(finish, kConstructionSeconds);
  };
  // The lock stands alone for 1.5 seconds, then the effect plays for another 1.5, and at 3 seconds
  // the step is recorded and the title takes over.
  TimeHelper::Invoke(begin, kConstructionSeconds);
}

// A hall that is shown again during a construction starts it a second time.
void MainView::updateoneevent(int step) {
  // Keeps a step from being added twice when two constructions of the same building finish.
  if (IsHallStepDone(step)) return;
  const auto progress = Mirror().GetFindOneEventData(OneEventId::kHallProgress);
  // Appends to the text in the mirror, so "80|81" becomes "80|81|82" for the smithy.
  // IsHallStepDone sees the step at once, before the record is sent.
  progress->EventStr += fmt::format("|{}", step);
  Mirror().SingerUpDatePlayerOneEventServerDict({progress});
}

}  // namespace gw
