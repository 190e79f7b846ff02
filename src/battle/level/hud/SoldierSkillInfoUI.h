#pragma once

#include "battle/level/hud/BattlePopup.h"

namespace gw {

class Text;

// The current soldier task, the last one's bonus and the skills that the soldiers have learned.
class SoldierSkillInfoUI : public BattlePopup {
 public:
  void Show();

  Ref<Node> skillRoot, noSkillTip;
  std::vector<Ref<Node>> fightSkillListItems;  // the bonus, then the skills
  Ref<Text> curSoldierTaskDesc;
  GW_FIELDS_AFTER(BattlePopup, skillRoot, noSkillTip, fightSkillListItems, curSoldierTaskDesc)
};

}  // namespace gw
