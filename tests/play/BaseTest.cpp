/*
 * Plays real battles to check what buildings do for the squad and the purse, and how guarded
 * chests open and pay. A test sets up the account, enters a level, puts buildings straight into
 * slots, lets game time run in steps and compares gold, health, buffs or server messages with the
 * configured numbers. Order matters in the setup: account edits come before LogIn, and changes to
 * a level's settings before EnterLevel. Where gold is measured, the purse is emptied first, so
 * that the balance is the income.
 */
#include "battle/effects/BuffManager.h"
#include "battle/level/buildings/BuildManager.h"
#include "battle/level/buildings/BuildUpdateTime.h"
#include "battle/level/buildings/EmptyBuildC.h"
#include "battle/level/buildings/MineralNPCC.h"
#include "battle/level/chests/ChallengePosC.h"
#include "battle/units/SoldierUnitC.h"
#include "config/OneEventId.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Strings.h"
#include "proto/Protocol.pb.h"
#include "server/Account.pb.h"
#include "tests/play/LevelTest.h"

namespace gw {
namespace {

// A level whose wave is far off.
class Base : public LevelTest {
 protected:
  // Research goes into the account before LogIn, and OutMonster is set before the level is
  // entered, so that both are in place when the battle starts. The 300 gold replaces the level's
  // own starting balance.
  void Enter(int levelId = 12, std::vector<pb::PlayerTech> research = {}) {
    server.Prepare({.pveMaxLevel = 31});
    if (!research.empty()) server.Edit([&](server::Player& player) { player.account.techs = research; });
    LogIn();
    Shorten(levelId).OutMonster = 600'000;
    EnterLevel(levelId);
    Hud().SetStartMineralNum(300);
  }
  // Builds at level 1 in the first slot now listed as empty, without the ring or its price. The
  // task is held in a local while the game steps until it ends; the few steps after it let the new
  // building settle before it is looked up under the slot's node.
  Ref<BuildC> Raise(BuildType type, const std::string& address) {
    const Ref<EmptyBuildC> slot = Level().GetAllEmptyBuildCs().at(0);
    const Task<> work = slot->StartBuild(Config().GetFightUpDbByLevelAndType(type, 1), address);
    StepUntil([&] { return !work.IsRunning(); });
    Step(3);
    return slot->GetNode().GetComponentInChildren<BuildC>();
  }
  // Gives the upgrade 15 seconds to clear isInUpdate. A timeout is reported, but the test goes on.
  void Upgrade(BuildC& building) {
    building.StartAddFightData();
    EXPECT_TRUE(StepUntil([&] { return !building.isInUpdate; }, 15));
    Step(3);
  }
  // Needs a hero on the field and gold for the price. The newcomer is taken to be the last in the
  // list of soldiers.
  Ref<SoldierUnitC> CallSoldier() {
    Tap("soldierBg");
    Step(5);
    return Level().spawnPlayerC->GetSpawnUnit(BattleTeam::BlueTeam).Soldiers().back();
  }
  size_t Miners() { return Level().GetNode().GetComponentsInChildren<MineralNPCC>().size(); }
  // Empties the purse first, so any gold the test had is lost and nothing may be bought while the
  // time runs.
  int IncomeOf(float seconds) {
    Hud().SetStartMineralNum(0);
    StepSeconds(seconds);
    return Gold();
  }
};

TEST_F(Base, MinersPayForEachTripAndGoWithTheirFarm) {
  Enter();
  // Research pays gold every second as well. Its share of the 30 measured seconds is worked out
  // here and taken off below, which leaves the miners' gold.
  const int fromResearch = 30 * RoundToInt(Level().Research(SciAttType::SciAttType_102));
  City().MineralTechUpdate();
  const Ref<BuildC> farm = Raise(BuildType::Farm, "Farm");
  Upgrade(*farm);
  EXPECT_EQ(Miners(), 4);
  const int trip = Config().FightBaseDic->UpNum + 3;
  // Four miners at five trips each make 20 trips in 30 seconds. The tolerance of three trips
  // allows for those still on their way, so 17 to 23 trips' worth passes.
  EXPECT_NEAR(IncomeOf(30) - fromResearch, 4 * 5 * trip, 3 * trip);

  // The farm is sold in the middle of its next upgrade. Two of the four miners go with it, the
  // city's two stay, and the countdown must not be left on the screen.
  farm->StartAddFightData();
  Step(2);
  farm->Sell();
  Step(2);
  EXPECT_EQ(Miners(), 2);
  EXPECT_FALSE(IsShown("BuildUpdateTime/leftTimeCom"));
}

TEST_F(Base, TheCityMinersWorkTheSideThatFacesTheDeposit) {
  Enter();
  const Vec3 city = Level().GetCurLvMainCity()->Position();
  // Height does not count, and on a diagonal the z axis wins: (5, 0, 5) gives the top and (5, 0,
  // -5) the bottom. A deposit with no horizontal offset, as in (0, 3, 0), falls to the top.
  const struct {
    Vec3 toDeposit;
    const char* side;
  } cases[] = {
      {{0, 0, 5}, "topPoint"},   {{5, 0, 5}, "topPoint"},   {{5, 0, 0}, "rightPoint"}, {{-5, 0, -1}, "leftPoint"},
      {{5, 0, -5}, "downPoint"}, {{0, 0, -5}, "downPoint"}, {{0, 3, 0}, "topPoint"},
  };
  for (const auto& [toDeposit, side] : cases) {
    const std::array<Ref<Node>, 3> points = Level().GetMainCityMinePoints(city + toDeposit);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(points[i]->name, fmt::format("mainCityMinePoint{}", i + 1)) << side;
      EXPECT_EQ(points[i]->Parent()->name, side) << toDeposit.x << "," << toDeposit.z;
    }
  }
}

TEST_F(Base, WithoutADepositOnlyTheMineralBuildingEarns) {
  // This level has no deposit, so even a farm brings no miners. What still comes in within 10
  // seconds is measured first and subtracted from the second measurement.
  Enter(26);
  Raise(BuildType::Farm, "Farm");
  EXPECT_EQ(Miners(), 0);
  const int before = IncomeOf(10);
  const int yield = Raise(BuildType::Mineral, "MineralBuild")->Effect().val2;
  // Two payments fall into 10 seconds. The tolerance is half a payment, so one too few or too many
  // fails.
  EXPECT_NEAR(IncomeOf(10) - before, 2 * yield, yield / 2);
}

TEST_F(Base, TheCityKeepsItsDamageWhenUpgradedAndHealsThoseInItsRingWhileItShows) {
  Enter(12, {{.techId = kCityWallsResearch, .techLv = 1}});
  // The part of the city's health that comes from research, on top of the configured value. It
  // must be there unchanged after the upgrade, when fightUp points to the next level's row.
  const float bonus = City().HpMax - static_cast<float>(City().fightUp->Hp);
  ASSERT_GT(bonus, 0);
  City().StartAddFightData();
  StepSeconds(2);
  // ShowHealthBar is also what takes the health away: the city loses 1000 while its upgrade runs.
  // Afterwards more than 700 must still be missing, so the upgrade does not fill the bar, though a
  // little has healed.
  City().ShowHealthBar(1000);
  ASSERT_TRUE(StepUntil([] { return City().Level == 2; }));
  EXPECT_EQ(City().HpMax, static_cast<float>(City().fightUp->Hp) + bonus);
  EXPECT_THAT(City().HpMax - City().CurHp, testing::AllOf(testing::Gt(700), testing::Lt(1000)));
  EXPECT_EQ(Level().playerBornTrans->Parent()->name, "Lv2");

  const Ref<HeroUnitC> hero = CallHero();
  // An order to the place where it already stands keeps the hero inside the ring.
  hero->MoveToPosition(hero->Position(), 4);
  hero->statusC->SetCurHp(1);
  // Just over one second, enough for one healing of at least a hundredth of the hero's full
  // health.
  StepSeconds(1.1f);
  EXPECT_GE(hero->statusC->curHp(), hero->statusC->totalHData.Hp / 100);

  City().ringEffectRoot->SetActive(false);
  hero->statusC->SetCurHp(1);
  // Two of the ring's seconds would fit in here. Health of exactly 1 shows that neither healed.
  StepSeconds(2.1f);
  EXPECT_EQ(hero->statusC->curHp(), 1);
}

// The ring's second stands still while it is hidden: shown again, it heals once the rest of that second has run.
TEST_F(Base, TheHealingRingsSecondWaitsWhileTheRingIsHidden) {
  Enter();
  const Ref<HeroUnitC> hero = CallHero();
  hero->MoveToPosition(hero->Position(), 4);
  const auto isHealed = [&] { return hero->statusC->curHp() > 1; };
  hero->statusC->SetCurHp(1);
  // Waiting for a healing fixes the moment from which the ring's second is counted in the steps
  // below.
  ASSERT_TRUE(StepUntil(isHealed, 2));
  StepSeconds(0.5f);
  City().ringEffectRoot->SetActive(false);
  StepSeconds(0.3f);
  City().ringEffectRoot->SetActive(true);
  hero->statusC->SetCurHp(1);
  // 0.5 seconds ran before the ring was hidden, so this makes 0.85 and must not heal yet. Had the
  // 0.3 hidden seconds counted, it would be 1.15 and the hero would be healed already.
  StepSeconds(0.35f);
  EXPECT_FALSE(isHealed());
  // Now 1.15 seconds have run in sight, past the full second. Had the count begun anew when the
  // ring was shown again, it would stand at 0.65 and nothing would heal.
  StepSeconds(0.3f);
  EXPECT_TRUE(isHealed());
}

TEST_F(Base, ABuildingSoldDuringItsUpgradeTakesItsCountdownAlong) {
  Enter();
  const Ref<BuildC> tower = Raise(BuildType::JianTower, "JianTower");
  // Counts the countdowns whose bar is switched on, since the component may be present with its
  // bar hidden.
  const auto countdowns = [] {
    return std::ranges::count_if(Level().UIPlaceObj->GetComponentsInChildren<BuildUpdateTime>(),
                                 [](const Ref<BuildUpdateTime>& countdown) { return countdown->HpBar->ActiveSelf(); });
  };
  tower->StartAddFightData();
  Step(3);
  ASSERT_EQ(countdowns(), 1);
  tower->Sell();
  Step(3);
  EXPECT_EQ(countdowns(), 0);
}

TEST_F(Base, ResearchRevivesNoHeroThatStillStands) {
  Enter(12, {{.techId = kLastChanceResearch, .techLv = 3}});
  const Ref<HeroUnitC> hero = CallHero();
  ASSERT_GT(Level().Research(SciAttType::SciAttType_130), 0);
  // The revival is a roll of chance, so a single refusal would prove little. The research value is
  // checked to be above zero first, as without it each roll would fail for the wrong reason.
  for (int roll = 0; roll < 20; ++roll) EXPECT_FALSE(Hud().heroOptUIItems[0]->PercentFuHuoHero());
  Step(3);
  EXPECT_EQ(Level().spawnPlayerC->GetSpawnUnit(BattleTeam::BlueTeam).Units().size(), 1u);
  EXPECT_TRUE(hero);
}

TEST_F(Base, BarracksCampAndHospitalServeTheSquadUntilTheyFall) {
  Enter();
  const Ref<HeroUnitC> hero = CallHero();
  const Ref<SoldierUnitC> soldier = CallSoldier();
  const Ref<BuildC> hospital = Raise(BuildType::Hospital, "Hospital");
  hero->statusC->SetCurHp(1);
  // Effect().val1 is the time between two healings in seconds, and val2 the amount in thousandths
  // of the hospital's own full health. Starting from 1, a single healing ends just above that
  // amount.
  StepSeconds(static_cast<float>(hospital->Effect().val1));
  EXPECT_GT(hero->statusC->curHp(), RoundToInt(hospital->HpMax * hospital->Effect().val2 / 1000));

  const float attack = soldier->statusC->totalHData.Atk;
  const Ref<BuildC> camp = Raise(BuildType::Train, "Train");
  EXPECT_GT(soldier->statusC->totalHData.Atk, attack);
  // A second camp is refused while one stands, and allowed again once it has fallen.
  EXPECT_FALSE(BuildManager::Instance()->IsCanBuildTower(BuildType::Train));
  for (int hit = 0; hit < 2; ++hit) camp->ShowHealthBar(camp->HpMax);
  // The bonus ends with the camp. The attack is a float, so it is compared with a tolerance of 1.
  EXPECT_NEAR(soldier->statusC->totalHData.Atk, attack, 1);
  EXPECT_TRUE(BuildManager::Instance()->IsCanBuildTower(BuildType::Train));

  // A reference, so it follows the slot's limit as buildings come and go; capBefore is a copy from
  // before the barracks.
  const int& cap = Hud().heroOptUIItems[0]->curHeroSoldierNumMax;
  const int capBefore = cap;
  const Ref<BuildC> barracks = Raise(BuildType::Factory, "Factory");
  Upgrade(*barracks);
  EXPECT_EQ(cap, capBefore + 2);
  barracks->Sell();
  EXPECT_EQ(cap, capBefore);
}

TEST_F(Base, SpecialTowersLendTheirSkillsToThoseTheyServe) {
  Enter();
  const Ref<HeroUnitC> hero = CallHero();
  const auto buffs = [](const Ref<UnitC>& unit) { return unit->statusC->buffManager->myOwnBuffDict.size(); };
  // Called before the tower stands, so it shows that soldiers already in the field gain the
  // tower's buff too. The soldier called later must end up with as many buffs, and the hero with
  // no more than before.
  const Ref<SoldierUnitC> veteran = CallSoldier();
  const size_t soldierBuffs = buffs(veteran), heroBuffs = buffs(hero);
  const Ref<BuildC> tower = Raise(BuildType::ThunderTower, "Tower_Thunder");
  EXPECT_GT(buffs(veteran), soldierBuffs);
  EXPECT_EQ(buffs(CallSoldier()), buffs(veteran));
  EXPECT_EQ(buffs(hero), heroBuffs);
  tower->Sell();
  EXPECT_EQ(buffs(veteran), soldierBuffs);
}

TEST_F(Base, AnArrowTowerLuresAndKillsAndAGateOpensForFriends) {
  Enter();
  const Ref<BuildC> tower = Raise(BuildType::JianTower, "JianTower");
  // Seven units from the tower, near enough that the monster turns on it within five steps and is
  // shot dead within six seconds.
  Level().spawnPlayerC->SpawnMonster({.position = tower->GetNode().Position() + Vec3(7, 0, 1), .monsterId = kGrunt});
  Step(5);
  EXPECT_EQ(Enemies().at(0)->AttackBuild, tower);
  EXPECT_TRUE(StepUntil([] { return Enemies().empty(); }, 6));

  const Ref<ClipPlayer> gate = Get<ClipPlayer>("Wall");
  CallHero();
  // The monster is dead by now, so it is the hero's coming that opens the gate, and its moving on
  // that closes it.
  EXPECT_TRUE(StepUntil([&] { return gate->Current() == "men_you_open"; }));
  EXPECT_TRUE(StepUntil([&] { return gate->Current() == "men_you_close"; }));
}

TEST_F(Base, AnArrowTowerShootsItsExtraArrowsOnlyAtACrowd) {
  Enter();
  const Ref<BuildC> tower = Raise(BuildType::JianTower, "JianTower");
  for (int level = 2; level <= 3; ++level) Upgrade(*tower);
  // Clears the field of the last round's monsters and waits three seconds, so that arrows still in
  // flight hit none of the new ones. The targets have to outlast the 2.5 seconds of shooting: a
  // dead one leaves Enemies() and would not be counted.
  const auto wounded = [&](int monsters) {
    for (const Ref<UnitC>& enemy : Enemies()) Kill(*enemy);
    StepSeconds(3);
    for (int i = 0; i < monsters; ++i) {
      Level().spawnPlayerC->SpawnMonster({.position = tower->GetNode().Position() + Vec3(5, 0, i), .monsterId = kBoss});
    }
    StepSeconds(2.5f);
    return std::ranges::count_if(
        Enemies(), [](const Ref<UnitC>& enemy) { return enemy->statusC->curHp() < enemy->statusC->totalHData.Hp; });
  };
  // At level 3 the tower still shoots a single target when two monsters are near. The third makes
  // the crowd, and then all three are hit.
  EXPECT_EQ(wounded(2), 1);
  EXPECT_EQ(wounded(3), 3);
}

TEST_F(Base, TheMirrorTowerReplacesAFallenCopyAfterAWait) {
  Enter();
  CallHero();
  Raise(BuildType::MirrorTower, "Tower_Mirror");
  // Finds a copy that is standing and has its model. One that is down is passed over, so the
  // result is empty from the copy's fall until its replacement arrives.
  const auto copy = [] {
    for (const Ref<HeroUnitC>& hero : Level().GetNode().GetComponentsInChildren<HeroUnitC>()) {
      if (!hero->IsRealHero() && hero->modelObj && !hero->IsDown()) return hero;
    }
    return Ref<HeroUnitC>();
  };
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(copy()); }));
  Kill(*copy());
  // SoldierRise is in milliseconds. Half a second before the wait is over there must be no copy
  // yet.
  StepSeconds(static_cast<float>(Config().FightBaseDic->SoldierRise) / 1000 - 0.5f);
  EXPECT_FALSE(copy());
  EXPECT_TRUE(StepUntil([&] { return static_cast<bool>(copy()); }));
  EXPECT_FALSE(Hud().heroOptUIItems[0]->PercentFuHuoHero());
  EXPECT_EQ(Level().spawnPlayerC->GetSpawnUnit(BattleTeam::BlueTeam).Units().size(), 2);
}

TEST_F(Base, TheEquipmentCopyFeedsGoldAndExperience) {
  Enter(431);
  const Ref<HeroUnitC> hero = CallHero();
  const int exp = hero->fightHeroData->curTotalExp;
  // Gold and experience come once a second. The extra 0.3 seconds make sure that the third payment
  // is in.
  EXPECT_GE(IncomeOf(3.3f), 3 * Level().migong->Secondcoin);
  EXPECT_NEAR(hero->fightHeroData->curTotalExp - exp, 3 * Level().migong->Exp, Level().migong->Exp);
}

TEST_F(Base, EveryBuildingGallery) {
  Enter(41);
  Raise(BuildType::MirrorTower, "Tower_Mirror");
  Raise(BuildType::ThunderTower, "Tower_Thunder");
  Upgrade(*Raise(BuildType::JianTower, "JianTower"));
  Raise(BuildType::Hospital, "Hospital")->StartAddFightData();
  // Not waited for, unlike in Raise, so the picture shows a farm still being built beside the
  // hospital in its upgrade.
  Level().GetAllEmptyBuildCs().at(0)->StartBuild(Config().GetFightUpDbByLevelAndType(BuildType::Farm, 1), "Farm");
  City().ShowHealthBar(900);
  StepSeconds(1);
  Picture("Battle_Base");
}

using Chests = Base;

TEST_F(Chests, OpenForAHeroWhoStaysOnceTheGuardsAreDead) {
  Enter(24);
  const Ref<ChallengePosC> chest = Get<ChallengePosC>("ChallengePos1");
  const Ref<HeroUnitC> hero = CallHero();
  // Sets the hero down at the place and also orders it there, so that no earlier order makes it
  // walk off again.
  const auto stand = [&](Vec3 place, float seconds) {
    hero->GetNode().SetPosition(place);
    hero->MoveToPosition(place, 4);
    StepSeconds(seconds);
  };
  for (const Ref<UnitC>& guard : Enemies(true)) {
    if (guard.As<MonsterUnitC>()->challengePosC != chest) continue;
    // Checked before each kill: the chest counts as guarded for as long as one of its own guards
    // lives.
    EXPECT_TRUE(chest->isAliveSameOwned);
    Kill(*guard);
  }
  EXPECT_EQ(TempDataSave::Instance().challengeCallList,
            (std::vector{FightChallengeSate::BeKilled, FightChallengeSate::Call}));

  // Two stays of 1.5 seconds with a step away in between do not open the chest, because the time
  // beside it does not add up. The third stay is not interrupted.
  const Vec3 beside = chest->awardPos->Position() + Vec3(0, 0, -1.5f);
  stand(beside, 1.5f);
  stand(Level().playerBornTrans->Position(), 0.2f);
  stand(beside, 1.5f);
  EXPECT_FALSE(chest->isReward);
  Hud().SetStartMineralNum(0);
  const int exp = hero->fightHeroData->curTotalExp;
  ASSERT_TRUE(StepUntil([&] { return hero->fightHeroData->curTotalExp == exp + 60; }, 5));
  EXPECT_GE(Gold(), 100);
}

TEST_F(Chests, OnlyClearedOnesWithAPrizeAreClaimedAndLivingGuardsHoldNoVictoryBack) {
  EnterHall({.pveMaxLevel = 44});
  Shorten(44).Showitem = "1:12:500";
  EnterLevel(44);
  // The guards with an OwnedFormIdx of 3 or more stay alive. The victory has to come all the same,
  // and the claim holds just the one prize set in Showitem.
  for (const Ref<UnitC>& guard : Enemies(true)) {
    if (guard.As<MonsterUnitC>()->OwnedFormIdx < 3) Kill(*guard);
  }
  KillAllThatCome();
  EXPECT_EQ(Received<pb::C2G_GetAwardByConfig>().at(0).otherAward, "1:12:500");
}

// The account was made when the content had only its first chapter.
TEST_F(Chests, ALevelNewerThanTheAccountIsBookedOnItsFirstWin) {
  server.Prepare({.pveMaxLevel = 24});
  server.Edit([](server::Player& player) {
    // Both records hold one entry per level, separated by bars. Keeping the first chapter's
    // entries leaves level 24 without one.
    for (const int record : {OneEventId::kCampaignStars, OneEventId::kChallenges}) {
      std::string& text = player.Event(record).eventStr;
      const std::vector<std::string> levels = Split(text, '|');
      text = Join(std::span(levels).first(kLevelsPerChapter), "|");
    }
  });
  LogIn();
  Shorten(24).Showitem = "1:12:500";
  EnterLevel(24);
  for (const Ref<UnitC>& guard : Enemies(true)) Kill(*guard);
  KillAllThatCome();
  EXPECT_EQ(Received<pb::C2G_GetAwardByConfig>().at(0).otherAward, "1:12:500");
  const server::Account stored = server.Read();
  const auto challenges =
      std::ranges::find(stored.events, OneEventId::kChallenges, &pb::PlayerOneEventDataServer::oneEventId);
  ASSERT_NE(challenges, stored.events.end());
  const std::vector<std::string> levels = Split(challenges->eventStr, '|');
  // The win fills the record up to all chapters of the present content. Index kLevelsPerChapter +
  // 3 is the fourth level of the second chapter, which is level 24.
  EXPECT_EQ(levels.size(), Config().GetMigongZhangjieCount() * kLevelsPerChapter);
  EXPECT_EQ(levels.at(kLevelsPerChapter + 3), "1:1:0");
}

TEST_F(Chests, ARestartBringsTheGuardsBackAndNoPrizeIsClaimedWhereThereIsNone) {
  EnterHall({.pveMaxLevel = 24});
  Shorten(24).Showitem = "0";
  EnterLevel(24);
  // These kills belong to the battle that is given up. After the restart both chests must stand at
  // Call again, not at BeKilled.
  for (const Ref<UnitC>& guard : Enemies(true)) Kill(*guard);
  Tap("btnSetting");
  Tap("MenuUI/btnRestart");
  WaitForScene();
  EXPECT_THAT(TempDataSave::Instance().challengeCallList,
              testing::ElementsAre(FightChallengeSate::Call, FightChallengeSate::Call));

  for (const Ref<UnitC>& guard : Enemies(true)) Kill(*guard);
  KillAllThatCome();
  EXPECT_EQ(Received<pb::C2G_GetAwardByConfig>().at(0).otherAward, "");
}

}  // namespace
}  // namespace gw
