/*
 * Files one side's units by kind, and builds from them the index for searches by place. Add and
 * Remove choose the dictionary by Type and work out the key anew, so a unit's type, ids and owner
 * must not change while it is registered. Only Add and MarkMoved make the index stale.
 */
#include "battle/units/BattleTeamSpawnUnit.h"

#include "battle/units/HeroUnitC.h"
#include "battle/units/MonsterUnitC.h"
#include "battle/units/SoldierUnitC.h"

namespace gw {

namespace {

// A copy shares its source's UnitId, and would replace it in the dictionary without a key of its
// own.
int64_t HeroKey(const UnitC& hero) { return hero.CopyUnitId > 0 ? hero.CopyUnitId : hero.UnitId; }

std::string SquadKeyOf(const UnitC& soldier) {
  // Only for soldiers: the cast throws for any other unit.
  return BattleTeamSpawnUnit::SquadKey(dynamic_cast<const SoldierUnitC&>(soldier).ownHeroUnitId, soldier.UnitId);
}

}  // namespace

// The separator keeps hero 1 with soldier 23 apart from hero 12 with soldier 3.
std::string BattleTeamSpawnUnit::SquadKey(int heroId, int soldierId) { return fmt::format("{}|{}", heroId, soldierId); }

void BattleTeamSpawnUnit::Add(UnitC& unit) {
  const Ref<UnitC> handle = &unit;
  switch (unit.Type) {
    case UnitType::FriendHero: spawnHeroObjDict[HeroKey(unit)] = handle.As<HeroUnitC>(); break;
    case UnitType::FriendSoldier: spawnSoldierObjDict[SquadKeyOf(unit)].push_back(handle.As<SoldierUnitC>()); break;
    case UnitType::EnermyMonster: spawnMonsterObjDict[unit.GetNode().InstanceId()] = handle.As<MonsterUnitC>(); break;
    case UnitType::EnermyBoss: spawnBossObjDict[unit.GetNode().InstanceId()] = handle.As<BossUnitC>(); break;
    case UnitType::Default: break;
  }
  MarkMoved();
}

void BattleTeamSpawnUnit::Remove(UnitC& unit) {
  switch (unit.Type) {
    case UnitType::FriendHero:
      if (spawnHeroObjDict.ValueOr(HeroKey(unit)).Get() == &unit) spawnHeroObjDict.erase(HeroKey(unit));
      break;
    case UnitType::FriendSoldier:
      if (auto* squad = spawnSoldierObjDict.Find(SquadKeyOf(unit))) {
        // An emptied squad keeps its entry. Monsters and bosses are erased instead, because
        // HasMonsters only asks whether their dictionaries are empty.
        std::erase_if(*squad, [&](const Ref<SoldierUnitC>& soldier) { return soldier.Get() == &unit; });
      }
      break;
    case UnitType::EnermyMonster: spawnMonsterObjDict.erase(unit.GetNode().InstanceId()); break;
    case UnitType::EnermyBoss: spawnBossObjDict.erase(unit.GetNode().InstanceId()); break;
    case UnitType::Default: break;
  }
}

std::vector<Ref<UnitC>> BattleTeamSpawnUnit::Units() const {
  std::vector<Ref<UnitC>> units;
  const auto add = [&](const auto& unit) {
    if (unit) units.emplace_back(unit);
  };
  for (const auto& [key, hero] : spawnHeroObjDict) add(hero);
  for (const auto& [key, squad] : spawnSoldierObjDict) std::ranges::for_each(squad, add);
  for (const auto& [key, monster] : spawnMonsterObjDict) add(monster);
  for (const auto& [key, boss] : spawnBossObjDict) add(boss);
  return units;
}

std::vector<Ref<SoldierUnitC>> BattleTeamSpawnUnit::Soldiers() const {
  std::vector<Ref<SoldierUnitC>> soldiers;
  for (const auto& [key, squad] : spawnSoldierObjDict) {
    std::ranges::copy_if(squad, std::back_inserter(soldiers), [](const auto& soldier) { return soldier.Get(); });
  }
  return soldiers;
}

const UnitIndex& BattleTeamSpawnUnit::Index() {
  // However many units move between two searches, the index is built once.
  if (std::exchange(isIndexStale_, false)) index_.Build(Units());
  return index_;
}

}  // namespace gw
