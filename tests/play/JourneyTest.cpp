/*
 * Follows one new account by taps through the guided start, five victories, a sweep, the sign-in
 * and the idle reward, then restarts the client and compares what was kept. It is a single long
 * test because each stage builds on the progress of the one before, so its steps cannot be
 * reordered freely.
 */
#include "config/OneEventId.h"
#include "engine/widgets/Box.h"
#include "tests/play/AutoPlayer.h"
#include "ui/guide/GuideCtrl.h"

namespace gw {
namespace {

// A new player's first hour, by taps alone.
class Journey : public AutoPlayer {
 protected:
  // Throws on a loss because a fatal assertion in a helper would only leave the helper, and the
  // journey would go on from the wrong screen.
  void WinAndReturnToTheMap() {
    if (!PlayToTheEnd()) throw std::runtime_error(fmt::format("Level {} was lost.", Own().pveMaxLevel));
    DismissPopups();
    Tap("WinUI/btnClose");
    WaitForScene();
    DismissPopups();
  }

  void TapLevel(int n) { Tap(fmt::format("DungeonsPanel/Level{}/SelectBtn", n)); }
  static const PlayerBaseData& Own() { return *Mirror().PlayerBaseData; }
};

TEST_F(Journey, FromANewAccountToTheFifthVictoryAndBack) {
  EnterHall({.kind = Kind::New});
  while (GuideCtrl::ClientStep() < GuideStep::LineUpButton) FollowFinger();
  WinAndReturnToTheMap();

  for (const char* target : {"Map/FormatBtn", "HeroList/SelectBtn[1]", "FormatPanel/ConfirmBtn"}) {
    StepSeconds(1);
    Tap(target);
  }
  for (int level = 2; level <= 5; ++level) {
    TapLevel(level);
    // The finger over the fight button leaves the energy cost readable.
    ASSERT_TRUE(StepUntil([this] { return IsShown("Finger"); }, 5));
    StepSeconds(0.3f);
    const Rect finger = Box::Of(*NodeAt("Finger")).WorldRect();
    const Rect cost = Box::Of(*AllShown("OptView/EnergyTxtList").at(0)).WorldRect();
    // The rectangles are apart if one lies wholly beyond the other on either axis; edges that just
    // touch, such as 100 and 100, pass.
    EXPECT_TRUE(finger.min.y >= cost.max.y || cost.min.y >= finger.max.y || finger.min.x >= cost.max.x ||
                cost.min.x >= finger.max.x)
        << "level " << level;
    if (level == 2) Picture("DungeonsPanel_LevelWithFinger");
    Tap("OptView/FightBtn1");
    // A panel still open means the fight was refused, and the tip tells why.
    ASSERT_FALSE(IsShown("DungeonsPanel")) << "level " << level << ": " << LastTip();
    WaitForScene();
    WinAndReturnToTheMap();
  }
  EXPECT_EQ(GuideCtrl::ClientStep(), 20);

  // Copied as a number, since Own() refers to the live record that the sweep changes.
  const int energy = Own().energy;
  TapLevel(2);
  Tap("OptView/SweepBtn");
  EXPECT_NE(Own().energy, energy);
  DismissPopups();
  Tap("OptView/CloseBtn");
  Tap("Map/CloseBtn");
  DismissPopups();

  Tap("MainPanel/签到");
  TapAt({0, -500});
  DismissPopups();

  PassTime(3600);
  DismissPopups();
  const int goldBeforeIdleReward = Own().money;
  Tap("MainPanel/HookBtn");
  Tap("HookPanel/GetBtn");
  EXPECT_GT(Own().money, goldBeforeIdleReward);

  // The tuple holds copies, so the values taken before the restart can still be compared once the
  // client has been replaced.
  const auto progress = [] {
    return std::tuple(Own().pveMaxLevel, Own().PlayerLevel, Own().money, Own().crystal, GuideCtrl::ClientStep(),
                      Mirror().GetPlayerFormationDataByType(FormationType::Pve),
                      Mirror().GetFindOneEventData(OneEventId::kCampaignStars)->EventStr,
                      Mirror().GetFindOneEventData(OneEventId::kSignIn)->EventStr);
  };
  const auto before = progress();
  Relaunch();
  LogIn({.kind = Kind::New});
  EXPECT_EQ(progress(), before);
  EXPECT_EQ(Own().pveMaxLevel, 16);
  EXPECT_EQ(Mirror().GetPlayerFormationDataByType(FormationType::Pve).size(), 2u);
  EXPECT_FALSE(IsShown("SignBtn_tips"));
}

}  // namespace
}  // namespace gw
