#pragma once

#include "battle/level/hud/BattlePopup.h"

namespace gw {

class FightSkillListItem;
class Toggle;

// The skills that each hero of the line-up has brought along, or has learned in this battle.
class SkillInfoUI : public BattlePopup {
 public:
  void Show();

  std::vector<Ref<FightSkillListItem>> fightSkillListItems;
  Ref<Toggle> togSelfSkill, togLearnSkill;
  GW_FIELDS_AFTER(BattlePopup, fightSkillListItems, togSelfSkill, togLearnSkill)

 private:
  void Awake() override;
  void SetSkillListShow();
};

}  // namespace gw
