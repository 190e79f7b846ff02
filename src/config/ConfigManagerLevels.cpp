/*
 * Serves the data of chapters, dungeons, bosses, robots and buildings. Lookups by exact columns
 * use the indexes in storage, while lists by type scan the whole table and keep its order.
 * Building effects and job skills are also decoded here into values that callers can use directly.
 */
#include "config/ConfigStorage.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace gw {

int ConfigManager::GetMigongZhangjieCount() const { return storage->chapterCount; }

Rows<cfg::Migong> ConfigManager::GetChapter(int chaptersId) const {
  return storage->levelsOfChapter.Find({chaptersId});
}

Rows<cfg::Dungeon> ConfigManager::GetDungeonList(int type) const {
  return DungeonDict.Where([type](const auto& row) { return row.type == type; });
}

Row<cfg::Dungeon> ConfigManager::GetDungeon(int type, int difficulty) const {
  return storage->dungeonByDifficulty.First({type, difficulty});
}

Rows<cfg::Xboss> ConfigManager::GetXbossDbByType(int bossType) const {
  return XbossDict.Where([bossType](const auto& row) { return row.Type == bossType; });
}

Rows<cfg::Xbossreward> ConfigManager::GetXbossRewardByType(int type) const {
  return XbossrewardDict.Where([type](const auto& row) { return row.Type == type; });
}

Row<cfg::Boundless> ConfigManager::GetBoundless(int att) const { return storage->boundlessByAtt.First({att}); }

std::vector<float> ConfigManager::GetRobotAttr(int id) const {
  const Row<cfg::Robot> robot = RobotDict.Find(id);
  if (!robot) return {};
  // The order is fixed, since callers receive bare numbers and can tell them apart only by
  // position.
  return {robot->HP, robot->Atk, robot->Def, robot->Ap, robot->Mdef, robot->Dex};
}

Rows<cfg::FightUp> ConfigManager::GetFightUpList() const {
  // Taking only level 1 rows keeps the higher levels of a building out of the list.
  Rows<cfg::FightUp> buildings = FightUpDict.Where([](const auto& row) { return row.Lv == 1 && row.Edit == 1; });
  std::ranges::stable_sort(buildings, {}, [](auto building) { return building->Sort; });
  return buildings;
}

Row<cfg::FightUp> ConfigManager::GetFightUpDbByLevelAndType(BuildType type, int level) const {
  // The middle column is fixed at 0 here, while the lookup by building ID passes concernBuildId in
  // that place.
  return storage->buildingByType.First({static_cast<int>(type), 0, level});
}

Row<cfg::FightUp> ConfigManager::GetFightUpDbByBuildIDAndConcernAndLv(int buildId, int concernBuildId,
                                                                      int level) const {
  return storage->buildingById.First({buildId, concernBuildId, level});
}

// Turns text such as "{5:10:2}" into 5, 10 and 2. With "{5}" the other two values keep their
// defaults, and with more than three parts only the first is read.
BuildEffect ConfigManager::GetFightUpEffectByFightUpDb(Row<cfg::FightUp> fightUp) {
  if (!fightUp) return {};
  const std::vector<std::string> parts = Split(ReplaceAll(ReplaceAll(fightUp->Effice, "{", ""), "}", ""), ':');
  BuildEffect effect{ParseInt(parts[0])};
  if (parts.size() == 2 || parts.size() == 3) effect.val2 = ParseInt(parts[1]);
  if (parts.size() == 3) effect.val3 = ParseInt(parts[2]);
  return effect;
}

std::vector<int> ConfigManager::GetFightDungeonJobSkills(int typeHero) const {
  using cfg::Fight;
  // The order is the mapping: typeHero 1 reads Zsjs and 8 reads Ysjs, so reordering entries would
  // give heroes another job's skill.
  static constexpr std::array kJobSkills = {&Fight::Zsjs, &Fight::Qbjs, &Fight::Gbjs, &Fight::Fbjs,
                                            &Fight::Mfjs, &Fight::Ssjs, &Fight::Mwjs, &Fight::Ysjs};
  if (!FightBaseDic || typeHero < 1 || typeHero > Count(kJobSkills)) return {};
  const int skillId = (*FightBaseDic).*kJobSkills[typeHero - 1];
  // Zero or a negative number means no skill and gives an empty list, not a list holding 0.
  if (skillId <= 0) return {};
  return {skillId};
}

}  // namespace gw
