/*
 * Plays the tutorial level as a user would, tapping where the guide's finger points, and then
 * compares the screen with the account stored on the server. The tests share the AutoPlayer
 * fixture, whose helpers step the game, follow the finger and fight to the end. EnterHall comes
 * first, as it sets up the account that the rest plays on.
 */
#include "battle/level/MiGongManager.h"
#include "battle/level/hud/BattleMainUI.h"
#include "config/Award.h"
#include "config/OneEventId.h"
#include "engine/core/Strings.h"
#include "player/TempDataSave.h"
#include "tests/play/AutoPlayer.h"
#include "ui/guide/GuideCtrl.h"

namespace gw {
namespace {

using Tutorial = AutoPlayer;

TEST_F(Tutorial, ANewAccountFollowsTheFingerWinsAndIsRewardedGallery) {
  EnterHall({.kind = Kind::New});
  // Edit serves for reading here: it hands over the stored player, and the stock is copied out.
  const auto goldOnServer = [this] {
    int gold = 0;
    server.Edit([&](server::Player& player) { gold = player.Stock(kGoldItemId); });
    return gold;
  };
  const int goldBefore = goldOnServer();
  StepSeconds(3);
  EXPECT_FALSE(IsShown("herosRoot"));
  Picture("Tutorial_Start");

  // One tap must advance the guide by exactly one step, so the step is asserted before each; a
  // lesson that stalls or skips ends the test here.
  for (int step = GuideStep::MainCity; step <= GuideStep::FactoryConfirm; ++step) {
    ASSERT_EQ(GuideCtrl::ClientStep(), step) << LastTip();
    if (step == GuideStep::FarmConfirm) Picture("Tutorial_Confirm");
    FollowFinger();
  }
  ASSERT_EQ(GuideCtrl::ClientStep(), GuideStep::LineUpButton);
  EXPECT_THAT(tips, testing::IsEmpty()) << "The starting gold pays for every lesson.";

  ASSERT_TRUE(PlayToTheEnd());
  StepSeconds(1);
  EXPECT_TRUE(Shows("首通", "WinUI"));
  Picture("WinUI_Level");

  const server::Account after = server.Read();
  EXPECT_EQ(after.base->pveMaxLevel, 12);
  EXPECT_EQ(after.base->guideStep, GuideStep::LineUpButton);
  EXPECT_GT(goldOnServer(), goldBefore);
  const auto stars =
      std::ranges::find(after.events, OneEventId::kCampaignStars, &pb::PlayerOneEventDataServer::oneEventId);
  ASSERT_NE(stars, after.events.end());
  EXPECT_EQ(stars->extend, 12);

  if (IsShown("LevelUpPanel")) Tap("LevelUpPanel/close_Button");
  Tap("WinUI/btnClose");
  WaitForScene();
  EXPECT_TRUE(IsShown("FormatBtn/Finger"));
}

TEST_F(Tutorial, ARestartedLevelKeepsWhatWasRevealed) {
  EnterHall({.kind = Kind::New});
  EXPECT_FALSE(IsShown("resBuildPoint3"));
  while (GuideCtrl::ClientStep() < GuideStep::CallSoldier) FollowFinger();
  // Loading the battle scene again restarts the level while the guide keeps its step, so what that
  // step had revealed must be there from the start.
  SwitchScene(kBattleScene);
  WaitForScene();
  EXPECT_TRUE(CanTap("HeroSlot1/heroBg"));
  EXPECT_TRUE(IsShown("resBuildPoint3"));
}

TEST_F(Tutorial, SwitchedOffItHidesAndHoldsNothing) {
  // The switch has to be off before the hall is entered, since the guide acts from then on.
  settings.isOpenGuide = false;
  EnterHall({.kind = Kind::New});
  EnterLevel(GuideCtrl::kTutorialLevel);
  EXPECT_FALSE(IsShown("Finger"));
  EXPECT_TRUE(CanTap("btnSetting"));
  EXPECT_TRUE(PlayToTheEnd());
}

}  // namespace
}  // namespace gw
