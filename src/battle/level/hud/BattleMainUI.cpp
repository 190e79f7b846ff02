/*
 * Connects the battle's buttons, gold display, hero cards and chest rows to the level. Awake sets
 * the listeners, and Start takes over the stored speed and shows the controls that the player has
 * reached. The HUD keeps little itself: gold, line-up and chest states live in TempDataSave, and
 * the running time scale in MiGongManager, so the methods here change those and redraw. Speed and
 * pause are separate, and ApplySpeed brings the chosen speed into effect.
 */
#include "battle/level/hud/BattleMainUI.h"

#include "app/TimeHelper.h"
#include "battle/level/MiGongManager.h"
#include "battle/level/MiGongUI.h"
#include "battle/level/chests/PveChallengeItem.h"
#include "battle/level/hud/HeroOptUIItem.h"
#include "battle/level/hud/MenuUI.h"
#include "battle/level/hud/SkillInfoUI.h"
#include "battle/level/hud/SoldierSkillInfoUI.h"
#include "battle/level/hud/SoldierSkillUpUI.h"
#include "config/ConfigManager.h"
#include "config/SplitUtil.h"
#include "engine/core/Strings.h"
#include "engine/render/TouchCamera.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widgets.h"
#include "player/NetworkPlayerManager.h"
#include "player/TempDataSave.h"
#include "ui/UIModuleSystem.h"
#include "ui/guide/GuideCtrl.h"

namespace gw {
namespace {

constexpr float kRevealSeconds = 0.9f;
constexpr float kGoldTipSeconds = 0.8f;

}  // namespace

GW_COMPONENT(BattleMainUI)

void BattleMainUI::Awake() {
  btnSetting->SetListener([] { MiGongUI::Instance()->MenuUI->Show(); });
  btnSpeed->SetListener(this, &BattleMainUI::OnBtnSpeedClick);
  btnPause->SetListener(this, &BattleMainUI::OnBtnPauseClick);
  btnHeroSkillInfo->SetListener([] { MiGongUI::Instance()->SkillInfoUI->Show(); });
  btnSoliderSkillInfo->SetListener([] { MiGongUI::Instance()->SoldierSkillInfoUI->Show(); });
  TempDataSave::Instance().onSoldierTaskChecked.Add(this, [this](bool isDone) {
    // The text is renewed on each check of the task, while the upgrade popup comes up only when
    // the task is done.
    lbSoliderSkillDesc->SetText(TempDataSave::Instance().curSoldierTaskShortDesc);
    if (isDone) MiGongUI::Instance()->SoldierSkillUpUI->SetShow();
  });
  UIModuleSystem::Instance().RegisterEvent(UINotifEnum::UPDATE_GUIDE_DATA, this,
                                           [this](const UINotification& step) { CheckGuide(step.GetParms<int>()); });
  // The guide gets the first card's node to work with, so at least one card must be set, or at()
  // throws.
  GuideCtrl::Instance().firstHeroButton = &heroOptUIItems.at(0)->heroBg->GetNode();
}

void BattleMainUI::Start() {
  curGameSpeed = MiGongManager::Instance().GetPVEGameSpeed();
  ShowSpeedAndPause();
  ShowWhatIsUnlocked();
}

// The tutorial brings the controls in one by one; a restarted level keeps those that it has already reached.
void BattleMainUI::ShowWhatIsUnlocked() {
  const bool isArena = TempDataSave::Instance().isInPvp;
  const bool isPastTutorial = Mirror().PlayerBaseData->pveMaxLevel > GuideCtrl::kTutorialLevel || !GuideCtrl::IsOn();
  // Within the tutorial, a player who has reached CallHero gets the hero bar but not yet the
  // settings. In the arena it is the reverse: the settings show, and the hero bar stays hidden.
  const bool knowsHeroes = isPastTutorial || GuideCtrl::ClientStep() >= GuideStep::CallHero;
  btnSetting->SetActive(isPastTutorial || isArena);
  herosRoot->SetActive(knowsHeroes && !isArena);
  buttomBtnsRoot->SetActive(knowsHeroes || isArena);
  btnHeroSkillInfo->SetActive(!isArena);
  btnSoliderSkillInfo->SetActive(!isArena);
  sliderMineral->SetActive(!isArena);
}

// Whatever walks along the lower edge of the field can be brought up above the hero cards.
void BattleMainUI::LetTheMapPanClearOfTheHeroBar() const {
  const float barTop = Box::Of(*herosRoot).LaidWorldRect().max.y;
  // The camera takes the height in screen units. A bar whose top lies below the screen would give
  // a negative value, so it is raised to 0, and a hidden bar covers nothing.
  MiGongManager::Instance().mobileTouchCamera->coveredBelow =
      herosRoot->ActiveInHierarchy() ? std::max(Canvas::ToScreen({0, barTop}).y, 0.f) : 0;
}

void BattleMainUI::CheckGuide(int step) {
  const auto revealHeroBar = [this] {
    herosRoot->SetActive(true);
    buttomBtnsRoot->SetActive(true);
  };
  const auto revealSlot = [] { MiGongManager::Instance().ShowTutorialSlot(true); };
  // The parts appear 0.9 seconds after the step is reported and not at once. Other steps change
  // nothing here.
  if (step == GuideStep::CallHero) TimeHelper::Invoke({this, revealHeroBar}, kRevealSeconds);
  if (step == GuideStep::CallSoldier) TimeHelper::Invoke({this, revealSlot}, kRevealSeconds);
}

void BattleMainUI::OnBtnSpeedClick() {
  curGameSpeed = curGameSpeed == 1 ? 2 : 1;
  ShowSpeedAndPause();
  // During a pause the new speed is only noted and shown, since applying it would set the time
  // running again. The next tap on pause applies it.
  if (!IsPause) ApplySpeed();
}

void BattleMainUI::OnBtnPauseClick() {
  IsPause = !IsPause;
  ShowSpeedAndPause();
  // Pausing sets the time scale to 0 but leaves curGameSpeed alone, so that resuming can return to
  // x2.
  IsPause ? MiGongManager::Instance().SetPVETimeScale(0, true) : ApplySpeed();
}

void BattleMainUI::ShowSpeedAndPause() {
  speedText->SetText(fmt::format("x{}", curGameSpeed));
  pauseObj->SetActive(IsPause);
  noPauseObj->SetActive(!IsPause);
}

void BattleMainUI::ApplySpeed() const {
  MiGongManager::Instance().SetPVETimeScale(static_cast<float>(curGameSpeed), true);
  // The speed is stored as well, and Start reads it back the next time the HUD is created.
  MiGongManager::Instance().SetPVEGameSpeed(curGameSpeed);
}

void BattleMainUI::ChangeMineralNum(int num, bool isEarlierSpawnMonster) {
  // This is a reference into TempDataSave, so the assignment below changes the stock itself and
  // not a copy.
  int& gold = TempDataSave::Instance().startMineralNum;
  const int cap = Config().FightBaseDic->Star;
  // With a cap of 100, a stock of 90 and a gain of 30 end at 100, and a cost of 120 ends at 0.
  // Callers who must not overspend have to compare the stock first.
  gold = std::clamp(gold + num, 0, cap);
  mineralNum->SetText(gold);
  sliderMineral->SetFill(static_cast<float>(gold) / static_cast<float>(cap));
  if (num <= 0 || !isEarlierSpawnMonster) return;

  const Ref<Node> tip = mineralAddTip->Clone({mineralAddTip->Parent()});
  tip->Find<Text>("mineralAdd")->SetText(fmt::format("+{}", num));
  tip->SetActive(true);
  tip->DestroyAfter(kGoldTipSeconds);
}

void BattleMainUI::SetStartMineralNum(int startNum) {
  TempDataSave::Instance().startMineralNum = startNum;
  // Adding 0 brings the new stock within its limits and redraws it, without a tip.
  ChangeMineralNum(0);
}

void BattleMainUI::ShowChallengeMonster() {
  // All rows are hidden first, so a level without chests leaves none on show.
  for (const Ref<PveChallengeItem>& row : pveChallengeItems) row->SetActive(false);
  const Row<cfg::Migong> level = BattleLevel::Instance().migong;
  if (SplitUtil::IsNone(level->ChallengePos)) return;

  const std::vector<std::string> positions = Split(level->ChallengePos, '|');
  std::vector<FightChallengeSate>& states = TempDataSave::Instance().challengeCallList;
  // The states are set up only once. Later calls, such as the one after a chest's guards have
  // died, must keep what is already marked as killed.
  if (states.empty()) states.assign(positions.size(), FightChallengeSate::Call);
  for (size_t i = 0; i < positions.size(); ++i) {
    const std::vector<std::string> fields = Split(positions[i], ':');
    pveChallengeItems.at(i)->SetActive(true);
    // From "2:101#3;102#1" the row gets the guards "101#3;102#1" and the chest index 2, counted
    // from 1.
    pveChallengeItems[i]->Show(fields.at(1), ParseInt(fields.at(0)), level->ChaptersLv);
  }
}

void BattleMainUI::InitHeroShow(bool isNeedSelfData) {
  const FightLineUp& lineUp = TempDataSave::Instance().tmpFightHeroList;
  // Cards beyond the line-up are hidden. The line-up must not be longer than the row of cards, or
  // at() below throws.
  for (size_t i = 0; i < heroOptUIItems.size(); ++i) heroOptUIItems[i]->SetActive(i < lineUp.size());
  for (size_t i = 0; i < lineUp.size(); ++i) {
    HeroOptUIItem& slot = *heroOptUIItems.at(i);
    // A redraw with the player's own data keeps the state each card is in, so a hero already
    // called isn't offered again.
    slot.Show(lineUp[i], isNeedSelfData ? slot.heroBattleState : HeroBattleState::WaitActivate);
  }
}

void BattleMainUI::RefreshSetHeroMax() {
  for (const Ref<HeroOptUIItem>& slot : heroOptUIItems) {
    // Cards that no hero has filled carry no fight data and are passed over, here and in the two
    // methods below.
    if (slot->fightHeroData) slot->RefreshSetHeroMax();
  }
}

void BattleMainUI::SoldierJiaDie() {
  for (const Ref<HeroOptUIItem>& slot : heroOptUIItems) {
    if (slot->fightHeroData) slot->SoldierJiaDie();
  }
}

Ref<HeroOptUIItem> BattleMainUI::FindOptUIItem(int heroId) const {
  for (const Ref<HeroOptUIItem>& slot : heroOptUIItems) {
    if (slot->fightHeroData && slot->fightHeroData->heroId == heroId) return slot;
  }
  return {};
}

}  // namespace gw
