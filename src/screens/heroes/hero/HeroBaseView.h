#pragma once

#include "screens/heroes/hero/HeroEquipView.h"
#include "screens/heroes/hero/HeroParts.h"

namespace gw {

// The frame of the hero screen: the hero, the tabs and the buttons that open the popups.
class HeroBaseView final : public HeroShowcase {
 public:
  // Chooses the hero, and sorts the list anew.
  static void SetModelData(int heroId);
  static void OpenCareerTree();

  // `init` closes every popup and goes to the tab that the opener asked for.
  void Show(bool init);
  void RefreshFight() { ShowPower(HeroCtrl::selectHeroData->heroId); }
  // After the list was sorted anew: a level change can move the hero in it.
  void ShowArrows();
  void ShowBreakInfo();
  void ShowRes();

  Ref<Toggle> InfoTog, UpgradeTog, EquipTog, SoldierTog;
  Ref<Button> BreakBtn, LvlupBtn, DecomposBtn;
  Ref<Text> BreakNumTxt, GoldTxt, GemTxt, PieceTxt;
  Ref<Node> HideRoot;
  GW_FIELDS_AFTER(HeroShowcase, InfoTog, UpgradeTog, EquipTog, SoldierTog, BreakBtn, LvlupBtn, DecomposBtn, BreakNumTxt,
                  GoldTxt, GemTxt, PieceTxt, HideRoot)

 private:
  void Awake() override;
  void BindTabs();
  void OpenFirstTab();
  void ShowCurrentTab();
};

}  // namespace gw
