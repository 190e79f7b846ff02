#pragma once

#include "engine/scene/Node.h"

namespace gw {

class Button;

// A screen over the battle, which stands still while it is shown.
class BattlePopup : public Component {
 public:
  Ref<Button> btnClose;
  GW_FIELDS(btnClose)

 protected:
  void Awake() override;
  void OnEnable() override;
  // Lets the battle go on.
  virtual void OnBtnCloseClick();
};

// These hide `screen`. The first returns to the hall and the mode's own screen.
void LeaveBattle(Component& screen);
// Returns to the hall and the mode's own screen.
void ReturnFromBattle();
void RestartBattle(Component& screen);

}  // namespace gw
