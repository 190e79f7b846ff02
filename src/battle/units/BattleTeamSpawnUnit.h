#pragma once

#include <string>

#include "battle/units/UnitIndex.h"
#include "engine/core/OrderedMap.h"
#include "player/BattleTeam.h"

namespace gw {

class BossUnitC;
class HeroUnitC;
class MonsterUnitC;
class SoldierUnitC;

// The living units of one side. A unit enters once its model is in place, and leaves when it dies.
class BattleTeamSpawnUnit {
 public:
  explicit BattleTeamSpawnUnit(BattleTeam team) : battleTeam(team) {}

  static std::string SquadKey(int heroId, int soldierId);

  void Add(UnitC& unit);
  // Leaves alone another unit that has taken over its key.
  void Remove(UnitC& unit);

  // Snapshots, since almost anything done to a unit can kill one. The first has heroes, soldiers, monsters, bosses.
  std::vector<Ref<UnitC>> Units() const;
  std::vector<Ref<SoldierUnitC>> Soldiers() const;
  bool HasMonsters() const { return !spawnMonsterObjDict.empty() || !spawnBossObjDict.empty(); }

  // For searches by place. It is built anew when asked for after the units have moved.
  const UnitIndex& Index();
  void MarkMoved() { isIndexStale_ = true; }

  BattleTeam battleTeam;
  OrderedMap<int64_t, Ref<HeroUnitC>> spawnHeroObjDict;                         // by UnitId, a copy by CopyUnitId
  OrderedMap<std::string, std::vector<Ref<SoldierUnitC>>> spawnSoldierObjDict;  // by SquadKey
  OrderedMap<int64_t, Ref<MonsterUnitC>> spawnMonsterObjDict;                   // by the node's instance id
  OrderedMap<int64_t, Ref<BossUnitC>> spawnBossObjDict;

 private:
  UnitIndex index_;
  bool isIndexStale_ = true;
};

}  // namespace gw
