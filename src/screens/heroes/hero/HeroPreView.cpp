/*
 * Runs the preview panel: the open notification puts the chosen hero into HeroPreCtrl, and the
 * card draws itself from that shared state. An arrow refills the state for the neighbouring hero
 * and draws the card again, so SetModelData has to come before each Show.
 */
#include "engine/scene/Registry.h"
#include "screens/heroes/hero/HeroHolders.h"
#include "screens/heroes/hero/HeroWidgets.h"
#include "ui/BaseUIModule.h"

namespace gw {
namespace {

void SetModelData(int heroId) {
  HeroPreCtrl& preview = HeroPreCtrl::Instance();
  preview.selectHeroData = Mirror().GetPlayerHeroPreDataByID(heroId);
  preview.selectHeroCreature = Config().GetCreature(heroId);
  preview.playerHeroList = Mirror().GetPlayerAllHeroPreList();
  // Descending by quality, then by id: quality 5 with id 12 comes before quality 5 with id 10, and
  // both before quality 4 with id 30.
  std::ranges::sort(preview.playerHeroList, std::greater(), [](const HeroRecord& hero) {
    return std::pair(Config().GetCreature(hero->heroId)->Quality, hero->heroId);
  });
  UpgradeCtrl::Instance().SolderStyle = HeroChooser::Preview;
}

// A card of a hero that the player does not own yet.
class HeroPreBaseView final : public HeroShowcase {
 public:
  void Show() {
    const HeroPreCtrl& preview = HeroPreCtrl::Instance();
    const pb::PlayerHeroData& hero = *preview.selectHeroData;
    HeroPreInfoView->Show(hero);
    ShowBaseInfo(hero, *preview.selectHeroCreature);
    // The arrows keep a reference to this list, which works because it lives in the singleton and
    // not in this call.
    ShowControlBtn(preview.playerHeroList, hero.heroId, [this](int heroId) {
      SetModelData(heroId);
      Show();
    });
    ShowStarLevel(hero);
    UpgradeBtn->SetListener([id = preview.selectHeroCreature->ID] { Notify(UINotifEnum::OPEN_UPGRADE_PANEL, id); });
    PlayAudio(*preview.selectHeroCreature);
  }

  Ref<HeroSummary> HeroPreInfoView;
  GW_FIELDS_AFTER(HeroShowcase, HeroPreInfoView)
};
GW_COMPONENT(HeroPreBaseView)

class HeroPreView : public BaseUIView<> {
 public:
  void OnShow() override {
    const auto frame = Logic<HeroPreBaseView>();
    frame->CloseBtn->SetListener(this, [this] { Hide(); });
    frame->Show();
  }
};

class HeroPreViewModule : public BaseUIModule<HeroPreView> {
 public:
  HeroPreViewModule() : BaseUIModule("HeroPrePanel", UICanvasType::UI) {
    On(UINotifEnum::OPEN_HERO_PRE_PANEL, [this](int heroId) {
      Log::Info("打开英雄界面");
      // The hero must be in place before the view comes up, as OnShow draws from it.
      SetModelData(heroId);
      InstanceOrReuse();
    });
    ClosesOn(UINotifEnum::CLOSE_HERO_PRE_PANEL);
  }
};
GW_MODULE(HeroPreViewModule)

}  // namespace
}  // namespace gw
