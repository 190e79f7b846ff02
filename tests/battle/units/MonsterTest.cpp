/*
 * Puts monsters into a simulated battle and checks how they move, fight and report. The fixture
 * keeps editable references to the monster's row, the level's row and the shared TempDataSave, so
 * a test writes its numbers there before it spawns a unit. Frames are then stepped until a
 * condition holds or a time has passed, and the outcome is read from the units, the level or
 * TempDataSave.
 */
#include "config/ConfigManager.h"
#include "player/TempDataSave.h"
#include "tests/battle/BattleTest.h"

namespace gw {
namespace {

struct CountingPost : GuardPost {
  void AllMonsterDie() override { ++reports; }
  int reports = 0;
};

class Monster : public BattleTest {
 protected:
  // The setup lambda refers to the local list of waypoints, so AddMonster has to run it before it
  // returns.
  Ref<MonsterUnitC> Send(std::initializer_list<Vec3> path) {
    std::vector<Ref<Node>> points;
    for (const Vec3& point : path) points.emplace_back(Node::Create("Waypoint"))->SetPosition(point);
    return AddMonster(kSnowman, {}, [&](MonsterUnitC& monster) { monster.MoveToPosition(points); });
  }

  cfg::Monster& row = Edit(Config().FightMonsterDict.At(kSnowman));
  cfg::Migong& levelRow = Edit(level->migong);
  TempDataSave& battle = TempDataSave::Instance();
};

TEST_F(Monster, ItsHpFollowTheLevelAndTheWave) {
  row.Hp = 100, row.Grow = 0.5f;
  levelRow.Lv = 3, levelRow.Lv1 = 5, levelRow.DiffXiShu = "50#0#0";
  levelRow.BossMonster = "3#1#0.5|6#1#0.2", levelRow.BossMonster1 = 2;
  Edit(Config().FightBaseDic).Endless = "3|25";
  const auto hpAt = [&](int wave, bool isEndless) {
    return Await(spawner->SpawnMonster({.monsterId = kSnowman, .wave = wave, .isEndless = isEndless}))
        ->statusC->curHp();
  };
  // At level 3 the hp is 100 * (1 + 0.5 * 3) = 250. Waves 2 and 5 add 25 and 10, in the ratio of
  // the shares 0.5 and 0.2; waves 1, 4 and 7 add nothing.
  for (const auto [wave, hp] : {std::pair{1, 250}, {2, 275}, {4, 250}, {5, 260}, {7, 250}})
    EXPECT_EQ(hpAt(wave, false), hp) << wave;

  battle.endlessStartWave = 20;
  EXPECT_EQ(hpAt(23, true), 400);
  EXPECT_EQ(hpAt(25, true), 600);
  // With this set the level comes from Lv1 instead: 100 * (1 + 0.5 * 5) = 350.
  battle.dungeonsType = 1;
  EXPECT_EQ(hpAt(1, false), 350);
}

TEST_F(Monster, ItWalksItsPathAndThenRazesTheBaseNearestFirst) {
  row.AtkBuild = 60;
  // From the path's end at (10, 0, 10) the tower is 4 away, the farm 6 and the city 14. The tower
  // is the nearest, yet it must keep its hp.
  const auto tower = AddBuilding(BuildType::JianTower, {10, 0, 14}), farm = AddBuilding(BuildType::Farm, {16, 0, 10});
  const auto city = AddBuilding(BuildType::MainCity, {24, 0, 10});
  const cfg::FightUp fortified{.DefBuild = 500};
  city->fightUp = fortified;
  const Ref<MonsterUnitC> monster = Send({{10, 0, 0}, {10, 0, 10}});

  ASSERT_TRUE(StepUntil([&] { return monster->Position().x > 7; }));
  EXPECT_LT(monster->Position().z, 0.5f);
  ASSERT_TRUE(StepUntil([&] { return !farm; }, 20));
  ASSERT_TRUE(StepUntil([&] { return city->hp < 100; }));
  // An attack of 60 against a defence of 500 still costs 1 hp, and the wait above ends at the
  // first hit.
  EXPECT_EQ(city->hp, 99);
  EXPECT_EQ(tower->hp, 100);
}

TEST_F(Monster, AWaypointOutOfReachCountsAfterTenSeconds) {
  Build(R"(<NavObstacle position="6 0 0" size="7 7"/>)");
  // The waypoint lies in the middle of the obstacle; the checks after 9 and 11 seconds bracket the
  // limit.
  const Ref<MonsterUnitC> monster = Send({{6, 0, 0}});
  StepSeconds(9);
  EXPECT_FALSE(monster->IsMoveOverPath());
  StepSeconds(2);
  EXPECT_TRUE(monster->IsMoveOverPath());
}

TEST_F(Monster, APassiveOneAnswersOnlyAHitFromSomeoneElse) {
  row.AttackType = static_cast<int>(MonsterAttackType::Passive);
  const Ref<MonsterUnitC> other = AddDummy({3, 0, 1}, 1000, BattleTeam::BlueTeam);
  const Ref<MonsterUnitC> monster = Send({{30, 0, 0}});
  monster->statusC->OnDamage(1, {.atker = monster->statusC});
  Step(5);
  EXPECT_FALSE(monster->AttackTarget);
  monster->statusC->OnDamage(1, {.atker = other->statusC});
  EXPECT_TRUE(StepUntil([&] { return other->statusC->curHp() < 1000; }));
}

TEST_F(Monster, AGuardFightsNearItsPostAndReturnsToIt) {
  const Ref<CountingPost> post = Node::Create("Post")->AddComponent<CountingPost>();
  const Ref<MonsterUnitC> guard = AddMonster(kSnowman, {}, [&](MonsterUnitC& monster) {
    monster.challengePosC = post;
    monster.OwnedFormIdx = 1;
  });
  AddBuilding(BuildType::MainCity, {-30, 0, 0});
  // One unit inside WarnRange draws the guard into a fight; the later move to one unit beyond it
  // sends the guard home.
  const Ref<MonsterUnitC> intruder = AddDummy({guard->WarnRange - 1, 0, 0}, 1000, BattleTeam::BlueTeam);
  ASSERT_TRUE(StepUntil([&] { return intruder->statusC->curHp() < 1000; }));

  intruder->GetNode().SetPosition({guard->WarnRange + 1, 0, 0});
  StepSeconds(6);
  EXPECT_LT(GroundDistance(guard->Position(), {}), 0.01f);
  EXPECT_EQ(guard->unitState(), UnitState::Idle);
  Kill(*guard);
  EXPECT_EQ(post->reports, 1);
}

TEST_F(Monster, AnEndlessBossHoldsTheWavesUntilTheFieldIsClear) {
  battle.isInEndless = true;
  // The minion has to be alive when the boss dies, or the field would already be clear.
  const Ref<MonsterUnitC> minion = AddMonster(kSnowman, {});
  EXPECT_FALSE(battle.isInEndlessBossStopWave);
  Kill(*AddBoss(kMammoth, {}));
  EXPECT_TRUE(battle.isInEndlessBossStopWave);
  Kill(*minion);
  EXPECT_FALSE(battle.isInEndlessBossStopWave);
}

TEST_F(Monster, TheWorldBossCarriesItsHpBetweenAttempts) {
  // The mode and the carried hp have to be set before the boss appears, because it starts from
  // those 600.
  level->battleWanfa = BattleType::CirculateBoss;
  battle.CirculateBossStartHp = 600;
  const Ref<MonsterUnitC> boss = AddBoss(kMammoth, {});
  EXPECT_TRUE(battle.CirculateBoss == boss);
  EXPECT_FLOAT_EQ(level->bossBar, 600.0f / boss->statusC->totalHData.Hp);
  boss->statusC->ReduceHp(100, {}, false, false);
  EXPECT_EQ(battle.CirculateBossCurHp, 500);
  Kill(*boss);
  EXPECT_EQ(battle.CirculateBossCurHp, 0);
}

}  // namespace
}  // namespace gw
