#pragma once

#include <optional>
#include <string>
#include <vector>

#include "proto/Forward.pb.h"

// The rules of a hero's progress that the screens and the server must agree on.
namespace gw {

class ConfigManager;

inline constexpr int kTopHeroStar = 6;
inline constexpr int kStagesPerStar = 6;
inline constexpr int kHeroSkillSlots = 3;
inline constexpr int kLevelResetCrystal = 200;
inline constexpr int kSoulStoneItemId = 11001;

bool HasAllStars(const pb::PlayerHeroData& hero);
std::vector<int> HeroExpItems(const ConfigManager& tables);
// The soul stones that one fragment yields.
int SalvageValue(const ConfigManager& tables, int fragmentId);

// The first career's own, then what each rank of each learned career unlocks, reached or not. Ids may repeat.
std::vector<int> UsableSkills(const ConfigManager& tables, const pb::PlayerHeroData& hero);
std::vector<int> UnlockedSoldiers(const ConfigManager& tables, const pb::PlayerHeroData& hero);

// "id:count|...". Only the grades 2 and 3 can be learned by a transfer.
std::optional<std::string> TransferCost(const ConfigManager& tables, int careerId, bool isLearned);

}  // namespace gw
