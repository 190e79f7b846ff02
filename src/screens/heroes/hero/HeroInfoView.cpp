/*
 * Draws the selected hero's summary, experience and first-visit hint, and leads to the skill view:
 * a tapped slot opens that view's details, and the options button swaps this tab for it.
 */
#include "engine/core/Numbers.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Registry.h"
#include "screens/heroes/hero/HeroParts.h"

namespace gw {

GW_COMPONENT(HeroInfoView)

void HeroInfoView::Draw() {
  Summary->Show(Hero(), [this](int slot) {
    MarkSlot(slot);
    HeroCtrl::HeroSkillView->ShowDetails(Hero().skills.at(slot), slot, nullptr);
  });
  ShowHeroExp(Hero(), *ExpTxt, *LvlProgressImg);
  // No slot has the index -1, so a redraw clears the mark that an earlier tap left.
  MarkSlot(-1);
  OptBtn->SetListener([this] {
    Hide();
    HeroCtrl::HeroSkillView->Show(true);
  });
  ShowTips();
}

// The hint shows once for each player.
void HeroInfoView::ShowTips() {
  const std::string key = fmt::format("HeroInfoView{}", Mirror().PlayerBaseData->userid);
  const bool isFirstView = Preferences::GetInt(key) == 0;
  FingerObj->SetActive(isFirstView);
  if (isFirstView) Preferences::SetInt(key, 1);
}

void HeroInfoView::MarkSlot(int slot) {
  for (int i = 0; i < Count(SkillSelectImgs); ++i) SkillSelectImgs[i]->SetActive(i == slot);
}

}  // namespace gw
