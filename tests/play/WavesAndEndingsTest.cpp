/*
 * Fights shortened levels to check how waves arrive, what ends a battle and what the client then
 * reports. A test enters the hall, edits the level's table row, and only then enters the level,
 * because the row shapes the fight that follows. Kills and hits on the city force the ending, and
 * the requests received, the stored account and the client's mirror of it show the outcome.
 * Simulated time moves only while a helper steps it, so the order of steps and hits matters.
 */
#include "battle/units/SoldierUnitC.h"
#include "config/Kinds.h"
#include "engine/scene/Templates.h"
#include "net/Session.h"
#include "player/NetworkPlayerManager.h"
#include "proto/Protocol.pb.h"
#include "server/Account.pb.h"
#include "tests/play/LevelTest.h"

namespace gw {
namespace {

using Waves = LevelTest;
using Endings = LevelTest;

TEST_F(Waves, ComeAtTheirTimesFromTheirLibrariesAndByTheirKinds) {
  EnterHall();
  cfg::Migong& row = Shorten(12);
  row.OutMonster = 10'000;
  row.RoundOut = 4000;
  // Waves are split by '|' and the groups of one wave by '#'. The middle number is the head count:
  // the first wave brings 2 enemies, the second 3, and none of the 5 in its other group.
  row.Export = "1:2:0|2:3:2#9:5:0";
  row.TroopLib = "1:8101|2:8102,8104";
  row.BossMonster = "1#1#0|2#2#0";
  EnterLevel(12);

  ASSERT_TRUE(StepUntil([this] { return IsShown("monsterMoveLine01Effect"); }));
  // The warning line comes well ahead of the enemies: after 2.8 seconds there are still none, and
  // by 4.8 both are out.
  StepSeconds(2.8f);
  EXPECT_TRUE(Enemies().empty());
  StepSeconds(2);
  ASSERT_EQ(Enemies().size(), 2);
  for (const Ref<UnitC>& enemy : Enemies()) Kill(*enemy);
  StepSeconds(1.5f);
  EXPECT_FALSE(IsShown("monsterMoveLine01Effect"));

  // The group at a spawn point that the map lacks is left out.
  ASSERT_TRUE(StepUntil([] { return Hud().CurWave == 2; }, 20));
  StepSeconds(4);
  ASSERT_EQ(Enemies().size(), 3);
  for (const Ref<UnitC>& enemy : Enemies()) EXPECT_EQ(enemy->UnitId, kBat);
}

TEST_F(Waves, AnEmptyFieldDoesNotWinBeforeTheLastBossIsOut) {
  EnterHall();
  Shorten(12).BOSS = fmt::format("1#{}#2", kBoss);
  // The boss's model takes 30 more frames to load, which leaves a moment when the field is empty
  // and the boss still on its way. A win declared then would end the count before its third kill.
  Templates::Instance().extraFrames = [](std::string_view address) { return address == "Mammoth_3d" ? 30 : 0; };
  EnterLevel(12);
  EXPECT_EQ(KillAllThatCome(), 3);
  EXPECT_TRUE(IsShown("WinUI"));
}

TEST_F(Endings, AWonLevelKeepsItsBestStarsAndIsClaimedOnceEachTime) {
  EnterHall({.pveMaxLevel = 23});
  Shorten(23);
  const auto win = [this](bool isFirstPass, float damage) {
    EnterLevel(23);
    TempDataSave::Instance().isFirstPass = isFirstPass;
    // ShowHealthBar is what takes the damage off the city. The hits come a second apart, so 500
    // costs the city 1000 in all and 0 leaves it whole.
    for (int second = 0; second < 2; ++second) StepSeconds(1), City().ShowHealthBar(damage);
    KillAllThatCome();
    Tap("WinUI/btnClose");
    WaitForScene();
    // A chapter takes eight entries, so level 11 is at index 0, 21 at 8 and 23 at 10. The entry is
    // a set of bits, one per star: 5 is two stars, 7 is three.
    return Split(Mirror().GetFindOneEventData(OneEventId::kCampaignStars)->EventStr, '|').at(10);
  };
  EXPECT_EQ(win(true, 500), "5");
  EXPECT_EQ(server.Read().base->pveMaxLevel, 24);
  EXPECT_EQ(win(false, 0), "7");
  EXPECT_EQ(win(false, 500), "7");

  // The flag is 1 for the second win alone, which raised the entry from 5 to 7. The third win
  // finds 7 already stored and claims without it.
  std::vector<int> firstThreeStars;
  for (const auto& claim : Received<pb::C2G_GetAwardByConfig>()) firstThreeStars.push_back(claim.oherID);
  EXPECT_EQ(firstThreeStars, (std::vector{0, 1, 0}));
}

// Its research raises the city's hit points; healed up to them after a hit, it has earned its star.
TEST_F(Endings, ACityHealedBackToFullKeepsItsStar) {
  server.Prepare({.pveMaxLevel = 23});
  // The research must be in the account before the login, which is when the client gets its copy;
  // hence the separate steps in place of EnterHall.
  server.Edit([](server::Player& player) { player.account.techs = {{.techId = kCityWallsResearch, .techLv = 1}}; });
  LogIn();
  // A late first wave keeps enemies away from the city while it heals.
  Shorten(23).OutMonster = 20'000;
  EnterLevel(23);
  // Makes sure that the research did raise the maximum. Otherwise healing to the plain table value
  // would pass as full health.
  ASSERT_GT(City().HpMax, static_cast<float>(City().fightUp->Hp));
  City().ShowHealthBar(10);
  ASSERT_TRUE(StepUntil([] { return City().CurHp == City().HpMax; }, 15));
  KillAllThatCome();
  EXPECT_EQ(Split(Mirror().GetFindOneEventData(OneEventId::kCampaignStars)->EventStr, '|').at(10), "7");
}

TEST_F(Endings, AHardLevelIsBookedApartFromTheNormalOne) {
  EnterHall({.pveMaxLevel = kHardCampaignOpensAt});
  Shorten(11);
  EnterLevel(11);
  // Both values are set once the level is running and before the last kill, because they decide
  // how its end is booked.
  TempDataSave::Instance().dungeonsType = 1;
  TempDataSave::Instance().isFirstPass = true;
  KillAllThatCome();
  const Shared<PlayerOneEventData> stars = Mirror().GetFindOneEventData(OneEventId::kHardStars);
  EXPECT_THAT(stars->EventStr, testing::StartsWith("7|0"));
  EXPECT_EQ(stars->Extend, 12);
  // The hard level's next level goes into its own record's Extend, and the normal campaign's
  // progress stays as it was.
  EXPECT_EQ(Mirror().PlayerBaseData->pveMaxLevel, kHardCampaignOpensAt);
  EXPECT_EQ(Received<pb::C2G_GetAwardByConfig>().at(0).type, static_cast<int>(ConfigGetAward::PveKNTonguan));
  EXPECT_THAT(tips, testing::IsEmpty());
}

// The result goes out once the connection is back, with the stars that it brought.
TEST_F(Endings, AFightOutlastsALostConnectionAndItsWinIsRecorded) {
  expectsReconnect = true;
  EnterHall({.pveMaxLevel = 23});
  cfg::Migong& level = Shorten(23);
  level.OutMonster = 20'000;
  EnterLevel(23);
  const Ref<HeroUnitC> hero = CallHero();
  server.Game().DropConnections();
  // Waits until the client itself has noticed the loss, so that the win falls into the time
  // without a session.
  ASSERT_TRUE(StepUntil([] { return !Sessions::Instance().Current(); }, 300));
  KillAllThatCome();
  StepSeconds(5);
  // The reference is still set only if the hero outlived the reconnect, which a reload of the
  // battle scene would not allow.
  EXPECT_TRUE(hero);
  EXPECT_TRUE(CanTap("WinUI/btnClose"));

  const server::Account stored = server.Read();
  EXPECT_EQ(stored.base->pveMaxLevel, level.NextLevel);
  EXPECT_EQ(Mirror().PlayerBaseData->pveMaxLevel, level.NextLevel);
  const auto stars =
      std::ranges::find(stored.events, OneEventId::kCampaignStars, &pb::PlayerOneEventDataServer::oneEventId);
  ASSERT_NE(stars, stored.events.end());
  EXPECT_EQ(stars->eventStr, Mirror().GetFindOneEventData(OneEventId::kCampaignStars)->EventStr);
  // The claim must not be repeated after the reconnect: exactly one for level 23 may arrive.
  EXPECT_EQ(std::ranges::count(Received<pb::C2G_GetAwardByConfig>(), 23, &pb::C2G_GetAwardByConfig::awardId), 1);
}

// A soldier goes for a shooter that stands beyond its leash and its reach, and dances at the edge of the leash under
// fire for as long as its hero, who is out of the shooter's sight, stays where it is.
TEST_F(Endings, TheTestPlayerHuntsDownAShooterThatHoldsASquadAtItsLeash) {
  // Distances from the shooter, on one straight line towards the city; the hero thus stands 12.4 -
  // 2.8 = 9.6 behind the soldier.
  constexpr float kHeroAway = 12.4f, kSoldierAway = 2.8f;
  EnterHall({.pveMaxLevel = 31});
  Shorten(12);
  EnterLevel(12);
  Hud().SetStartMineralNum(300);
  const Ref<HeroUnitC> hero = CallHero();
  Tap("soldierBg");
  ASSERT_TRUE(StepUntil([] { return !Enemies().empty(); }, 5));
  const Vec3 far = Enemies().at(0)->Position();
  // The shooter is spawned before the first enemy is killed, so the field is at no time empty and
  // the level does not end early.
  Level().spawnPlayerC->SpawnMonster({.position = far, .monsterId = kShooter});
  Kill(*Enemies().at(0));
  StepSeconds(1);
  const Ref<UnitC> shooter = Enemies().at(0);
  const Ref<SoldierUnitC> soldier = Level().spawnPlayerC->GetSpawnUnit(BattleTeam::BlueTeam).Soldiers().at(0);
  // The factor (1, 0, 1) drops the height difference, so the direction lies flat on the ground.
  const Vec3 towardTheCity = Normalized((City().GetNode().Position() - far) * Vec3(1, 0, 1));
  // A unit is moved and also told to walk to where it now stands; with its former target it would
  // set off again.
  const auto place = [](UnitC& unit, Vec3 at) {
    unit.GetNode().SetPosition(at);
    unit.MoveToPosition(at, unit.MoveSpeed);
  };
  place(*shooter, far);
  place(*hero, far + towardTheCity * kHeroAway);
  place(*soldier, far + towardTheCity * kSoldierAway);
  StepSeconds(4);
  // The shooter surviving four seconds shows the stalemate that the test player must break.
  // Without it the win below would prove little.
  ASSERT_EQ(Enemies().size(), 1);
  EXPECT_TRUE(PlayToTheEnd(20));
}

// Experience may still come in once the result is up, as from a chest that was opening.
TEST_F(Endings, NoSkillIsOfferedOverTheResult) {
  EnterHall();
  Shorten(12);
  EnterLevel(12);
  CallHero();
  KillAllThatCome();
  ASSERT_TRUE(IsShown("WinUI"));
  Level().GiveHeroesExp(100'000);
  StepSeconds(1);
  EXPECT_FALSE(IsShown("SkillUpUI"));
  Tap("WinUI/btnClose");
}

TEST_F(LevelTest, WhatALevelLacksIsLoggedByName) {
  EnterHall();
  std::string errors;
  const Log::Subscription log([&](LogType, std::string_view message, std::string_view) { errors += message; });
  // Tries to start a level, checks that none runs, and returns the messages gathered since the
  // last call, leaving the buffer empty for the next.
  const auto errorsOf = [&](int levelId) {
    TempDataSave::Instance().PrepareBattle(levelId, 0);
    SwitchScene(kBattleScene);
    StepSeconds(3);
    EXPECT_FALSE(BattleLevel::IsRunning());
    return std::exchange(errors, {});
  };
  Shorten(12).Mapmodel = "MapNowhere";
  // Level 13 borrows the map of the arena level 301, which exists but has no city.
  Shorten(13).Mapmodel = Config().GetMigongDataById(301)->Mapmodel;
  EXPECT_THAT(errorsOf(9999), testing::HasSubstr("9999"));
  EXPECT_THAT(errorsOf(12), testing::HasSubstr("Hexamap_MapNowhere"));
  // Covers both calls above: together they raise a single exception, which is taken out here.
  EXPECT_EQ(TakeExceptions().size(), 1);
  EXPECT_THAT(errorsOf(13), testing::HasSubstr("MainCity"));
}

// One way for a level to end, and how many requests with the given opcode it must send. Zero
// reports also means that the client shows its own FailUI; a lost boss fight is reported, so it is
// not expected there.
struct Ending {
  int levelId;
  bool isWin;
  int reports;
  uint16_t opcode;
};

class EachEnding : public LevelTest, public testing::WithParamInterface<Ending> {};

TEST_P(EachEnding, IsReportedOnceOrNotAtAll) {
  const Ending ending = GetParam();
  EnterHall({.pveMaxLevel = 31});
  Shorten(ending.levelId);
  EnterLevel(ending.levelId);
  // Drops what was sent on the way into the level, so that only the battle's own requests are
  // counted.
  server.Game().ClearRequests();
  EXPECT_EQ(IsShown("Mineral"), HasMining(Level().battleWanfa));
  if (ending.isWin) {
    KillAllThatCome();
  } else {
    // The first hit already fells the city; the second must not end the battle again, which for
    // level 501 would make two reports.
    for (int hit = 0; hit < 2; ++hit) City().ShowHealthBar(1e9f);
    StepSeconds(2);
  }
  EXPECT_EQ(std::ranges::count(server.Game().Requests(), ending.opcode, &pb::Frame::opcode), ending.reports);
  EXPECT_EQ(IsShown("FailUI"), ending.reports == 0);
}

constexpr uint16_t kClaim = pb::C2G_GetAwardByConfig::opcode, kCopy = pb::C2G_GetCopyAward::opcode;
constexpr uint16_t kBossFight = pb::C2G_BossFight::opcode;
INSTANTIATE_TEST_SUITE_P(Modes, EachEnding,
                         testing::ValuesIn(std::vector<Ending>{{12, false, 0, kClaim},
                                                               {26, true, 1, kClaim},
                                                               {26, false, 0, kClaim},
                                                               {411, true, 1, kCopy},
                                                               {411, false, 0, kCopy},
                                                               {421, true, 1, kCopy},
                                                               {421, false, 0, kCopy},
                                                               {431, true, 1, kCopy},
                                                               {431, false, 0, kCopy},
                                                               {501, true, 1, kBossFight},
                                                               {501, false, 1, kBossFight}}),
                         [](const auto& info) {
                           // Level and result together make each name unique, as GoogleTest
                           // requires: {26, true} becomes Level26Won.
                           return fmt::format("Level{}{}", info.param.levelId, info.param.isWin ? "Won" : "Lost");
                         });

TEST_F(Endings, ATimedLevelIsLostWhenItsTimeIsUp) {
  EnterHall();
  Shorten(421).Second = 4;
  EnterLevel(421);
  EXPECT_EQ(City().Level, 3);
  EXPECT_TRUE(StepUntil([this] { return IsShown("FailUI"); }, 6));
}

TEST_F(Endings, ATimedLevelIsLostWhenTheWholeLineUpHasFallen) {
  EnterHall();
  // Puts off the waves for the whole test, so that only the loss of the heroes can end the level.
  Shorten(421).OutMonster = 600'000;
  EnterLevel(421);
  Hud().SetStartMineralNum(500);
  for (int slot = 1; slot <= 3; ++slot) {
    // Losing one or two of the three heroes must not end the level yet.
    ASSERT_FALSE(Level().isGameOver);
    Tap(fmt::format("HeroSlot{}/heroBg", slot));
    StepSeconds(0.5f);
    // Slots are counted from 1 in the names of the nodes and from 0 in the list.
    Kill(*Hud().heroOptUIItems.at(slot - 1)->HeroUnitC);
    StepSeconds(1);
  }
  EXPECT_TRUE(StepUntil([this] { return IsShown("FailUI"); }, 3));
}

TEST_F(Endings, AnEndlessRunLoopsItsWavesAndReportsThoseSurvived) {
  EnterHall();
  Shorten(201).Export = "1:1:0|1:1:0|1:2:0|1:1:0|1:1:0";
  TempDataSave& battle = TempDataSave::Instance();
  battle.PrepareBattle(201, static_cast<int>(BattleType::Endless));
  battle.isInEndless = true;
  // Seven waves count as survived, so the run goes on with wave 8. The list has five and starts
  // over: 7 % 5 = 2 is the index of "1:2:0", the only wave with two enemies.
  battle.endlessStartWave = 7;
  SwitchScene(kBattleScene);
  WaitForScene();
  EXPECT_TRUE(StepUntil([] { return Enemies().size() == 2; }, 16));

  Level().LoseBattle();
  // Long enough for further waves, so the unchanged wave 8 shows that they stop with the defeat.
  // The report gives 7, the last wave survived.
  StepSeconds(30);
  EXPECT_EQ(Hud().CurWave, 8);
  ASSERT_EQ(Received<pb::C2G_UpdateEndlessTower>().size(), 1);
  EXPECT_EQ(Received<pb::C2G_UpdateEndlessTower>()[0].level, 7);
}

// Starts an arena battle against a copy of the player's own first hero. Models are slowed before
// the scene is switched, since loading begins with it.
class ArenaEndings : public LevelTest {
 protected:
  ArenaEndings() {
    EnterHall();
    TempDataSave& battle = TempDataSave::Instance();
    battle.PrepareArenaBattle(301, static_cast<int>(BattleType::PVP),
                              {*FightHeroData::FromFormation(FormationType::Pvp).at(0)->playerHeroData});
    Templates::Instance().extraFrames = [](std::string_view address) { return address.ends_with("_3d") ? 30 : 0; };
    Notify(UINotifEnum::CLOSE_MAIN_PANEL);
    SwitchScene(kBattleScene);
    WaitForScene();
    StepSeconds(0.5f);
  }
  static void Wipe(BattleTeam team) {
    for (const Ref<UnitC>& unit : Level().spawnPlayerC->GetSpawnUnit(team).Units()) Kill(*unit);
  }
};

TEST_F(ArenaEndings, SlowModelsAreAwaitedAndARefusedWinIsSentThreeTimesGallery) {
  EXPECT_EQ(Enemies().size(), TempDataSave::Instance().redFightHeroAndSoldierNum);
  StepSeconds(1.5f);
  Picture("Battle_Arena");
  // A side whose models were still loading must not have been taken for a fallen one.
  ASSERT_FALSE(Level().isGameOver);
  Wipe(BattleTeam::RedTeam);
  StepSeconds(4);
  ASSERT_EQ(Received<pb::C2G_ArenaFight>().size(), 3);  // the server knows no such opponent
  EXPECT_EQ(Received<pb::C2G_ArenaFight>()[2].result, 1);
  // A win that the server refuses does not bring up the result, even after the third attempt.
  EXPECT_FALSE(IsOver());
}

TEST_F(ArenaEndings, BothSidesFallingTogetherIsADefeat) {
  Wipe(BattleTeam::RedTeam);
  // No time is stepped between the two calls, so both sides are gone when the level next looks.
  Wipe(BattleTeam::BlueTeam);
  StepSeconds(1);
  EXPECT_EQ(Received<pb::C2G_ArenaFight>().at(0).result, 0);
}

}  // namespace
}  // namespace gw
