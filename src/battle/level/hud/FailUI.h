#pragma once

#include "battle/level/hud/BattlePopup.h"

namespace gw {

// The defeat screen, with shortcuts to where the player can grow stronger.
class FailUI : public BattlePopup {
 public:
  void Show();

  Ref<Button> btnRestart, btnHero, btnEquip, btnCall;
  GW_FIELDS_AFTER(BattlePopup, btnRestart, btnHero, btnEquip, btnCall)

 private:
  void Awake() override;
  void OnBtnCloseClick() override { LeaveBattle(*this); }
};

}  // namespace gw
