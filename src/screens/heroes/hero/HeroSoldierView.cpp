/*
 * Shows the soldier kind that is looked at beside the list of the hero's kinds, and changes the
 * hero's soldier. A tapped cell stores its id in selectSoldierId and redraws the whole view, which
 * builds the cells anew with their marks. A change waits for the server, is announced, and then
 * drops the stored choice.
 */
#include "config/HeroRules.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Registry.h"
#include "player/requests/PlayerHeroHelper.h"
#include "screens/heroes/hero/HeroParts.h"
#include "ui/Notices.h"
#include "ui/UITextHelp.h"

namespace gw {

GW_COMPONENT(HeroSoldierView)
GW_COMPONENT(HeroSoldierItem)

void HeroSoldierView::Draw() {
  if (selectSoldierId == 0) selectSoldierId = Hero().solderId;
  const cfg::Creature& selected = *Config().GetCreature(selectSoldierId);
  Soldier->ShowWithResearch(selected);
  // Soldier levels count from 1 and the images from 0, so level 3 lights image 2.
  for (int i = 0; i < Count(LvlImgObjList); ++i) LvlImgObjList[i]->SetActive(i == selected.SoldierLv - 1);
  TargetTxt->SetText(UITextHelp::GetTargetText(selected.AtkGoal));
  CostTxt->SetText(selected.Cost);

  const std::vector<int> unlocked = UnlockedSoldiers(Config(), Hero());
  const auto isUnlocked = [&](int id) { return std::ranges::count(unlocked, id) > 0; };
  std::vector<int> listed = ParseInts(HeroCtrl::selectHeroCreature->SoldierShow, ':');
  // Unlocked kinds move to the front and both groups keep their configured order: 11, 12, 13 with
  // only 13 unlocked becomes 13, 11, 12.
  std::ranges::stable_partition(listed, isUnlocked);
  SoldierList->DestroyChildren();
  for (const int id : listed) {
    const auto soldier = Config().GetCreature(id);
    if (soldier) CloneActive(SampleSoldier, SoldierList)->Show(this, *soldier, isUnlocked(id));
  }
}

Task<> HeroSoldierView::OptBtnClick(int soldierId) {
  if (!co_await PlayerHeroHelper::HeroChangeSoldierAsync(Hero().heroId, soldierId)) co_return;
  ShowTip("配置成功");
  Notify(UINotifEnum::HERO_CHANGE_SOLDIER);
  // Back to 0, so that the redraw takes the soldier from the hero again.
  selectSoldierId = 0;
  Show(true);
  HeroCtrl::HeroInfoView->Show(false);
}

void HeroSoldierItem::Show(Ref<HeroSoldierView> view, const cfg::Creature& soldier, bool isUnlocked) {
  const int id = soldier.ID;
  const bool isSelected = id == view->selectSoldierId, isCurrent = id == HeroCtrl::selectHeroData->solderId;
  Img->SetSprite(AtlasController::GetSprite(AtlasType::SoldierHeadIcon, soldier.Icon1));
  NameTxt->SetText(soldier.Name);
  CampImg->SetSprite(CampBadge(*HeroCtrl::selectHeroCreature));
  SelectImg->SetActive(isSelected);
  CurSelectImg->SetActive(isCurrent);
  GrayImg->SetActive(!isUnlocked);
  // A locked kind can be looked at but not chosen.
  OptBtn->SetActive(isSelected && isUnlocked && !isCurrent);
  OptBtn->SetListener([view, id] { view->OptBtnClick(id); });
  SelectBtn->SetListener([view, id] {
    view->selectSoldierId = id;
    view->Show(true);
  });
}

}  // namespace gw
