/*
 * Fills or empties a skill cell; Show builds on ShowInSlot and adds the mark for a skill that the
 * selected hero carries.
 */
#include "ui/cells/HeroSkillItem.h"

#include "assets/AtlasController.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"
#include "player/HeroCtrl.h"

namespace gw {

GW_COMPONENT(HeroSkillItem)

void HeroSkillItem::Show(const cfg::Skills& skill, Action onTap) {
  ShowInSlot(skill, std::move(onTap));
  // Comes last because ShowInSlot clears the mark.
  SetSelectImgShow(std::ranges::count(HeroCtrl::selectHeroData->skills, skill.ID) > 0);
}

void HeroSkillItem::ShowInSlot(Row<cfg::Skills> skill, Action onTap) {
  const bool isFilled = static_cast<bool>(skill);
  for (const auto& part : {Img, BorderImg, BgImg}) part->SetActive(isFilled);
  SelectBtn->SetActive(isFilled);
  SetSelectImgShow(false);
  // The old sprites and listener stay in an empty slot, but their widgets are inactive until a
  // later skill replaces them.
  if (!isFilled) return;
  Img->SetSprite(AtlasController::GetSprite(AtlasType::SkillIcon, skill->Icon));
  BorderImg->SetSprite(AtlasController::GetSkilBorderSprite(skill->Quality));
  BgImg->SetSprite(AtlasController::GetSkilBgSprite(skill->Quality));
  SelectBtn->SetListener(std::move(onTap));
}

void HeroSkillItem::SetSelectImgShow(bool isShow) { SelectImg->SetActive(isShow); }

}  // namespace gw
