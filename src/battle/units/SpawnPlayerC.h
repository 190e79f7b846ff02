#pragma once

#include <array>
#include <map>

#include "battle/units/BattleTeamSpawnUnit.h"
#include "battle/units/UnitKinds.h"
#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

namespace gw {

namespace cfg {
struct Creature;
}
class Building;
class StatusC;

struct MonsterOrder {
  Vec3 position;
  int monsterId = 0;
  int wave = 1;
  BattleTeam team = BattleTeam::RedTeam;
  bool isEndless = false;
  bool isRandPos = false;  // scatters it around the position
};

// The factory of a battle's units, and their roll.
//
// A spawn loads the kind's base template, calls `action`, sets the unit up, loads its model and registers it. Its task
// then gives the unit; it gives nothing when a load failed or the unit was destroyed on the way, as `action` may do.
class SpawnPlayerC : public Component {
 public:
  void InitSpawnUnitDict();
  BattleTeamSpawnUnit& GetSpawnUnit(BattleTeam team) { return spawnUnitDict[static_cast<size_t>(team)]; }
  // The other side's.
  BattleTeamSpawnUnit& GetSpawnUnitExcept(BattleTeam team) { return GetSpawnUnit(Opponent(team)); }
  // The real hero, also while its model is loading or it lies dead; a living one comes first.
  Ref<HeroUnitC> FindHero(int heroId, BattleTeam team) const;
  // Spawns that have been asked for and have neither registered nor failed.
  int PendingSpawns() const { return pendingSpawns_; }

  // The frame step of every registered, active unit. The level calls it.
  void StepUnits();

  Task<Ref<HeroUnitC>> SpawnHero(Vec3 callPos, int heroId, int64_t copyHeroId, BattleTeam team,
                                 Callback<HeroUnitC&> action, bool isInPVP);
  // `action` has to call SetHero.
  Task<Ref<SoldierUnitC>> SpawnSoldier(Vec3 spawnPos, int soldierId, BattleTeam team, Callback<SoldierUnitC&> action,
                                       bool isInPVP);
  Task<Ref<MonsterUnitC>> SpawnMonster(MonsterOrder order, Callback<MonsterUnitC&> action = {});
  Task<Ref<MonsterUnitC>> SpawnBoss(MonsterOrder order, Callback<MonsterUnitC&> action = {});

  // An effect's template, in a later frame; nothing when it fails to load.
  static Task<Ref<Node>> GetSkillPerfab(std::string address);

  // The flag and the line that a dragged hero shows. A hero keeps them for the battle; none when all are taken.
  void InitLineObjsAndEndFlag();
  Ref<Node> SetEndFlagUse(int heroId);
  Ref<Node> SetLineUse(int heroId);
  // These hide them.
  void DetEndFlagUse(int heroId);
  void DetLineUse(int heroId);

  static void EquipAddPower(StatusC& status);

  std::array<BattleTeamSpawnUnit, 2> spawnUnitDict{BattleTeamSpawnUnit(BattleTeam::BlueTeam),
                                                   BattleTeamSpawnUnit(BattleTeam::RedTeam)};
  Ref<Building> mainCity;
  std::vector<Ref<Node>> endFlagList, lineObjList;
  GW_FIELDS(endFlagList, lineObjList)

 protected:
  void Awake() override;

 private:
  struct Blueprint;

  Task<Ref<UnitC>> Spawn(Blueprint blueprint, Callback<UnitC&> prepare);
  Task<Ref<MonsterUnitC>> SpawnEnemy(UnitType type, MonsterOrder order, Callback<MonsterUnitC&> action);
  Ref<UnitC> MakeUnit(const Node& base, const Blueprint& blueprint);
  void PlaceModel(UnitC& unit, const Node& modelTemplate, const Blueprint& blueprint);
  void JustSetBaseData(StatusC& status, const cfg::Creature& creature, int heroId);
  void MarkMoved();

  int onlyId_ = 0;
  int pendingSpawns_ = 0;
  std::vector<Ref<HeroUnitC>> realHeroes_;
  std::map<int, Ref<Node>> endFlagUsedDict_, lineUsedDict_;
};

}  // namespace gw
