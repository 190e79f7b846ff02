/*
 * Ties the hero panel to its notifications. Opening selects the hero in HeroCtrl and then brings
 * up the view; later pushes of hero or item data redraw the parts concerned. An item push carries
 * no hint of its cause, so HeroCtrl::curOpt, which the level-up and rank-up code sets before a
 * request, tells which tab to redraw.
 */
#include "screens/heroes/hero/HeroBaseView.h"
#include "ui/BaseUIModule.h"

namespace gw {
namespace {

class HeroView : public BaseUIView<> {
 public:
  void OnInit() override {
    HeroCtrl::HeroBaseView->CloseBtn->SetListener(this, [this] {
      Hide();
      Notify(UINotifEnum::UPDATE_HEROINFO_PANEL);
    });
    ToShow();
  }

  void OnShow() override {
    HeroCtrl::HeroBaseView->Show(true);
    HeroShowcase::PlayAudio(*HeroCtrl::selectHeroCreature);
  }

  static void UpdateSubView() {
    // The same hero is selected again first, since the parts below draw from the selection.
    HeroBaseView::SetModelData(HeroCtrl::selectHeroData->heroId);
    if (HeroCtrl::curOpt == HeroOpt::Upgrade) {
      // False refreshes these parts without bringing up one that is hidden.
      HeroCtrl::HeroBaseView->Show(false);
      HeroCtrl::HeroUpgradeView->Show(false);
    }
    HeroCtrl::HeroBaseView->RefreshFight();
    HeroCtrl::HeroBaseView->ShowArrows();
  }

  // The items that a request used up may be pushed after its answer.
  static void UpdateItem() {
    switch (HeroCtrl::curOpt) {
      case HeroOpt::Lvlup: return HeroCtrl::HeroLvlupView->Show(false);
      case HeroOpt::Upgrade: return HeroCtrl::HeroUpgradeView->Show(false);
      case HeroOpt::Decompos: return HeroCtrl::HeroDecomposView->Show(false);
      case HeroOpt::Equip:
        HeroCtrl::HeroBaseView->RefreshFight();  // The workshop may have improved a worn piece.
        return HeroCtrl::HeroEquipView->Show(false);
      case HeroOpt::Break: return;
    }
  }
};

class HeroViewModule : public BaseUIModule<HeroView> {
 public:
  HeroViewModule() : BaseUIModule("HeroPanel", UICanvasType::UI) {
    On(UINotifEnum::OPEN_HERO_PANEL, [this](int heroId) {
      Log::Info("打开英雄界面");
      // The selection must come before the view, because OnShow reads selectHeroCreature at once.
      HeroBaseView::SetModelData(heroId);
      InstanceOrReuse();
    });
    ClosesOn(UINotifEnum::CLOSE_HERO_PANEL);
    // This handler and the others under WhileShown reach into the panel's parts, so they are tied
    // to the time it is shown.
    WhileShown(UINotifEnum::UPDATE_MAIN_RES, [] { HeroCtrl::HeroBaseView->ShowRes(); });
    On(UINotifEnum::OPEN_HERO_PLAYERGUIDE, [] {});
    WhileShown(UINotifEnum::HERO_DECOMPOSE_ITEM_CLICK,
               [](ItemRecord stack) { HeroCtrl::HeroDecomposView->OnItemClick(std::move(stack)); });
    WhileShown(UINotifEnum::UPDATE_PLAYER_HERO_DATA, &HeroView::UpdateSubView);
    WhileShown(UINotifEnum::UPDATE_PLAYER_ITEM_DATA, &HeroView::UpdateItem);
  }
};
GW_MODULE(HeroViewModule)

}  // namespace
}  // namespace gw
