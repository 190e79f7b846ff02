/*
 * Holds the levels of two separate kinds of research: playerTechDic maps an id to a plain level,
 * while PlayerSodierTechDic maps an id to a shared record. The list methods join the soldier
 * levels with the configuration, picking for each research the row of its present level, and the
 * page sums are taken from those rows. Updates go into the dictionaries first and then notify the
 * screens where soldier research is concerned.
 */
#include "engine/core/Strings.h"
#include "player/NetworkPlayerManager.h"
#include "proto/Research.pb.h"
#include "ui/UIModuleSystem.h"

namespace gw {
namespace {

// A table holds one row per level, and only the row at the player's level passes: at level 3, the
// row with Lv 3. Research not yet begun counts as level 0 and appears only if the table has a row
// for that level.
Rows<cfg::SoldierAdd> CurrentLevels(const NetworkPlayerManager& mirror,
                                    const std::function<bool(const cfg::SoldierAdd&)>& matches) {
  return Config().SoldierAddDict.Where(
      [&](const auto& row) { return matches(row) && row.Lv == mirror.GetCurLvByID1(row.ID1); });
}

Rows<cfg::SoldierAdd> ByPlace(Rows<cfg::SoldierAdd> rows) {
  std::ranges::stable_sort(rows, {}, [](auto row) { return row->zuobiao; });
  return rows;
}

// Given rows from CurrentLevels, each Lv is a level reached, so rows at 2, 0 and 5 sum to 7.
int SumOfLevels(const Rows<cfg::SoldierAdd>& rows) {
  int sum = 0;
  for (const auto row : rows) sum += row->Lv;
  return sum;
}

}  // namespace

void NetworkPlayerManager::UpdateAllPlayerTechData(const std::vector<pb::PlayerTech>& levels) {
  playerTechDic.clear();
  for (const pb::PlayerTech& tech : levels) {
    // If an id is repeated the first level wins, whereas the soldier list below keeps the last.
    if (!playerTechDic.contains(tech.techId)) playerTechDic[tech.techId] = tech.techLv;
  }
}

void NetworkPlayerManager::UpdateAllPlayerTechData(int id, int lv) { playerTechDic[id] = lv; }

int NetworkPlayerManager::GetTotalUseTechPoints() const {
  int points = 0;
  for (const auto& [id, level] : playerTechDic) {
    const std::vector<int> costs = ParseInts(Config().GetSciences(id)->Lvupconsume, ':');
    // Entry i is the price of going from level i to i + 1: costs of 5:10:20 at level 2 give 15. A
    // level beyond the listed costs makes at() throw.
    for (int i = 0; i < level; ++i) points += costs.at(i);
  }
  return points;
}

void NetworkPlayerManager::UpdatePlayerSoldierTechList(const std::vector<pb::PlayerSoldierTech>& levels) {
  PlayerSodierTechDic.clear();
  for (const pb::PlayerSoldierTech& tech : levels) PlayerSodierTechDic[tech.techId] = Share(tech);
  // Sent once the dictionary is complete, so that a listener reading it does not find half a list.
  Notify(UINotifEnum::REFRESH_SOLDIER_TECH_PANEL);
}

void NetworkPlayerManager::UpdateOneSoldierTech(const pb::PlayerSoldierTech& tech) {
  // A new record replaces the old one, so a handle taken before the level-up still shows the
  // former level.
  const Shared<pb::PlayerSoldierTech> record = Share(tech);
  PlayerSodierTechDic[record->techId] = record;
  Notify(UINotifEnum::SOLDIER_TECH_LEVEL_UP, *record);
}

Shared<pb::PlayerSoldierTech> NetworkPlayerManager::GetSoldierTechDataByTechType(int techId) const {
  // For unknown research this is a fresh record outside the dictionary. Changes to it do not reach
  // the mirror, and its techId is not set to the id asked for.
  return PlayerSodierTechDic.ValueOr(techId, Shared<pb::PlayerSoldierTech>::Make());
}

int NetworkPlayerManager::GetCurLvByID1(int id1) const {
  const auto tech = PlayerSodierTechDic.ValueOr(id1);
  return tech ? tech->techLv : 0;
}

int NetworkPlayerManager::GetSoldierTechTotalLv() const {
  int sum = 0;
  for (const auto& [id, tech] : PlayerSodierTechDic) sum += tech->techLv;
  return sum;
}

// Computed anew on each call from id and level pairs, so there is no cached result to refresh
// after an update.
StatBonuses NetworkPlayerManager::GetAllSoldierTechEffectDict() const {
  std::vector<ResearchLevel> research;
  for (const auto& [id, tech] : PlayerSodierTechDic) research.push_back({tech->techId, tech->techLv});
  return StatFormulas(Config()).SoldierResearchBonuses(research);
}

Rows<cfg::SoldierAdd> NetworkPlayerManager::GetCurPageSoldierTechConfigList(int typeId, int pageId) const {
  return ByPlace(CurrentLevels(*this, [=](const auto& row) { return row.Type == typeId && row.AddID == pageId; }));
}

Rows<cfg::SoldierAdd> NetworkPlayerManager::GetCurAddTypeSoldierTechConfigList(int addTypeId) const {
  return ByPlace(CurrentLevels(*this, [=](const auto& row) { return row.Type1 == addTypeId; }));
}

// Unlike the two lists above, this one is left in the table's order.
Rows<cfg::SoldierAdd> NetworkPlayerManager::GetCurTypeSoldierTechConfigList(int typeId) const {
  return CurrentLevels(*this, [=](const auto& row) { return row.Type == typeId; });
}

// Sums over all pages of this type1, as the filter does not look at AddID.
int NetworkPlayerManager::GetCurPageLvSumByType1(int type1) const {
  return SumOfLevels(GetCurAddTypeSoldierTechConfigList(type1));
}

int NetworkPlayerManager::GetCurPageLvSumByTypeAndPage(int typeId, int pageId) const {
  return SumOfLevels(GetCurPageSoldierTechConfigList(typeId, pageId));
}

}  // namespace gw
