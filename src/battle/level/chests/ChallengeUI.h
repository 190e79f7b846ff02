#pragma once

#include "battle/level/hud/BattlePopup.h"

namespace gw {

// Shows a chest's guards and rewards, and can take the camera there.
class ChallengeUI : public BattlePopup {
 public:
  // `monsterIdStr` is the guards, "id#count;id#count"; `ownedIdx` counts the chests from 0.
  void Show(const std::string& monsterIdStr, int ownedIdx);

  Ref<Button> btnCheck, btnNoChallenge;
  std::vector<Ref<Node>> guardCells, awardObjs;
  GW_FIELDS_AFTER(BattlePopup, btnCheck, btnNoChallenge, guardCells, awardObjs)

 private:
  void OnBtnCheck(int ownedIdx);
};

}  // namespace gw
