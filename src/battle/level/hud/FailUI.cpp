/*
 * Wires the defeat screen: restart fights again, while closing it or taking a shortcut leaves the
 * battle.
 */
#include "battle/level/hud/FailUI.h"

#include "battle/units/BattleLevel.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"
#include "ui/UIModuleSystem.h"

namespace gw {

GW_COMPONENT(FailUI)

void FailUI::Awake() {
  BattlePopup::Awake();
  btnRestart->SetListener([this] { RestartBattle(*this); });
  const auto leadTo = [this](Button& shortcut, std::string_view screen, std::any body = {}) {
    shortcut.SetListener([this, screen, body] {
      // Leaving raises the main panel and the mode's screen, so the shortcut's own screen is asked
      // for after them.
      LeaveBattle(*this);
      Notify(screen, body);
    });
  };
  leadTo(*btnHero, UINotifEnum::OPEN_JIUGUAN_PANEL);
  leadTo(*btnEquip, UINotifEnum::OPEN_EQUIP_PANEL);
  leadTo(*btnCall, UINotifEnum::OPEN_CALL_PANEL, CallType::Normal);
}

void FailUI::Show() {
  btnRestart->SetActive(BattleLevel::Instance().battleWanfa != BattleType::PVP);
  SetActive(true);
}

}  // namespace gw
