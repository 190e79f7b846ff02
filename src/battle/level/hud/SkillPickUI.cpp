#include "battle/level/hud/SkillPickUI.h"

#include "config/ConfigManager.h"
#include "engine/widgets/Widgets.h"

namespace gw {

void SkillPickUI::ShowItems(const SkillOffers& offers, bool isSoldier) {
  SetChoosing(false);
  for (const Ref<SkillLearnItem>& card : skillLearnItems) card->SetActive(false);
  int place = 0;
  for (const auto& [group, level] : offers) {
    const Row<cfg::Skills> skill = Config().GetSkillsByGroupIdAndLv(group, level);
    SkillLearnItem& card = *skillLearnItems.at(place);
    card.SetActive(true);
    card.SetShow(*skill, level, isSoldier, [this, place, skill] { Choose(place, *skill); });
    ++place;
  }
  noOfferTip->SetActive(offers.empty());
  animator->Play("SkillUpOpen");
}

void SkillPickUI::Choose(int card, const cfg::Skills& skill) {
  SetChoosing(true);
  animEventCallback->action = [this] { CheckLearnTimes(); };
  animator->Play(fmt::format("SkillUpSelect{}", card + 1));
  Learn(skill);
}

// Neither a second card nor the close button can be tapped while the chosen card is shown off.
void SkillPickUI::SetChoosing(bool isChoosing) { Box::Of(animator->GetNode()).ignoresInput = isChoosing; }

}  // namespace gw
