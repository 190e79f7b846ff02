/*
 * Moves skills in and out of the hero's slots. Draw fills the slot cells and the list of usable
 * skills, and a tap on either opens ShowDetails, whose buttons lead to Load or straight to
 * ChangeSkill. ChangeSkill waits for the server and redraws only after a success.
 */
#include "config/HeroRules.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Registry.h"
#include "player/requests/PlayerHeroHelper.h"
#include "screens/heroes/hero/HeroParts.h"
#include "ui/Notices.h"

namespace gw {

GW_COMPONENT(HeroSkillView)

void HeroSkillView::Draw() {
  // The frame may stand on a list cell that is destroyed below, so it is hidden first.
  HideDetails();
  HeroCtrl::selectHeroData = Mirror().GetPlayerHeroDataByID(Hero().heroId);
  for (int slot = 0; slot < Count(Slots); ++slot) {
    const auto skill = SkillInSlot(Hero(), slot);
    Slots[slot]->ShowInSlot(skill, [=, this] { ShowDetails(skill->ID, slot, Slots[slot]); });
  }
  SkillList->DestroyChildren();
  for (const int id : UsableSkills(Config(), Hero())) {
    const auto skill = Config().GetSkill(id);
    if (!skill) continue;
    const Ref<HeroSkillItem> cell = CloneActive(SampleSkill, SkillList);
    cell->Show(*skill, [=, this] { ShowDetails(id, std::nullopt, cell); });
  }
  for (const auto& back : {ConfirmBtn, CloseBtn}) {
    back->SetListener([this] {
      HeroCtrl::HeroInfoView->Show(true);
      Hide();
    });
  }
}

void HeroSkillView::Hide() {
  SetActive(false);
  HideDetails();
}

void HeroSkillView::HideDetails() {
  SkillDetailsObj->SetActive(false);
  CurSelectObj->SetActive(false);
}

void HeroSkillView::ShowDetails(int skillId, std::optional<int> index, Ref<HeroSkillItem> cell) {
  SkillDetailsObj->SetActive(true);
  Details->Show(*Config().GetSkill(skillId), [=, this] { ShowDetails(skillId, std::nullopt, Details->skillDetail); });
  // With a cell, just one of the two buttons shows: load for a skill without a slot, unload for
  // one that sits in a slot.
  LoadBtn->SetActive(cell && !index);
  UnLoadBtn->SetActive(cell && index);
  CurSelectObj->SetActive(static_cast<bool>(cell));
  if (cell) CurSelectObj->SetPosition(Box::Of(cell->GetNode()).WorldPosition());
  LoadBtn->SetListener([=, this] { Load(skillId); });
  // Unloading is a change to skill 0. The button shows only when there is an index, so value() has
  // one to return.
  UnLoadBtn->SetListener([=, this] { ChangeSkill(0, index.value()); });
  CloseDetailsBtn->SetListener([this] { HideDetails(); });
}

// This can be reached from the info tab while the view is not drawn, so the slots come from the hero.
void HeroSkillView::Load(int skillId) {
  // The first empty slot is taken: with skills in slots 0 and 2, the loop stops at 1.
  int slot = 0;
  while (slot < kHeroSkillSlots && SkillInSlot(Hero(), slot)) ++slot;
  if (slot == kHeroSkillSlots) return ShowTip("没有空位");
  if (std::ranges::count(Hero().skills, skillId) > 0) return ShowTip("已经配置");
  ChangeSkill(skillId, slot);
}

Task<> HeroSkillView::ChangeSkill(int skillId, int slot) {
  if (!co_await PlayerHeroHelper::HeroChangeSkillAsync(Hero().heroId, skillId, slot)) co_return;
  ShowTip("配置成功");
  // True, because a load that began on the info tab may find this view inactive.
  Show(true);
  HeroCtrl::HeroInfoView->Show(false);
  HeroCtrl::HeroInfoView->Hide();  // The frame may have brought it back meanwhile.
}

}  // namespace gw
