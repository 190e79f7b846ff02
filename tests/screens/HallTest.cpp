#include "tests/support/Play.h"

namespace gw {
namespace {

class HallGallery : public Play {};

TEST_F(HallGallery, HallAndItsPanels) {
  server.Prepare({});
  server.Edit([](server::Player& player) { player.base.totalRenMinBi = 30; });
  LogIn();
  StepSeconds(4);
  Picture("MainPanel");
  Tap("MainPanel/签到");
  Picture("MainPanel_SignIn");
  TapAt({0, -500});
  Picture("GetAwardPanel");
  Tap("GetAwardPanel/AwardList/rewardItem");
  Picture("PropDescPanel");
  Tap("PropDescPanel/CloseBtn");
  TapAt({0, -500});
  Tap("MainPanel/RMBBtn");
  Picture("MainPanel_TotalRecharge");
  Tap("RMBPart/CloseButton");
  Tap("MainPanel/missionLeaderBtn");
  Picture("MainPanel_MissionLeader");
  Tap("missionLeaderPart/CloseBtn");
  Open(UINotifEnum::OPEN_EQUIP_SHOW_DETAIL_BEFORE_GET, 20413);
  Picture("EquipDescPanel_Preview");
  Tap("EquipDescPanel/CloseBtn");
  Open(UINotifEnum::OPEN_LEVELUP_PANEL, LevelUpInfo{9, 11});
  Picture("LevelUpPanel");
  Tap("LevelUpPanel/close_Button");
  PressBack();
  Open(UINotifEnum::OPEN_TIPS_PANEL, "体力不足");
  Picture("CommonPanel");
}

}  // namespace
}  // namespace gw
