/*
 * Fills one skill card and calls onChosen when its toggle is switched on.
 */
#include "battle/level/hud/SkillLearnItem.h"

#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"
#include "ui/cells/HeroSkillItem.h"

namespace gw {

GW_COMPONENT(SkillLearnItem)

void SkillLearnItem::SetShow(const cfg::Skills& skill, int nextLevel, bool isSoldier, Action onChosen) {
  heroBg->SetActive(!isSoldier);
  soldierBg->SetActive(isSoldier);
  // Qualities outside 2 to 4 take the nearest frame: 1 gives card2, 5 gives card4.
  frame->SetSprite("Hud", fmt::format("card{}", std::clamp(skill.Quality, 2, 4)));
  quality3->SetActive(skill.Quality == 3);
  quality4->SetActive(skill.Quality == 4);
  icon->ShowInSlot(skill);
  skillName->SetText(skill.Name);
  skillDesc->SetText(skill.Detail);
  for (int i = 0; i < std::ssize(starObjs); ++i) {
    // For level 2 of 3, three star places show and two stars are lit.
    starObjs[i]->SetActive(i < nextLevel);
    starObjs[i]->Parent()->SetActive(i < skill.MaxLv);
  }
  // Reset silently while an earlier listener may still be attached, so reusing a card does not
  // trigger a choice.
  toggle->SetOnSilently(false);
  toggle->SetListener([onChosen](bool isOn) {
    if (isOn) onChosen();
  });
}

}  // namespace gw
