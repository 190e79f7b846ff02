/*
 * Builds the battle that the tests of units, buffs and skills run in, and puts units into it.
 * Prepare loads the tables, gives the account its heroes and builds the level from markup, in that
 * order, since the heroes are made from table rows. The Add methods go through the real spawner or
 * level and step the engine until the unit is there. What a test sets in TempDataSave, such as the
 * arena flag, decides which line-up and which slots later spawns use.
 */
#include "tests/battle/BattleTest.h"

#include "engine/core/Numbers.h"
#include "engine/io/Content.h"
#include "engine/scene/Registry.h"
#include "player/NetworkPlayerManager.h"
#include "player/TempDataSave.h"

namespace gw {

GW_COMPONENT(TestLevel)

namespace {

constexpr int kLevelId = 11;
constexpr int kDamageSpreadRow = 1109;
constexpr int kOverkill = 100'000'000;

// A hero at level 1 and rank 1 with six equipment entries of 0. Its troop is the first id of the
// career's list, so "211|231" would give 211.
pb::PlayerHeroData NewHero(const cfg::Creature& creature) {
  const pb::HeroJobInfo job{.jobId = ParseInt(creature.InitCareer), .rank = 1};
  return {.heroId = creature.ID,
          .equipList = std::vector<int64_t>(6),
          .solderId = ParseInts(Config().GetCareer(job.jobId)->InitTroop, '|').front(),
          .currentJob = job,
          .hasJobs = {job},
          .heroLv = 1};
}

}  // namespace

// Subtracts the damage from the building's own hp, which starts at 100, and removes the node at 0
// or below. Two blows of 50 are enough.
void TestBuilding::ShowHealthBar(float damage) {
  hp -= damage;
  if (hp <= 0) GetNode().Destroy();
}

void TestLevel::Update() {
  if (stepsUnits) spawnPlayerC->StepUnits();
}

BattleTest::BattleTest() { Prepare(); }

void BattleTest::Restart() {
  engine.reset();
  engine.emplace(EngineOptions{.clock = clock});
  Prepare();
}

void BattleTest::Prepare() {
  EXPECT_NO_THROW(ConfigManager::Instance().LoadFolder(Content::DefaultFolder() / "tables"));
  // Must follow the load, which brings in the row that is changed here.
  Edit(Config().GetConfiguration(kDamageSpreadRow)).Ids1 = "0";
  std::vector<pb::PlayerHeroData> heroes;
  // Walks the ids upwards from the swordsman and stops at the first gap, so a hero whose id lies
  // beyond a gap would not be owned.
  for (int id = kSwordsman; Config().GetCreature(id); ++id) heroes.push_back(NewHero(*Config().GetCreature(id)));
  Mirror().PlayerBaseData = Share(PlayerBaseData{.PlayerLevel = 1});
  Mirror().UpdatePlayerAllHeroData(heroes);

  level = Build(R"(
    <TestLevel>
      <Camera component="TouchCamera" boundMin="-60 -60" boundMax="60 60"/>
      <WalkableArea size="80 80"/>
      <BoxCollider tag="Ground" layer="8" size="100 0.2 100" center="0 -0.1 0"/>
      <UnitFactory bind="spawnPlayerC"/>
      <Canvas bind="UIPlaceObj"/>
      <Node name="Home" position="-30 0 0"/>
    </TestLevel>)")
              ->GetComponent<TestLevel>();
  level->home = level->GetNode().Find("Home");
  level->migong = Config().GetMigongDataById(kLevelId);
  level->isGameStart = true;
  spawner = level->spawnPlayerC;
}

// Outside the arena both teams share one list; in the arena each side has its own. The hero is
// moved into the list, so the result is looked up again instead of taken from the local variable.
FightHeroData& BattleTest::Enlist(int heroId, BattleTeam team) {
  TempDataSave& battle = TempDataSave::Instance();
  if (!battle.GetHeroData(heroId, team)) {
    FightHeroData hero;
    hero.heroId = heroId;
    hero.playerHeroData = Mirror().GetPlayerHeroDataByID(heroId);
    FightLineUp& side = team == BattleTeam::BlueTeam ? battle.tmpPvpBlueFightHeroList : battle.tmpPvpRedFightHeroList;
    (battle.isInPvp ? side : battle.tmpFightHeroList).push_back(Share(std::move(hero)));
  }
  return *battle.GetHeroData(heroId, team);
}

// The line-up entry has to exist before the spawn. A hero bar slot is filled for blue heroes
// outside the arena; for others FindOptUIItem keeps returning null unless a test adds the slot
// itself.
Ref<HeroUnitC> BattleTest::AddHero(int heroId, Vec3 position, BattleTeam team) {
  Enlist(heroId, team);
  const bool isArena = TempDataSave::Instance().isInPvp;
  const auto takeSlot = [&](HeroUnitC& hero) {
    if (isArena || team != BattleTeam::BlueTeam) return;
    level->slots[heroId].hero = &hero;
    level->slots[heroId].state = HeroBattleState::Normal;
  };
  return Await(spawner->SpawnHero(position, heroId, 0, team, takeSlot, isArena));
}

Ref<SoldierUnitC> BattleTest::AddSoldier(Ref<HeroUnitC> hero, int soldierId) {
  // Soldiers with a negative callIndex hold no place in the squad and are left out. With two
  // placed soldiers the next place is 2, the third follow point.
  const int place = std::ranges::count_if(hero->Registry().Soldiers(), [&](const Ref<SoldierUnitC>& soldier) {
    return soldier->ownHeroUnit == hero && soldier->callIndex >= 0;
  });
  const Vec3 position = hero->soldierFollowPoints.at(place)->Position();
  return Await(level->SpawnSquadSoldier(position, soldierId, hero->UnitId, place, hero->Team()));
}

Ref<MonsterUnitC> BattleTest::AddMonster(int monsterId, Vec3 position, Callback<MonsterUnitC&> action) {
  return Await(spawner->SpawnMonster({position, monsterId}, std::move(action)));
}

Ref<MonsterUnitC> BattleTest::AddBoss(int monsterId, Vec3 position) {
  return Await(spawner->SpawnBoss({position, monsterId}));
}

// Takes a normal monster and strips it after the spawn. With crits at 0 and no defence, a blow
// costs exactly its amount, which the tests' sums rely on. The totals are recalculated last
// because they come from the base values set just before.
Ref<MonsterUnitC> BattleTest::AddDummy(Vec3 position, int hp, BattleTeam team) {
  const Ref<MonsterUnitC> dummy =
      Await(spawner->SpawnMonster({.position = position, .monsterId = kSnowman, .team = team}));
  dummy->monsterAttackType = MonsterAttackType::OnlyAttackMainCity;
  dummy->MoveSpeed = 0;
  dummy->CareerId = 0;
  StatusC& status = *dummy->statusC;
  status.baseHData = {.Hp = hp};
  status.baseSkillAttr.critAtkPercent = status.baseSkillAttr.apCritPercent = 0;
  status.CalculateStatus(false, true);
  return dummy;
}

Ref<TestBuilding> BattleTest::AddBuilding(BuildType type, Vec3 position) {
  static const cfg::FightUp undefended;
  const Ref<Node> node = Build(R"(<SphereCollider tag="BlueTeam" radius="1.5"/>)");
  node->SetPosition(position);
  const Ref<TestBuilding> building = node->AddComponent<TestBuilding>();
  building->buildType = type;
  building->Radius = 1.5f;
  building->fightUp = undefended;
  level->buildings.emplace_back(building);
  // The spawner keeps one main city, so a second one added later takes the place of the first.
  if (type == BuildType::MainCity) spawner->mainCity = building;
  return building;
}

// The mode is stored in three places that have to agree. Enlist and AddHero read isInPvp, so a
// hero added earlier would sit in the shared list.
void BattleTest::MakeItAnArena() {
  TempDataSave::Instance().isInPvp = true;
  TempDataSave::Instance().wanfa = static_cast<int>(BattleType::PVP);
  level->battleWanfa = BattleType::PVP;
}

void BattleTest::SetDamageSpread(int flat, int percent) {
  // Joins the two numbers with a bar: 5 and 10 become "5|10". Prepare leaves the row at "0", which
  // means no spread.
  Edit(Config().GetConfiguration(kDamageSpreadRow)).Ids1 = fmt::format("{}|{}", flat, percent);
}

void BattleTest::Kill(UnitC& unit, Ref<StatusC> attacker) {
  // Goes through the ordinary damage path, so that the death and its attacker count as in a real
  // fight.
  unit.statusC->ReduceHp(kOverkill, {.atker = std::move(attacker)}, false, false);
}

}  // namespace gw
