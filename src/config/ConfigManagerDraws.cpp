/*
 * Draws names, skill cards and troops at random from the configuration tables, and answers what a
 * troop upgrade costs. A draw first narrows a table to its candidates, by a rolled quality or tier
 * where one applies, and PickOne then takes one with equal chance. PickOne throws on an empty
 * list, so a caller that accepts "nothing to draw" has to test for that first. The cost and troop
 * ID functions involve no chance.
 */
#include "config/ConfigManager.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"

namespace gw {
namespace {

constexpr int kTroopIdsStart = 1000;
constexpr int kTroopFormStep = 100;

// For each rank: quality 2, quality 3, quality 4 and 5.
using RankTable = std::array<std::array<int, 3>, 12>;
constexpr RankTable kTroopCopies = {{{1, 1, 1},
                                     {2, 2, 2},
                                     {3, 3, 3},
                                     {8, 6, 4},
                                     {16, 10, 6},
                                     {32, 16, 8},
                                     {48, 32, 10},
                                     {64, 40, 12},
                                     {80, 48, 16},
                                     {96, 52, 18},
                                     {112, 56, 24},
                                     {118, 60, 30}}};
constexpr RankTable kTroopGold = {{{100, 200, 3000},
                                   {200, 2000, 6000},
                                   {400, 4000, 10000},
                                   {800, 8000, 16000},
                                   {2000, 12000, 32000},
                                   {4000, 26000, 64000},
                                   {8000, 30000, 80000},
                                   {16000, 40000, 88000},
                                   {18000, 48000, 96000},
                                   {20000, 52000, 124000},
                                   {24000, 56000, 162000},
                                   {30000, 60000, 220000}}};

// Qualities 4 and 5 share the last column: copies for quality 5 at rank 3 are column min(5, 4) - 2
// = 2 of {8, 6, 4}, so 4. A quality outside 2 to 5 costs 1 whatever the rank; otherwise a rank
// outside 0 to 11 throws.
int RankCost(const RankTable& table, int quality, int rank) {
  if (quality < 2 || quality > 5) return 1;
  return table.at(rank)[std::min(quality, 4) - 2];
}

template <class T>
T PickOne(const std::vector<T>& candidates, std::string_view what) {
  if (candidates.empty()) throw std::out_of_range(fmt::format("there is no {} to draw", what));
  return candidates[Random::Range(0, Count(candidates))];
}

// The roll runs from 0 to 99, which gives 61% quality 2, 37% quality 3 and 2% quality 4.
int RollSkillQuality() {
  const int roll = Random::Range(0, 100);
  if (roll >= 98) return 4;
  return roll >= 61 ? 3 : 2;
}

int RollTroopTier() { return Random::Range(0, 100) >= 97 ? 4 : 2; }

}  // namespace

std::string ConfigManager::GetRandomName() const {
  // Gives 0 or 2, so the two halves of a name come from lists 0 and 1 or from lists 2 and 3, never
  // from a mixed pair.
  const int firstList = Random::Range(0, 2) * 2;
  const std::string first = PickOne(randomNameDict[firstList], "name");
  return first + PickOne(randomNameDict[firstList + 1], "name");
}

Row<cfg::Skills> ConfigManager::GetSkillCardsDataByQuality(int type, int notMaxSkill,
                                                           const std::map<int, int>& bookLevels) const {
  const auto cards = [&](auto matches) {
    return SkillDict.Where([&](const cfg::Skills& skill) {
      const bool inPool = type == 0 || skill.PoolKind == type;
      return inPool && skill.Level == 1 && skill.Quality >= 2 && skill.Quality <= 4 && matches(skill);
    });
  };
  // Rolled before the branch, so a random number is used up even when the quality is then ignored.
  const int quality = RollSkillQuality();
  if (notMaxSkill == 0) return PickOne(cards([&](const auto& skill) { return skill.Quality == quality; }), "skill");

  // Skills without a book come first, at any quality from 2 to 4.
  Rows<cfg::Skills> candidates = cards([&](const auto& skill) { return !bookLevels.contains(skill.ID); });
  if (candidates.empty()) {
    // Reached only when every skill in the pool has a book level, so at() finds each one. A skill
    // at level 3 of 5 stays in, one at 5 of 5 drops out.
    candidates = cards([&](const auto& skill) { return bookLevels.at(skill.ID) < Count(GetSkillIDList(skill.ID)); });
  }
  return candidates.empty() ? Row<cfg::Skills>() : PickOne(candidates, "skill");
}

Row<cfg::Creature> ConfigManager::GetBuduiDataByQuality(int num, int type, int tier) const {
  const int rolledTier = RollTroopTier();
  if (tier == 0) tier = rolledTier;
  Rows<cfg::Creature> candidates = GetTroopsDataList(type);
  // A num below 1 rejects every troop, which makes PickOne throw; larger values make no
  // difference.
  std::erase_if(candidates, [&](auto troop) { return num < 1 || troop->LockLv != tier; });
  return PickOne(candidates, "troop");
}

Rows<cfg::Creature> ConfigManager::GetTroopsDataList(int type) const {
  return allBaseCreatureDataDict.Where([type](const cfg::Creature& troop) {
    if (troop.ID <= kTroopIdsStart || troop.LockLv == 0) return false;
    // Type 0 takes qualities 1 to 4, types 1 to 3 take exactly quality 2 to 4, and other types
    // take any quality.
    if (type == 0) return troop.Quality >= 1 && troop.Quality <= 4;
    return type < 1 || type > 3 || troop.Quality == type + 1;
  });
}

int ConfigManager::GetTroopsUpNum(int quality, int rank) { return RankCost(kTroopCopies, quality, rank); }

int ConfigManager::GetTroopsUpGold(int quality, int rank) { return RankCost(kTroopGold, quality, rank); }

// Levels up to 3 keep the base ID, 4 to 6 add 100 and higher ones add 200: 1009 becomes 1109 at
// level 5.
int ConfigManager::GetTrueTroopidByBaseID(int creatureID, int level) {
  if (level <= 3) return creatureID;
  return creatureID + (level <= 6 ? 1 : 2) * kTroopFormStep;
}

}  // namespace gw
