/*
 * Looks up equipment levels, enchantments and bonuses, soldier research, and whether an attribute
 * is a percentage. Most lookups are a single read of an index in storage, whereas the star step
 * and the equipment skill build on GetEquipLv.
 */
#include "config/ConfigStorage.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace gw {
namespace {

constexpr int kStarStepSearchLevels = 100;
constexpr int kPercentage = 2;

}  // namespace

Row<cfg::EquipLv> ConfigManager::GetEquipLv(int level, int quality) const {
  return storage->equipLevel.First({level, quality});
}

// Finds the next row with a star cost, starting at the level itself. From level 12 it tries 12 to
// 111, passes over levels without a row, and returns an empty row if none fits.
Row<cfg::EquipLv> ConfigManager::FindCurStageEquipLv(int level, int quality) const {
  for (int ahead = 0; ahead < kStarStepSearchLevels; ++ahead) {
    const Row<cfg::EquipLv> row = GetEquipLv(level + ahead, quality);
    if (row && row->StarCast != "0") return row;
  }
  return {};
}

EquipSkill ConfigManager::GetEquipSkillOfItem(int itemId, int level) const {
  const Row<cfg::Item> item = ItemDict.At(itemId);
  if (item->EquipSkill == "0") return {};
  const int skillLevel = GetEquipLv(level, item->Quality)->SkillLv;
  const std::vector<std::string> skills = Split(item->EquipSkill, '|');
  if (skillLevel < 0 || skillLevel > Count(skills)) {
    throw std::out_of_range(fmt::format("item {} has no skill for skill level {}", itemId, skillLevel));
  }
  // Skill levels count from 1, but 0 also selects the first skill and is still reported as 0. With
  // "501|502|503", level 2 gives 502 and level 4 has already thrown.
  return {ParseInt(skills[std::max(skillLevel, 1) - 1]), skillLevel};
}

Row<cfg::EquipEnchant> ConfigManager::GetEquipEnchantByType(int type) const {
  return storage->enchantByType.First({type});
}

Row<cfg::EquipAdd> ConfigManager::GetEquipAddByQualityAndType(int quality, int slot, int heroType) const {
  return storage->equipAdd.First({quality, slot, heroType});
}

bool ConfigManager::IsPerScienceatt(int type) const { return ScienceattDict.At(type)->type == kPercentage; }

bool ConfigManager::IsPerAttribute(PropType type) const {
  return AttdescDict.At(static_cast<int>(type))->type == kPercentage;
}

Row<cfg::SoldierAdd> ConfigManager::GetOneSoldierConfigDataByIDAndLv(int id, int lv) const {
  return storage->soldierResearchLevel.First({id, lv});
}

// The top level is the row indexed under 0 in the second column, so no scan for the largest Lv is
// needed.
int ConfigManager::GetMaxLvByID(int id) const { return storage->soldierResearchByNext.First({id, 0})->Lv; }

}  // namespace gw
