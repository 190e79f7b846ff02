#include "battle/level/hud/BattlePopup.h"

#include "battle/level/MiGongManager.h"
#include "battle/level/MiGongUI.h"
#include "battle/level/hud/BattleMainUI.h"
#include "engine/widgets/Widgets.h"
#include "ui/Notices.h"

namespace gw {
namespace {

void OpenModeScreen(BattleType mode) {
  switch (mode) {
    case BattleType::Gold:
    case BattleType::Exp:
    case BattleType::Equip: return Notify(UINotifEnum::OPEN_COPY_PANEL);
    case BattleType::Endless: return Notify(UINotifEnum::OPEN_ENDLESS_TOWER_PANEL, FormationType::Pve);
    case BattleType::PVP: return Notify(UINotifEnum::OPEN_ARENA_PANEL);
    case BattleType::CirculateBoss: return Notify(UINotifEnum::OPEN_BOSS_PANEL);
    case BattleType::DailyEvent: return Notify(UINotifEnum::OPEN_HUODONG_PANEL);
    default: return Notify(UINotifEnum::OPEN_DUNGEONS_PANEL, 1);
  }
}

}  // namespace

void BattlePopup::Awake() { btnClose->SetListener(this, &BattlePopup::OnBtnCloseClick); }

void BattlePopup::OnEnable() { MiGongManager::Instance().OpenUIPanel(true, false); }

// One popup may lie over another, as when a hero's level and a soldier task fall in one frame.
void BattlePopup::OnBtnCloseClick() {
  SetActive(false);
  if (!GetNode().Parent()->GetComponentInChildren<BattlePopup>()) MiGongManager::Instance().OpenUIPanel(false, false);
}

void LeaveBattle(Component& screen) {
  screen.SetActive(false);
  ReturnFromBattle();
}

void ReturnFromBattle() {
  MiGongManager& level = MiGongManager::Instance();
  level.OpenBattleUI();
  level.OpenUIPanel(false, true);
  // The scene lives on for a few frames, in which nothing may be won, lost or reported.
  level.isGameOver = true;
  SwitchScene(kHallScene);
  Notify(UINotifEnum::OPEN_MAIN_PANEL);
  OpenModeScreen(level.battleWanfa);
}

void RestartBattle(Component& screen) {
  MiGongManager& level = MiGongManager::Instance();
  level.CloseBattleUI();
  level.SetPVETimeScale(static_cast<float>(level.GetPVEGameSpeed()), true);
  level.SetMapCanDrag(true);
  level.isGameOver = true;
  BattleHud().IsPause = false;
  screen.SetActive(false);
  SwitchScene(kBattleScene);
}

}  // namespace gw
