/*
 * Answers questions about heroes, careers, hero stars, experience and skills from the loaded
 * tables. Lookups by several columns go through the indexes in storage, while the rest scan a
 * table or use its own key. Absent data mostly comes back as an empty row, an empty list or 0, so
 * callers have to check before they use a result. Lists that get filtered or sorted are local
 * ones, which leaves the shared tables and indexes unchanged.
 */
#include "config/ConfigStorage.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace gw {
namespace {

constexpr int kHeroCampsEnd = 10;
// Doubles as the last stage of a star and as the one that holds its talent.
constexpr int kTalentStage = 6;

// The member pointer picks the column, so skills and troops share one loop. Values keep the order
// of the ranks, and repeated ones stay.
std::vector<int> NonZero(const Rows<cfg::CareerLv>& ranks, int cfg::CareerLv::* column) {
  std::vector<int> values;
  for (const Row<cfg::CareerLv> rank : ranks) {
    if ((*rank).*column != 0) values.push_back((*rank).*column);
  }
  return values;
}

// UpGrade holds one or two career IDs separated by '|'; anything after the second is ignored.
bool LeadsTo(const cfg::Career& career, int jobId) {
  const std::vector<std::string> next = Split(career.UpGrade, '|');
  const int first = ParseInt(next[0]);
  const int second = next.size() > 1 ? ParseInt(next[1]) : 0;
  return jobId == first || jobId == second;
}

}  // namespace

Rows<cfg::Creature> ConfigManager::GetHeroDataList() const {
  return allBaseCreatureDataDict.Where([](const cfg::Creature& row) { return row.Camp < kHeroCampsEnd; });
}

int ConfigManager::GetTalentIdByQuality(int creatureID, int quality) const {
  const Row<cfg::Creature> creature = GetCreature(creatureID);
  if (!creature) return 0;
  const std::vector<std::string> talents = Split(creature->Talent, '|');
  // Quality counts from 1, and one outside the list falls back to the first talent: with
  // "11|12|13", quality 2 gives 12 and quality 5 gives 11.
  return ParseInt(talents[quality >= 1 && quality <= Count(talents) ? quality - 1 : 0]);
}

// An IndexKey has three columns, and those left out here are zero, so the index must be filled
// with zeros in the same places.
Row<cfg::Career> ConfigManager::GetCareer(int careerId) const { return storage->careerById.First({careerId}); }

Row<cfg::CareerLv> ConfigManager::GetCareerLv(int careerId, int rank) const {
  return storage->careerRank.First({careerId, rank});
}

Rows<cfg::CareerLv> ConfigManager::GetCareerLvGroup(int careerId) const {
  return storage->ranksOfCareer.Find({careerId});
}

std::vector<int> ConfigManager::GetCareerLvGroupSkill(int careerId) const {
  return NonZero(GetCareerLvGroup(careerId), &cfg::CareerLv::UnlockSkill);
}

std::vector<int> ConfigManager::GetCareerLvGroupSoldier(int careerId) const {
  return NonZero(GetCareerLvGroup(careerId), &cfg::CareerLv::UnlockTroop);
}

Row<cfg::CareerLv> ConfigManager::GetCareerLvUnlockPro(int careerId) const {
  for (const Row<cfg::CareerLv> rank : storage->ranksOfCareer.Find({careerId})) {
    if (rank->UnlockProficiency != 0) return rank;
  }
  return {};
}

// Returns the first career in table order that is both held and leads to jobId, or 0 if there is
// none.
int ConfigManager::IsExistPreJob(std::span<const int> heldJobIds, int jobId) const {
  for (const cfg::Career& career : CareerDict) {
    if (LeadsTo(career, jobId) && std::ranges::count(heldJobIds, career.CareerId) > 0) return career.CareerId;
  }
  return 0;
}

Row<cfg::HeroStar> ConfigManager::GetHeroStarStage(int heroId, int star, int stage) const {
  return storage->heroStarStage.First({heroId, star, stage});
}

Rows<cfg::HeroStar> ConfigManager::GetHeroStarStageGroup(int heroId, int star) const {
  Rows<cfg::HeroStar> stages = storage->starsOfHero.Find({heroId});
  // Keeps stages 1 to 6, so the talent stage is part of the group.
  std::erase_if(stages, [star](auto row) { return row->Star != star || row->Star1 < 1 || row->Star1 > kTalentStage; });
  return stages;
}

Row<cfg::HeroStar> ConfigManager::GetHeroStarTalent(int heroId, int star) const {
  return GetHeroStarStage(heroId, star, kTalentStage);
}

Rows<cfg::HeroStar> ConfigManager::GetHeroStarTalentGroup(int heroId) const {
  Rows<cfg::HeroStar> stages = storage->starsOfHero.Find({heroId});
  std::erase_if(stages, [](auto row) { return row->Star1 != kTalentStage; });
  return stages;
}

Row<cfg::EXP> ConfigManager::GetExpLv(int level) const { return EXPDict.Find(std::max(level, 1)); }

Row<cfg::PlayerEXP> ConfigManager::GetPlayerExpByLv(int level) const { return PlayerEXPDict.Find(std::max(level, 1)); }

// Any level's skill ID will do, as its skillid leads to the whole group. The level is then used as
// a position: with five levels, 9 is clamped to 5 and reads index 4.
Row<cfg::Skills> ConfigManager::GetSkillsLvid(int skillID, int skillLv) const {
  const Rows<cfg::Skills>& levels = GetSkillIDList(SkillDict.At(skillID)->skillid);
  // Must come before the clamp, whose upper bound would otherwise be 0, below its lower bound of
  // 1, which is undefined behaviour.
  if (levels.empty()) return {};
  return levels[std::clamp(skillLv, 1, Count(levels)) - 1];
}

Row<cfg::Skills> ConfigManager::GetSkillsByGroupIdAndLv(int skillGroupId, int skillLv) const {
  const Rows<cfg::Skills>& levels = GetSkillIDList(skillGroupId);
  for (const Row<cfg::Skills> skill : levels) {
    // Matches the Level column instead of the position. Clamping inside the loop means it never
    // runs on an empty list.
    if (skill->Level == std::clamp(skillLv, 1, Count(levels))) return skill;
  }
  return {};
}

std::vector<std::pair<int, std::vector<int>>> ConfigManager::GetSkillGroupDictList() const {
  std::vector<std::pair<int, std::vector<int>>> groups;
  for (const cfg::SkillGroup& group : SkillGroupDict) groups.emplace_back(group.ID, ParseInts(group.SkillChild, '+'));
  return groups;
}

Rows<cfg::SkillGroup> ConfigManager::GetSkillGroupList() const {
  Rows<cfg::SkillGroup> groups = SkillGroupDict.All();
  // Highest quality first; groups of equal quality stay in table order.
  std::ranges::stable_sort(groups, std::greater(), [](auto group) { return group->Quality; });
  return groups;
}

}  // namespace gw
