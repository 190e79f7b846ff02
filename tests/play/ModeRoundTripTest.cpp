/*
 * Takes each side mode from its hall button through a battle and back to the screen it came from,
 * then checks that the attempt, score or reward shown there has changed. Fight and LeaveResultFor
 * form a pair: the first stops at the result screen, and the second needs one to be open. Tests
 * that must step in during the battle start it by hand instead.
 */
#include "battle/level/MiGongManager.h"
#include "battle/level/buildings/MainCityBuildC.h"
#include "proto/Protocol.pb.h"
#include "tests/play/AutoPlayer.h"

namespace gw {
namespace {

// Each side mode from the hall's button, through a real battle and back to its screen.
class ModeRoundTrip : public AutoPlayer {
 protected:
  void SetUp() override { EnterHall(); }

  // Gives whether it was won.
  bool Fight(std::string_view button, std::string_view picture) {
    Tap(button);
    WaitForScene();
    const bool isWon = PlayToTheEnd();
    StepSeconds(2);
    Picture(picture);
    return isWon;
  }

  // Panels that may lie over the result are closed first. The endless button is preferred when it
  // is shown, so the same helper serves wins, losses and results that offer only that way out.
  void LeaveResultFor(std::string_view screen) {
    if (IsShown("LevelUpPanel")) Tap("LevelUpPanel/close_Button");
    if (IsShown("GetAwardPanel")) TapAt({0, -500});
    const std::string result = IsShown("WinUI") ? "WinUI" : "FailUI";
    Tap(result + (IsShown(result + "/btnEndlessClose") ? "/btnEndlessClose" : "/btnClose"));
    WaitForScene();
    Settle();
    EXPECT_TRUE(IsShown(screen));
  }

  static const PlayerBaseData& Own() { return *Mirror().PlayerBaseData; }
};

TEST_F(ModeRoundTrip, ArenaGallery) {
  const int attempts = Own().ArenaCount;
  Tap("MainPanel/竞技场");
  Tap("Rival1/挑战");
  EXPECT_TRUE(Fight("FightBtnObj/FightBtn", "Result_Arena"));
  LeaveResultFor("ArenaPanel");
  EXPECT_TRUE(IsShown("Rival1/WinObj"));
  EXPECT_EQ(TextOf("MapListObj/ScoreTxt"), "当前积分：1020");
  EXPECT_EQ(Own().ArenaCount, attempts - 1);
}

TEST_F(ModeRoundTrip, GivingUpInTheArenaCostsTheAttemptAndMayBeTriedAgain) {
  const int attempts = Own().ArenaCount;
  Tap("MainPanel/竞技场");
  Tap("Rival1/挑战");
  Tap("FightBtnObj/FightBtn");
  WaitForScene();
  Tap("btnSetting");
  // Only the next arena report is refused. The first pass of the loop meets that refusal with the
  // menu still usable, and the second gets through.
  server.Game().FailNext(pb::C2G_ArenaFight::opcode, ErrorCode::ERR_GoldNotEnough, "busy");
  for (int attempt = 0; attempt < 2; ++attempt) {
    Tap("MenuUI/btnPVPExit");
    Tap("CommonPanel/确定");
  }
  WaitForScene();
  Settle();
  EXPECT_TRUE(IsShown("ArenaPanel"));
  // The second report is the accepted one, and its result 0 stands for giving up. Two were sent,
  // yet only one attempt may be gone.
  EXPECT_EQ(Received<pb::C2G_ArenaFight>().at(1).result, 0);
  EXPECT_EQ(Own().ArenaCount, attempts - 1);
}

TEST_F(ModeRoundTrip, WorldBossGallery) {
  const int attempts = Own().BossCount;
  Tap("MainPanel/世界首领");
  const std::string unhurt = TextOf("BossItemParent/HpTxt");
  Tap("BossItemParent/挑战");
  // The outcome is ignored: damage to the boss counts even without a win, as the changed hit
  // points show.
  Fight("BossPanel/开始挑战", "Result_WorldBoss");
  LeaveResultFor("BossPanel");
  EXPECT_NE(TextOf("BossItemParent/HpTxt"), unhurt);
  EXPECT_EQ(TextOf("BossPanel/LeftCountTxt"), fmt::format("挑战次数：{}次", attempts - 1));
}

TEST_F(ModeRoundTrip, DailyCopyGallery) {
  // A copy of the whole record, because Own() would already show the new values after the fight.
  const PlayerBaseData before = Own();
  Tap("MainPanel/每日副本");
  Tap("Copy1/CopyName");
  EXPECT_TRUE(Fight("copyOptView/FightBtn", "Result_DailyCopy"));
  LeaveResultFor("CopyPanel");
  EXPECT_EQ(TextOf("Copy1/DiffTxt"), "难度2");
  EXPECT_EQ(Own().CopyTimes[0], before.CopyTimes[0] - 1);
  EXPECT_GT(Own().money, before.money);
}

// The refusal is shown as a tip; the bare victory screen still leads out.
TEST_F(ModeRoundTrip, AWonCopyWhoseAwardIsRefusedStillLeavesToItsScreen) {
  Tap("MainPanel/每日副本");
  Tap("Copy1/CopyName");
  Tap("copyOptView/FightBtn");
  WaitForScene();
  // Set once the battle is running, so that it is the award request after the win that fails.
  server.Game().FailNext(pb::C2G_GetCopyAward::opcode, ErrorCode::ERR_GoldNotEnough, "busy");
  ASSERT_TRUE(PlayToTheEnd());
  StepSeconds(2);
  EXPECT_EQ(LastTip(), "busy");
  LeaveResultFor("CopyPanel");
}

TEST_F(ModeRoundTrip, EndlessTowerGallery) {
  const int attempts = Own().EndlessTowerCount;
  Tap("MainPanel/无尽之塔");
  Tap("EndlessTowerPanel/FightBtn");
  WaitForScene();
  // The condition is false throughout, so only the limit of 120 or the end of the battle can stop
  // the play.
  PlayUntil([] { return false; }, 120);
  // The run has no end but the city's fall.
  MiGongManager::Instance().MainCity()->ShowHealthBar(1e9f);
  StepSeconds(2);
  Picture("Result_EndlessTower");
  LeaveResultFor("EndlessTowerPanel");
  EXPECT_GT(Own().EndlessTowerLevel, 0);
  EXPECT_EQ(TextOf("EndlessTowerPanel/CountTxt"), fmt::format("剩余{}次", attempts - 1));
}

}  // namespace
}  // namespace gw
