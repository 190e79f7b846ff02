/*
 * Runs small battles frame by frame and checks what units do over time: finding targets, swinging,
 * standing stunned, showing a bar, dying and leaving the registry. Spawns and bars finish loading
 * over later frames, so the tests step until a condition holds or for a set time before they look.
 * Where units must hold still, stepsUnits is switched off while time goes on. One test plays the
 * same fight twice and needs identical hp in each frame.
 */
#include <gmock/gmock.h>

#include "battle/units/AniToEvent.h"
#include "battle/units/HealthBar.h"
#include "config/ConfigManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Image.h"
#include "player/TempDataSave.h"
#include "tests/battle/BattleTest.h"

namespace gw {
namespace {

using Fight = BattleTest;

TEST_F(Fight, TheIndexFindsWhatAFullScanFinds) {
  // Units must not move, or the positions measured by the full scan could differ from those the
  // index holds.
  level->stepsUnits = false;
  RandomSource random;
  const auto somewhere = [&] { return Vec3(random.Range(-20.0f, 20.0f), 0, random.Range(-20.0f, 20.0f)); };
  for (int i = 0; i < 100; ++i) spawner->SpawnMonster({somewhere(), i % 4 ? kSnowman : kBat});
  // Spawning takes frames; before this, Units() may lack some of the hundred.
  ASSERT_TRUE(StepUntil([&] { return spawner->PendingSpawns() == 0; }));
  BattleTeamSpawnUnit& side = spawner->GetSpawnUnit(BattleTeam::RedTeam);
  const UnitIndex& index = side.Index();
  // Deaths after the spawning check that the index also drops units.
  for (int i = 0; i < 10; ++i) Kill(*side.Units()[i]);

  for (int i = 0; i < 300; ++i) {
    // The goal runs from 0 to 4: 1 takes any unit, 2 those that are not bats, 3 the bats, while 0
    // and 4 match none and must give null.
    const UnitIndex::Search search{somewhere(), somewhere(), random.Range(0.0f, 15.0f), i % 5};
    std::vector<Ref<UnitC>> inArea = side.Units();
    std::erase_if(inArea,
                  [&](const auto& unit) { return GroundDistance(unit->Position(), search.center) > search.range; });
    // Compares order too, so Within has to return units in the order of the registry.
    EXPECT_TRUE(index.Within(search.center, search.range) == inArea);

    std::erase_if(inArea, [&](const auto& unit) {
      return search.atkGoal != 1 && search.atkGoal != (unit->UnitId == kBat ? 3 : 2);
    });
    // The area lies around center but the distance is taken from another point. On a tie
    // min_element keeps the first, so Nearest must prefer the unit that comes earlier in the
    // registry.
    const auto nearest = std::ranges::min_element(
        inArea, {}, [&](const auto& unit) { return GroundDistance(unit->Position(), search.from); });
    EXPECT_TRUE(index.Nearest(search) == (nearest == inArea.end() ? nullptr : *nearest));
  }
}

TEST_F(Fight, AUnitWalksUpSwingsAndHitsOnTheEvent) {
  // Enough hp to outlive the hits, and to the left of the hero, which is why the model's x scale
  // turns negative.
  const Ref<MonsterUnitC> dummy = AddDummy({-5, 0, 0}, 100000);
  const Ref<HeroUnitC> hero = AddHero(kSwordsman);
  ASSERT_TRUE(StepUntil([&] { return hero->AnimName == "move"; }));
  EXPECT_LT(hero->modelObj->LocalScale().x, 0);
  ASSERT_TRUE(StepUntil([&] { return hero->AnimName == "attack"; }));
  EXPECT_NEAR(GroundDistance(hero->Position(), dummy->Position()), hero->AttackRange, 0.2f);
  const double firstSwing = Time::Now();

  hero->MoveToPosition({10, 0, 0}, 4);
  EXPECT_EQ(hero->unitState(), UnitState::NormalAttack) << "a swing refuses a move order";
  // Two frames into the swing no hp is lost yet, because damage comes with the clip's event and
  // not with the start of the swing.
  Step(2);
  EXPECT_EQ(dummy->statusC->curHp(), 100000);
  ASSERT_TRUE(StepUntil([&] { return dummy->statusC->curHp() < 100000; }, 1));

  ASSERT_TRUE(StepUntil([&] { return hero->isCanNormal || hero->NormalAttackPassTime == 0; }));
  // Measured from one swing to readiness for the next, with a frame of slack at either end.
  EXPECT_NEAR(Time::Now() - firstSwing, hero->NormalAttackCD(), 2 * frameTime);
}

TEST_F(Fight, ASwingStartsOverEvenWhenNothingElseWasPlayedInBetween) {
  const Ref<HeroUnitC> hero = AddHero(kSwordsman);
  int hits = 0;
  hero->SetAttackEventHandle([&] { ++hits; }, UnitState::NormalAttack);
  // Keeps the hero from acting by itself, so no other clip plays between the two swings. If
  // PlayAnim did not rewind the finished clip, the second event would never come and hits would
  // stay at 1.
  level->stepsUnits = false;
  for (int i = 0; i < 2; ++i) {
    hero->PlayAnim(UnitState::NormalAttack);
    StepSeconds(1);
    hero->EndAnimLock();
  }
  EXPECT_EQ(hits, 2);
}

TEST_F(Fight, AStunnedUnitStandsAndThenGoesOn) {
  const Ref<Node> goal = Build(R"(<Node position="30 0 0"/>)");
  const Ref<MonsterUnitC> monster = AddMonster(kSnowman, {}, [&](MonsterUnitC& m) { m.MoveToPosition({&goal, 1}); });
  StepSeconds(1);
  monster->statusC->stun = true;
  // One frame for the stun to take hold before the position is noted.
  Step();
  const Vec3 stunnedAt = monster->Position();
  StepSeconds(1);
  EXPECT_EQ(monster->Position(), stunnedAt);
  monster->statusC->stun = false;
  StepSeconds(2);
  EXPECT_NEAR(monster->Position().x - stunnedAt.x, 2 * monster->MoveSpeed, 0.4f);
}

TEST_F(Fight, ABarShowsOnlyWhileHurtAndLeavesWithTheBody) {
  const Ref<MonsterUnitC> dummy = AddDummy();
  // The bar loads after its unit, so myProgress is read only after these frames.
  Step(2);
  const Ref<HealthBar> bar = dummy->myProgress;
  EXPECT_FALSE(bar->ActiveSelf());
  dummy->statusC->OnDamage(400, {});
  Step(3);
  EXPECT_TRUE(bar->ActiveSelf());
  EXPECT_FLOAT_EQ(bar->HpBarImg->Fill(), 0.6f);
  // The delayed bar still shows full while the main one is already at 600 of 1000; it catches up
  // within the next 0.6 seconds.
  EXPECT_EQ(bar->HpBarImgDelay->Fill(), 1);
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(bar->HpBarImgDelay->Fill(), 0.6f);
  dummy->statusC->Heal(400, false);
  // Full hp hides the bar at once, without another step.
  EXPECT_FALSE(bar->ActiveSelf());

  // Read before the kill, since the model goes away with the unit. The body stays for the fall and
  // at least 0.4 seconds more, and is gone by 0.7, while the registry drops it immediately.
  const float fall = dummy->modelObj->GetComponent<ClipPlayer>()->Duration("dead");
  Kill(*dummy);
  EXPECT_FALSE(spawner->GetSpawnUnit(BattleTeam::RedTeam).HasMonsters());
  StepSeconds(fall + 0.4f);
  EXPECT_TRUE(dummy);
  StepSeconds(0.3f);
  EXPECT_FALSE(dummy);
  EXPECT_FALSE(bar);
}

TEST_F(Fight, ASpawnThatFailsOrIsCalledOffLeavesTheRegistryEmpty) {
  // Enlisted but not spawned, so the soldier has no hero to join and the spawn yields nothing.
  Enlist(kSwordsman);
  EXPECT_FALSE(Await(level->SpawnSquadSoldier({}, kFootman, kSwordsman, 0, BattleTeam::BlueTeam))) << "it has no hero";

  Templates::Instance().shouldFail = [](std::string_view address) { return address.ends_with("_3d"); };
  EXPECT_FALSE(AddMonster(kSnowman, {}));
  // Templates is shared, so the failure must be lifted before anything else is spawned.
  Templates::Instance().shouldFail = {};
  TakeExceptions();

  // Its bar is still loading.
  AddMonster(kSnowman, {})->GetNode().Destroy();
  Step(3);
  EXPECT_EQ(level->UIPlaceObj->ChildCount(), 0);
  EXPECT_EQ(spawner->PendingSpawns(), 0);
  for (const BattleTeamSpawnUnit& side : spawner->spawnUnitDict) EXPECT_THAT(side.Units(), testing::IsEmpty());
}

TEST_F(Fight, EveryModelCanStrikeAndFall) {
  std::set<std::string> models;
  for (const cfg::Creature& row : Config().allBaseCreatureDataDict) models.insert(row.Icon);
  for (const cfg::Monster& row : Config().FightMonsterDict) models.insert(row.Model);
  for (const std::string& name : models) {
    SCOPED_TRACE(name);
    const Ref<Node> model = Templates::Instance().Get(name + "_3d");
    // Ends the test on a model that fails to load, as the lines after it use the pointer.
    ASSERT_TRUE(model);
    const Ref<ClipPlayer> clips = model->GetComponent<ClipPlayer>();
    for (const char* clip : {"idle", "move", "dead"}) EXPECT_TRUE(clips->Has(clip)) << clip;
    // Without this event in the clip a swing would play but never land.
    EXPECT_TRUE(clips->HasEvent("attack", "attack"));
    EXPECT_TRUE(model->GetComponent<AniToEvent>()->attackPrefab);
  }
}

TEST_F(Fight, TwoSquadsFightToTheEndTwiceAlike) {
  const auto fight = [&] {
    Restart();
    MakeItAnArena();
    SetDamageSpread(1, 5);
    // Held back until both sides are complete; otherwise early arrivals could fight while others
    // still load.
    level->isGameStart = false;
    for (const auto [team, x] : {std::pair{BattleTeam::BlueTeam, -12.0f}, {BattleTeam::RedTeam, 12.0f}}) {
      for (const auto [heroId, soldierId] : {std::pair{kSwordsman, kFootman}, {kArcher, kBowman}}) {
        const Ref<HeroUnitC> hero = AddHero(heroId, {x, 0, heroId == kArcher ? 5 : -5}, team);
        for (int i = 0; i < 5; ++i) AddSoldier(hero, soldierId);
      }
    }
    level->isGameStart = true;

    // Everyone's hp, frame by frame.
    std::vector<int> story;
    // StepUntil calls this as it steps, which is how the story grows. The loop does not stop at an
    // empty side, so the survivors' hp is recorded as well.
    const auto isDecided = [&] {
      bool isAnyEmpty = false;
      for (const BattleTeamSpawnUnit& side : spawner->spawnUnitDict) {
        for (const Ref<UnitC>& unit : side.Units()) story.push_back(unit->statusC->curHp());
        isAnyEmpty |= side.Units().empty();
      }
      return isAnyEmpty;
    };
    EXPECT_TRUE(StepUntil(isDecided, 120));
    return story;
  };
  EXPECT_TRUE(fight() == fight());
}

TEST_F(Fight, AHeroAndItsSquadMayDieInTheMiddleOfTheWalk) {
  const Ref<HeroUnitC> hero = AddHero(kSwordsman);
  const Ref<SoldierUnitC> first = AddSoldier(hero), second = AddSoldier(hero);
  // A step that kills, as a trigger can.
  struct Traitor : SoldierUnitC {
    void Act() override { BattleTest::Kill(*victim); }
    Ref<UnitC> victim;
  };
  // A second unit component on the first soldier's node, so destroying that node later removes
  // both.
  const Ref<Traitor> traitor = first->GetNode().AddComponent<Traitor>();
  traitor->CreateInit(UnitType::FriendSoldier);
  traitor->victim = hero;
  auto& squad = hero->Registry().spawnSoldierObjDict.begin()->second;
  // Put in front, so the hero dies and the squad is dismissed while the walk over this same list
  // has barely begun.
  squad.insert(squad.begin(), traitor);

  Step();
  // Left in place, it would try to kill the hero again on each step.
  traitor->GetNode().Destroy();
  EXPECT_TRUE(second->isInReturnSpawn);
  EXPECT_TRUE(StepUntil([&] { return !second; }, 15));
}

}  // namespace
}  // namespace gw
