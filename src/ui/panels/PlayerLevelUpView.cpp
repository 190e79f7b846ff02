/*
 * Fills the level-up panel from two sources: portrait and name come from the player's data, both
 * levels from Upinfo. Upinfo has to be set before OnShow runs, which copies it into the texts
 * once.
 */
#include "assets/AtlasController.h"
#include "engine/widgets/Widgets.h"
#include "player/NetworkPlayerManager.h"
#include "ui/BaseUIModule.h"

namespace gw {
namespace {

struct LevelUpPanelView {
  Ref<Button> close_Button;
  Ref<Image> playerPortraitImg;
  Ref<Text> PlayerName_Text, oldlevel_level, newlevel_Text, addlevel_Text;
  Ref<Text> teamLvlTxt1, teamLvlTxt2, energyTxt1, energyTxt2;  // Before and after.
  GW_FIELDS(close_Button, playerPortraitImg, PlayerName_Text, oldlevel_level, newlevel_Text, addlevel_Text, teamLvlTxt1,
            teamLvlTxt2, energyTxt1, energyTxt2)
};

// Celebrates a new account level.
class PlayerLevelUpView : public BaseUIView<LevelUpPanelView> {
 public:
  void OnShow() override {
    // PlayerBaseData has to be loaded by now, as portrait and name are read straight from it.
    view.playerPortraitImg->SetSprite(AtlasController::GetPortraitSprite(Mirror().PlayerBaseData->portrait));
    view.PlayerName_Text->SetText(Mirror().PlayerBaseData->nickName);
    // A rise over several levels shows as one: from 9 to 12 gives "+3".
    view.addlevel_Text->SetText(fmt::format("+{}", Upinfo.newlevel - Upinfo.oldlevel));
    view.oldlevel_level->SetText(Upinfo.oldlevel);
    view.teamLvlTxt1->SetText(Upinfo.oldlevel);
    view.newlevel_Text->SetText(Upinfo.newlevel);
    view.teamLvlTxt2->SetText(Upinfo.newlevel);
    // Both limits are worked out from the levels in Upinfo, so the old one does not depend on the
    // level that the player has now.
    view.energyTxt1->SetText(NetworkPlayerManager::GetPlayerMaxEnergy(Upinfo.oldlevel));
    view.energyTxt2->SetText(NetworkPlayerManager::GetPlayerMaxEnergy(Upinfo.newlevel));
    view.close_Button->SetListener([this] { Hide(); });
  }

  LevelUpInfo Upinfo;
};

class PlayerLevelUpModule : public BaseUIModule<PlayerLevelUpView> {
 public:
  PlayerLevelUpModule() : BaseUIModule("LevelUpPanel", UICanvasType::Top) {
    OpensOn(UINotifEnum::OPEN_LEVELUP_PANEL, selfView.Upinfo);
    ClosesOn(UINotifEnum::CLOSE_LEVELUP_PANEL);
  }
};
GW_MODULE(PlayerLevelUpModule)

}  // namespace
}  // namespace gw
