#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/Kinds.h"
#include "config/PropType.h"

namespace gw {

class ConfigManager;

// All that the formulas need to know of a hero.
struct HeroSheet {
  struct Job {
    int jobId = 0;
    int rank = 0;
  };
  struct Equipment {
    int itemId = 0;
    int level = 0;
    std::string encInfo;  // enchant id:stat kind:amount:grade;...
  };

  int heroId = 0;
  int level = 0;
  int star = 0;
  int starStage = 0;
  int soldierId = 0;
  std::optional<Job> currentJob;  // the hero formulas throw without one
  std::vector<Job> jobs;
  std::vector<Equipment> equipment;
  std::vector<int> skills;

  // From a hero record of the protocol. `findItem` turns a unique id into a pointer to the bag's record, or null.
  template <class Hero, class FindItem>
  static HeroSheet Of(const Hero& hero, FindItem findItem) {
    HeroSheet sheet{hero.heroId, hero.heroLv, hero.starLevel, hero.starChildLevel, hero.solderId, {},
                    {},          {},          hero.skills};
    if (hero.currentJob) sheet.currentJob = Job{hero.currentJob->jobId, hero.currentJob->rank};
    for (const auto& job : hero.hasJobs) sheet.jobs.push_back({job.jobId, job.rank});
    for (const int64_t uid : hero.equipList) {
      if (uid == 0) continue;
      if (const auto item = findItem(uid)) sheet.equipment.push_back({item->itemid, item->level, item->encInfo});
    }
    return sheet;
  }
};

struct ResearchLevel {
  int id = 0;
  int level = 0;
};

// What soldier research adds, in the order in which the kinds first occur.
using StatBonuses = std::vector<std::pair<PropType, float>>;

// The stat and power formulas, for the client (through PropUtil) and the local server alike. They work in 32-bit floats
// and the order of their operations is part of the rules. Hero id 0 gives zeros throughout.
class StatFormulas {
 public:
  explicit StatFormulas(const ConfigManager& config) : config(config) {}

  // All zero when the hero's creature, career, rank or star row is missing.
  PropDic HeroStats(const HeroSheet& hero) const;
  // Without star bonuses, percentages and equipment. Throws for a missing row.
  PropDic HeroBaseStats(const HeroSheet& hero) const;
  PropDic Proficiency(const HeroSheet& hero) const;
  PropDic EquipmentStats(const HeroSheet& hero) const;
  // The skills of the pieces in slot order, then those of their sets.
  std::vector<int> EquipmentSkills(const HeroSheet& hero) const;
  float Power(const HeroSheet& hero, const StatBonuses& soldierResearch) const;

  StatBonuses SoldierResearchBonuses(std::span<const ResearchLevel> research) const;
  PropDic SoldierBaseStats(int soldierId, const StatBonuses& soldierResearch) const;
  // With the percentages applied.
  PropDic SoldierStats(int soldierId, const StatBonuses& soldierResearch) const;

  TechPropDic ResearchBonuses(FightType fightType, std::span<const ResearchLevel> research) const;

  // HeroStar::PowerLimit as the six growth factors.
  static std::array<float, 6> GrowthFactors(std::string_view text);
  // Adds HeroStar::AllUp.
  static void AddStarBonuses(std::string_view text, PropDic& stats);

 private:
  const ConfigManager& config;
};

}  // namespace gw
