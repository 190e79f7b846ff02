/*
 * Opens and closes the career panel on notifications, and hands the hero id over through
 * UpgradeCtrl, from which UpgradeBaseView reads it.
 */
#include "screens/heroes/career/UpgradeBaseView.h"
#include "screens/heroes/hero/HeroHolders.h"
#include "ui/BaseUIModule.h"

namespace gw {
namespace {

class UpgradeView : public BaseUIView<> {
 public:
  void OnShow() override { Logic<UpgradeBaseView>()->Show(); }
};

class UpgradeViewModule : public BaseUIModule<UpgradeView> {
 public:
  UpgradeViewModule() : BaseUIModule("UpgradePanel", UICanvasType::UI) {
    On(UINotifEnum::OPEN_UPGRADE_PANEL, [this](int heroId) {
      // Both fields must be set before InstanceOrReuse, because OnShow takes no id and its view
      // reads them straight away.
      UpgradeCtrl::Instance().CurPlayerHeroData = Mirror().GetPlayerHeroDataByID2(heroId);
      UpgradeCtrl::Instance().CurCreature = Config().GetCreature(heroId);
      InstanceOrReuse();
    });
    ClosesOn(UINotifEnum::CLOSE_UPGRADE_PANEL);
  }
};
GW_MODULE(UpgradeViewModule)

}  // namespace
}  // namespace gw
