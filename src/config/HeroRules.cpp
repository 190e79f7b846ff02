#include "config/HeroRules.h"

#include "config/ConfigManager.h"
#include "engine/core/Strings.h"
#include "proto/Heroes.pb.h"

namespace gw {
namespace {

// Rows of the `configuration` table.
constexpr int kSecondCareerCost = 1003;
constexpr int kThirdCareerCost = 1004;
constexpr int kLearnedCareerCost = 1005;
constexpr int kExpItems = 1006;

std::vector<int> Unlocks(const ConfigManager& tables, const pb::PlayerHeroData& hero,
                         std::string cfg::Career::* initial, int cfg::CareerLv::* unlock) {
  const cfg::Career& first = *tables.GetCareer(ParseInt(tables.GetCreature(hero.heroId)->InitCareer));
  std::vector<int> ids = ParseInts(first.*initial, '|');
  for (const pb::HeroJobInfo& job : hero.hasJobs) {
    for (const Row<cfg::CareerLv> rank : tables.GetCareerLvGroup(job.jobId)) {
      if ((*rank).*unlock != 0) ids.push_back((*rank).*unlock);
    }
  }
  return ids;
}

}  // namespace

bool HasAllStars(const pb::PlayerHeroData& hero) {
  return hero.starLevel >= kTopHeroStar && hero.starChildLevel >= kStagesPerStar;
}

std::vector<int> HeroExpItems(const ConfigManager& tables) {
  return ParseInts(tables.GetConfiguration(kExpItems)->Ids1, '|');
}

int SalvageValue(const ConfigManager& tables, int fragmentId) {
  return ParseInts(tables.GetItemDataByID(fragmentId)->Effect, ':').at(1);
}

std::vector<int> UsableSkills(const ConfigManager& tables, const pb::PlayerHeroData& hero) {
  return Unlocks(tables, hero, &cfg::Career::InitSkill, &cfg::CareerLv::UnlockSkill);
}

std::vector<int> UnlockedSoldiers(const ConfigManager& tables, const pb::PlayerHeroData& hero) {
  return Unlocks(tables, hero, &cfg::Career::InitTroop, &cfg::CareerLv::UnlockTroop);
}

std::optional<std::string> TransferCost(const ConfigManager& tables, int careerId, bool isLearned) {
  if (isLearned) return tables.GetConfiguration(kLearnedCareerCost)->Ids1;
  const int grade = tables.GetCareer(careerId)->Grade;
  if (grade != 2 && grade != 3) return std::nullopt;
  return tables.GetConfiguration(grade == 2 ? kSecondCareerCost : kThirdCareerCost)->Ids1;
}

}  // namespace gw
