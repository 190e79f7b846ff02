/*
 * Lists the skills of the heroes in the line-up, one list item per hero, and refills the items on
 * opening and whenever a tab is switched on.
 */
#include "battle/level/hud/SkillInfoUI.h"

#include "battle/level/hud/FightSkillListItem.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"
#include "player/TempDataSave.h"

namespace gw {

GW_COMPONENT(SkillInfoUI)

void SkillInfoUI::Awake() {
  BattlePopup::Awake();
  for (const Ref<Toggle>& tab : {togSelfSkill, togLearnSkill}) {
    tab->SetListener([this](bool isOn) {
      if (isOn) SetSkillListShow();
    });
  }
}

void SkillInfoUI::Show() {
  SetActive(true);
  SetSkillListShow();
}

void SkillInfoUI::SetSkillListShow() {
  using enum FightSkillListItem::Kind;
  const FightLineUp& lineUp = TempDataSave::Instance().tmpFightHeroList;
  for (size_t i = 0; i < fightSkillListItems.size(); ++i) {
    // With three heroes and five items, items 0 to 2 are filled and the last two hidden.
    fightSkillListItems[i]->SetActive(i < lineUp.size());
    if (i < lineUp.size())
      fightSkillListItems[i]->ShowHeroSkillList(*lineUp[i], togLearnSkill->IsOn() ? Learned : Brought);
  }
}

}  // namespace gw
