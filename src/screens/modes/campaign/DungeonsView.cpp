/*
 * Ties the campaign screen together, from the notifications that open, close and refresh it down
 * to its panels. The body of the opening notification goes into OpenStyle, which OnShow passes to
 * the base view. That view fills DungeonsCtrl before it draws a panel, because the panels reach
 * each other through it. While the screen is shown, other notifications redraw only the part they
 * concern.
 */
#include "app/TimeHelper.h"
#include "engine/scene/Registry.h"
#include "screens/modes/campaign/DungeonsCtrl.h"
#include "screens/modes/campaign/DungeonsMapView.h"
#include "screens/modes/campaign/DungeonsOptView.h"
#include "screens/modes/campaign/DungeonsTechView.h"
#include "screens/modes/campaign/DungeonsTowerView.h"
#include "screens/modes/campaign/MissionBaseView.h"
#include "screens/shop/limitgift/LimitGiftCtrl.h"
#include "ui/BaseUIModule.h"

namespace gw {
namespace {

// The bodies of OPEN_DUNGEONS_PANEL.
constexpr int kOpenMap = 1, kOpenResearch = 2;
constexpr float kGiftCheckDelay = 1;

// The energy gift is tried only when the check for the player-level gift returns false.
void CheckGiftsOnLeaving() {
  if (LimitGiftCtrl::CheckLimitGift(ShopItemType::LimitGiftPlayerLevel)) return;
  LimitGiftCtrl::CheckLimitGift(ShopItemType::LimitGiftEnergy);
}

// The campaign screen: the map, and the panels that open over it.
class DungeonsBaseView final : public Component {
 public:
  void Show(int openStyle) {
    DungeonsCtrl::DungeonsMapView = MapView;
    DungeonsCtrl::DungeonsOptView = OptView;
    DungeonsCtrl::DungeonsTechView = TechView;
    DungeonsCtrl::DungeonsTechOptView = TechOptView;
    DungeonsCtrl::DungeonsTowerView = TowerView;
    // A panel may still be open from the last time, so all of them are hidden before the map is
    // drawn.
    OptView->SetActive(false);
    TechView->SetActive(false);
    TechOptView->SetActive(false);
    TowerView->SetActive(false);
    MissionBar->MissionInfo->SetActive(false);
    for (const auto& button : {CloseBtn, CloseBtn1}) button->SetListener(this, &DungeonsBaseView::Close);

    // Research opens over the map, so both styles draw the map and the goal bar first. Any other
    // value draws neither.
    if (openStyle == kOpenMap || openStyle == kOpenResearch) {
      MapView->Show();
      MissionBar->Show();
    }
    if (openStyle == kOpenResearch) TechView->Show();
    Gift->Show(ShopItemType::LimitGiftPve);
    TimeHelper::Invoke({this, [] { LimitGiftCtrl::CheckLimitGift(ShopItemType::LimitGiftPve); }}, kGiftCheckDelay);
  }

  void ShowResources() {
    MapView->ShowRes();
    // RefreshEnergy reads the level that the panel was last given, so it is left out while the
    // panel is closed. Its next Show draws the amount anyway.
    if (OptView->GetNode().ActiveSelf()) OptView->RefreshEnergy();
  }

  Ref<DungeonsMapView> MapView;
  Ref<DungeonsOptView> OptView;
  Ref<DungeonsTechView> TechView;
  Ref<DungeonsTechOptView> TechOptView;
  Ref<DungeonsTowerView> TowerView;
  Ref<MissionBaseView> MissionBar;
  Ref<LimitGiftButton> Gift;
  Ref<Button> CloseBtn, CloseBtn1;
  GW_FIELDS(MapView, OptView, TechView, TechOptView, TowerView, MissionBar, Gift, CloseBtn, CloseBtn1)

 private:
  // Both close buttons lead here. The gift check runs after the delay, when the screen is already
  // hidden.
  void Close() {
    SetActive(false);
    TimeHelper::Invoke({this, CheckGiftsOnLeaving}, kGiftCheckDelay);
  }
};
GW_COMPONENT(DungeonsBaseView)

class DungeonsView : public BaseUIView<> {
 public:
  void OnShow() override { Logic<DungeonsBaseView>()->Show(OpenStyle); }
  void UpdateView() { Logic<DungeonsBaseView>()->ShowResources(); }
  void UpdateFormat() { Logic<DungeonsMapView>()->ShowFormationTips(); }
  void UpdateMissionLeader() { Logic<MissionBaseView>()->UpdateMissionLeader(); }

  // The module hands this field to OpensOn, and OnShow reads it.
  int OpenStyle = kOpenMap;
};

class DungeonsViewModule : public BaseUIModule<DungeonsView> {
 public:
  // Every opening redraws all of the screen, so a closed one has nothing to keep up with.
  DungeonsViewModule() : BaseUIModule("DungeonsPanel", UICanvasType::UI) {
    OpensOn(UINotifEnum::OPEN_DUNGEONS_PANEL, selfView.OpenStyle);
    ClosesOn(UINotifEnum::CLOSE_DUNGEONS_PANEL);
    // A change in the main resources redraws the goal bar too, while a change in items redraws
    // only the amounts.
    WhileShown(UINotifEnum::UPDATE_MAIN_RES, [this] {
      selfView.UpdateView();
      selfView.UpdateMissionLeader();
    });
    WhileShown(UINotifEnum::UPDATE_PLAYER_ITEM_DATA, [this] { selfView.UpdateView(); });
    WhileShown(UINotifEnum::REFRESH_FORMAT_PANEL, [this] { selfView.UpdateFormat(); });
    WhileShown(UINotifEnum::UPDATE_MISSON_PANEL, [this] { selfView.UpdateMissionLeader(); });
  }
};
GW_MODULE(DungeonsViewModule)

}  // namespace
}  // namespace gw
