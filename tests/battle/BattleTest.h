#pragma once

#include <map>

#include "battle/units/BattleLevel.h"
#include "battle/units/HeroUnitC.h"
#include "battle/units/MonsterUnitC.h"
#include "battle/units/SoldierUnitC.h"
#include "battle/units/SpawnPlayerC.h"
#include "battle/units/StatusC.h"
#include "tests/support/EngineTest.h"

namespace gw {

// Records what the units tell the hero bar.
struct TestSlot : HeroSlot {
  HeroBattleState BattleState() const override { return state; }
  Ref<HeroUnitC> HeroUnit() const override { return hero; }
  void SetHp(int curHp, int) override { shownHp = curHp; }
  void RefreshUpdateLvTimes(int offset, bool) override { skillPicks += offset; }
  void HeroDie() override { state = HeroBattleState::FuHuo; }
  void SoldierDie() override { ++soldierDeaths; }
  bool PercentFuHuoHero() override { return ++researchRolls, false; }
  void SkillPercentFuHuo(StatusC&) override { ++skillRolls; }
  void HideSelectIcon() override {}

  HeroBattleState state = HeroBattleState::Normal;
  Ref<HeroUnitC> hero;
  int shownHp = 0, skillPicks = 0, soldierDeaths = 0, researchRolls = 0, skillRolls = 0;
};

struct TestBuilding : Building {
  void ShowHealthBar(float damage) override;

  float hp = 100;
};

// A level without waves, screens or an end.
struct TestLevel : BattleLevel {
  HeroSlot* FindOptUIItem(int heroId) override { return slots.contains(heroId) ? &slots[heroId] : nullptr; }
  void ChangeMineralNum(int num) override { gold += num; }
  void ShowBossHealthBar(float hpPercent, const std::string&) override { bossBar = hpPercent; }
  std::vector<Ref<Building>> GetAllBuildCs() override { return buildings; }
  Ref<Node> GetCurLvMainCity() override { return home; }
  Ref<Node> GetMineSpawnPoint() override { return home; }
  Ref<Node> GetMirrorTowerSpawnPoint() override { return mirrorSpawnPoint; }
  void CheckSceneBuildSkillsToStatusC(StatusC&, UnitType) override {}
  void Update() override;

  std::map<int, TestSlot> slots;
  std::vector<Ref<Building>> buildings;
  Ref<Node> home, mirrorSpawnPoint;
  int gold = 0;
  float bossBar = -1;
  // False leaves the units standing where they are, while their buffs, statuses and skills go on.
  bool stepsUnits = true;
};

// A running battle on a flat field of 80 x 80 around the origin, with the sample tables and a new account that owns
// every hero. Its home lies at (-30, 0, 0). The spawning calls step until the unit is registered.
class BattleTest : public EngineTest {
 public:
  static void Kill(UnitC& unit, Ref<StatusC> attacker = {});

 protected:
  static constexpr int kSwordsman = 101, kArcher = 102, kMage = 103, kFootman = 211, kBowman = 231;
  static constexpr int kSnowman = 8101, kPenguin = 8103, kBat = 8104, kMammoth = 9001;

  BattleTest();
  // Starts over, with a new engine and the same seed.
  void Restart();

  // Puts the hero into that side's line-up, without any skills, unless it is there. Give it skills before AddHero.
  FightHeroData& Enlist(int heroId, BattleTeam team = BattleTeam::BlueTeam);
  Ref<HeroUnitC> AddHero(int heroId, Vec3 position = {}, BattleTeam team = BattleTeam::BlueTeam);
  // At the hero's next follow point.
  Ref<SoldierUnitC> AddSoldier(Ref<HeroUnitC> hero, int soldierId = kFootman);
  Ref<MonsterUnitC> AddMonster(int monsterId, Vec3 position, Callback<MonsterUnitC&> action = {});
  Ref<MonsterUnitC> AddBoss(int monsterId, Vec3 position);
  // A registered monster that neither moves nor attacks nor crits, with that many hp and no other stats.
  Ref<MonsterUnitC> AddDummy(Vec3 position = {}, int hp = 1000, BattleTeam team = BattleTeam::RedTeam);
  Ref<TestBuilding> AddBuilding(BuildType type, Vec3 position);

  // Call before spawning.
  void MakeItAnArena();
  // Hits vary at random in the sample tables; the fixture switches that off. Call before the first hit.
  static void SetDamageSpread(int flat, int percent);
  // The tables are this test's own.
  template <class Record>
  static Record& Edit(Row<Record> row) {
    return const_cast<Record&>(*row);
  }

  template <class T>
  Ref<T> Await(const Task<Ref<T>>& spawn) {
    EXPECT_TRUE(StepUntil([&] { return !spawn.IsRunning(); }));
    return spawn.Result();
  }

  Ref<TestLevel> level;
  Ref<SpawnPlayerC> spawner;

 private:
  void Prepare();
};

}  // namespace gw
