/*
 * Plays the arena, the boss, the copies and the endless tower through their panels. A test first
 * brings the server's player into the state it needs, by Edit or by a fight report sent straight
 * through a helper, and then opens the panel, so that it is drawn from the new state. Results are
 * read from the shown texts and tips, from Mirror, the client's copy of the player, and from
 * Battle, which holds what a started fight was given.
 */
#include "config/ConfigManager.h"
#include "engine/widgets/Widgets.h"
#include "player/TempDataSave.h"
#include "player/requests/ArenaHelper.h"
#include "player/requests/BossHelper.h"
#include "player/requests/EndlessTowerHelper.h"
#include "player/requests/PlayerBaseHelper.h"
#include "tests/support/Play.h"

namespace gw {
namespace {

// The battles are left out: a test sends the report that would end one.
class SideModes : public Play {
 protected:
  void SetUp() override { EnterHall(); }
  void Edit(const std::function<void(server::Player&)>& change) {
    server.Edit(change);
    Settle();
  }
  void ReportArenaFight(int slot, int result) {
    int64_t rival = 0;
    // The report names both the slot and the rival in it, so the id is looked up in the server's
    // match list when the report is made. Slots count from 0 and the panel's rivals from 1: slot 1
    // is Rival2.
    Edit([&](server::Player& player) { rival = player.State<pb::PlayerArenaInfoPB>().matchList.at(slot).playerId; });
    ArenaHelper::OnArenaFightAsync(rival, result, slot, {});
    Settle();
  }
  void ReportBossFight(int stage, int damage) {
    // 125 seconds of fighting, which the boss ranking shows as 2 minutes 5 seconds.
    BossHelper::OnBossFightAsync(stage, damage, 125, {});
    Settle();
  }
  // Also lets the tip fade, which would be in the next picture.
  void ExpectRefusal(std::string_view tip) {
    EXPECT_EQ(LastTip(), tip);
    StepSeconds(3);
  }
  // The loading screen is not given the time to start the battle.
  void StartBattle(std::string_view button) {
    Get<Button>(button)->Invoke();
    EXPECT_THAT(notifications, testing::Contains(UINotifEnum::OPEN_LOADING_PANEL));
  }
  static const TempDataSave& Battle() { return TempDataSave::Instance(); }
};

TEST_F(SideModes, ArenaResultsMoveTheScoreAndLeaveReportsGallery) {
  Open(UINotifEnum::OPEN_ARENA_PANEL);
  ReportArenaFight(0, 0);
  ReportArenaFight(1, 1);
  // Slot 1 is already won, so its second report is refused, and 1015 is the score after one loss
  // and one win.
  ReportArenaFight(1, 1);
  ExpectRefusal("对手已更换");
  Open(UINotifEnum::OPEN_ARENA_PANEL);
  EXPECT_EQ(TextOf("MapListObj/ScoreTxt"), "当前积分：1015");
  EXPECT_TRUE(IsShown("Rival2/WinObj"));
  Picture("ArenaPanel");
  for (const std::string panel : {"Rank", "Reward"}) {
    Tap("ArenaPanel/" + panel + "Btn");
    Picture("ArenaPanel_" + panel);
    Tap("ArenaPanel/" + panel + "CloseBtn");
  }
  Tap("ArenaPanel/ReportBtn");
  Picture("ArenaPanel_Report");
  // The win was reported after the loss and comes up first; deleting it brings up the loss, and
  // deleting that leaves no report.
  EXPECT_TRUE(IsShown("RePortContentWinObj1"));
  Tap("ReportContentDelBtn");
  EXPECT_TRUE(IsShown("RePortContentLoseObj1"));
  Tap("ReportContentDelBtn");
  EXPECT_FALSE(IsShown("RePortContentObj"));
}

TEST_F(SideModes, AnArenaAttemptIsBoughtAndFoughtGallery) {
  // With no attempt left, the first press on FightBtn asks whether to buy one for 50 crystals;
  // once it is bought, the same button starts the battle.
  Edit([](server::Player& player) { player.base.arenaCount = 0; });
  const int crystals = Mirror().PlayerBaseData->crystal;
  Open(UINotifEnum::OPEN_ARENA_PANEL);
  Tap("Rival3/挑战");
  Picture("ArenaPanel_Fight");
  Tap("FightBtnObj/FightBtn");
  Tap("CommonPanel/确定");
  EXPECT_EQ(TextOf("FightArenaCountTxt"), "剩余1次");
  EXPECT_EQ(Mirror().PlayerBaseData->crystal, crystals - 50);
  StartBattle("FightBtnObj/FightBtn");
  EXPECT_TRUE(Battle().isInPvp);
  EXPECT_EQ(Battle().CurPlayerArenaMatchIndex, 2);
  EXPECT_EQ(Battle().tmpPvpRedFightHeroList.size(), 3u);
}

TEST_F(SideModes, TheBossKeepsItsWoundsAndItsUsedHeroesUntilAResetGallery) {
  const int hp = Config().GetXbossDb(1)->Hp;
  ReportBossFight(2, 1);
  ExpectRefusal("首领尚未解锁");
  // Damage of twice the boss's health must stop at 0. The report also uses up the heroes of the
  // line-up, which is why the fight further down is refused.
  ReportBossFight(1, hp * 2);
  Open(UINotifEnum::OPEN_BOSS_PANEL);
  EXPECT_EQ(TextOf("BossItemParent/HpTxt"), fmt::format("0/{}", hp));
  EXPECT_EQ(AllShown("BossItemParent/LockBtn").size(), 3u);
  Picture("BossPanel");
  Tap("BossItemParent/挑战");
  Picture("BossPanel_Fight");
  Tap("BossPanel/开始挑战");
  EXPECT_EQ(LastTip(), "上阵英雄已经挑战，请更换");
  Tap("FightCloseBtn");
  // The reset gives back both the heroes and the health: the next battle starts, with the boss at
  // full hp.
  Tap("BossItemParent/ResetBtn");
  Tap("CommonPanel/确定");
  Tap("BossItemParent/挑战");
  StartBattle("BossPanel/FightObj/FightBtn");
  EXPECT_EQ(Battle().CirculateBossStartHp, hp);
  EXPECT_EQ(Split(Battle().CirculateExtraEnemySkill, '|').size(), 2u);
  EXPECT_NE(Battle().CirculateExtraFriendHeroSkill, "");
}

TEST_F(SideModes, BossScoreRewardsComeOnceGallery) {
  ReportBossFight(1, Config().GetXbossDb(1)->Hp);
  Open(UINotifEnum::OPEN_BOSS_PANEL);
  Tap("BossPanel/RankBtn");
  Picture("BossPanel_Rank");
  EXPECT_TRUE(Shows("2分5秒", "RankItemParent"));
  Tap("RankTog2");
  Tap("RewardTog2");
  Picture("BossPanel_Score");
  Tap("BossPanel/GetBtn");
  EXPECT_TRUE(IsShown("RewardScoreItemParent/SelectImg"));
  BossHelper::OnGetBossAwardAsync();
  Settle();
  EXPECT_EQ(LastTip(), "没有可领取的奖励");
}

TEST_F(SideModes, ACopyOffersOneDifficultyBeyondTheClearedGallery) {
  PlayerBaseHelper::OnGetCopyAwardAsync(412, false);
  Settle();
  ExpectRefusal("副本尚未解锁");
  // Index 0 is Copy1. With difficulty 1 cleared the view opens on difficulty 2, which has no
  // harder one to its right and cannot be swept; one step to the left is the cleared one, which
  // can, and whose battle is 411.
  Edit([](server::Player& player) { player.base.copyDiff[0] = 1; });
  Open(UINotifEnum::OPEN_COPY_PANEL);
  Picture("CopyPanel");
  Tap("Copy1/CopyName");
  EXPECT_FALSE(IsShown("copyOptView/RightBtn"));
  EXPECT_FALSE(IsShown("copyOptView/SweepBtn"));
  Tap("copyOptView/LeftBtn");
  Picture("CopyPanel_Difficulty");
  // A copy by value, since the sweep changes the data that Mirror points to.
  const auto before = *Mirror().PlayerBaseData;
  Tap("copyOptView/SweepBtn");
  EXPECT_EQ(Mirror().PlayerBaseData->money, before.money + 4000);
  EXPECT_EQ(TextOf("copyOptView/TimesTxt"), std::to_string(before.CopyTimes[0] - 1));
  StartBattle("copyOptView/FightBtn");
  EXPECT_EQ(Battle().migongId, 411);
}

TEST_F(SideModes, ALockedCopyCannotBeChosen) {
  Edit([](server::Player& player) { player.base.pveMaxLevel = player.tables.GetDungeon(3, 1)->Unlock - 1; });
  Open(UINotifEnum::OPEN_COPY_PANEL);
  EXPECT_TRUE(Shows("解锁", "Copy3"));
  TapOver("Copy3/CopyName");
  EXPECT_FALSE(IsShown("copyOptView"));
}

TEST_F(SideModes, TowerRewardsFollowTheBestWaveGallery) {
  const int wave = Config().GetBoundlesspacks()[0]->Wave;
  EndlessTowerHelper::OnUpdateEndlessTowerAsync(wave, {});
  Settle();
  Open(UINotifEnum::OPEN_ENDLESS_TOWER_PANEL, FormationType::Pve);
  Picture("EndlessTowerPanel");
  Tap("RewardItemList/ClaimBtn");
  EXPECT_EQ(Mirror().PlayerBaseData->EndlessTowerGetAwardLevel, wave);
  // The next reward needs a higher wave, so this claim is refused. Invoke runs the button without
  // a pointer, hence the Settle by hand.
  Get<Button>("RewardItemList/ClaimBtn")->Invoke();
  Settle();
  EXPECT_EQ(LastTip(), "尚未达到该波数");
}

// A modifier's number finds its row; the battle learns the row's text as it stands.
TEST_F(SideModes, AShortLineUpClimbsTheTowerWithTheKnownModifiers) {
  // The leading zero tells the row's text from the number 627, so handing the battle the number
  // would fail the checks below.
  const_cast<cfg::Boundless&>(*Config().GetBoundless(627)).Att = "0627";
  Edit([](server::Player& player) {
    player.base.endlessTowerBuff = {0, 627};
    // Best wave and claimed wave are both 999, so the reward list opens scrolled to its end and
    // the climb starts at 999.
    player.base.endlessTowerGetAwardLevel = player.base.endlessTowerLevel = 999;
  });
  Open(UINotifEnum::OPEN_ENDLESS_TOWER_PANEL, FormationType::Pve);
  EXPECT_EQ(TextOf("EndlessTowerPanel/DescTxts"), "");
  EXPECT_GT(Get<ScrollView>("RewardScroll")->Progress().x, 0.99f);
  Tap("EndlessTowerPanel/HeroList/SelectBtn");
  Tap("EndlessTowerPanel/FightBtn");
  Tap("CommonPanel/确定");
  EXPECT_EQ(Battle().tmpFightHeroList.size(), 2u);
  EXPECT_EQ(Battle().endlessStartWave, 999);
  EXPECT_EQ(Battle().endlessExtraFriendHeroSkill, "0627");
  EXPECT_EQ(Battle().endlessExtraFriendSoldierSkill, "0627");
  EXPECT_EQ(Battle().endlessExtraEnemySkill, "");
}

// The server keeps one to three heroes, and would refuse the save without a word, leaving no way out.
TEST_F(SideModes, AnEmptyTowerLineUpIsNeitherSavedNorFought) {
  Open(UINotifEnum::OPEN_ENDLESS_TOWER_PANEL, FormationType::Pve);
  const int chosen = Count(Mirror().GetPlayerFormationDataByType(FormationType::Pve));
  // The chosen cards stand first in the list and keep their places when taken out, so counting up
  // reaches each of them once.
  for (int card = 0; card < chosen; ++card) Tap(fmt::format("EndlessTowerPanel/HeroList/SelectBtn[{}]", card));
  ASSERT_EQ(TextOf("EndlessTowerPanel/NumTxt"), "0 / 3");
  Tap("EndlessTowerPanel/CloseBtn");
  ExpectRefusal("至少需要上阵一位英雄");
  Tap("EndlessTowerPanel/FightBtn");
  Tap("CommonPanel/确定");
  EXPECT_EQ(LastTip(), "至少需要上阵一位英雄");
  EXPECT_TRUE(IsShown("EndlessTowerPanel"));
  EXPECT_TRUE(Received<pb::C2G_UpdateFromationList>().empty());
}

}  // namespace
}  // namespace gw
