#pragma once

#include "config/ConfigManager.h"

namespace gw {

// Up to three columns of a row.
using IndexKey = std::array<int, 3>;

struct IndexKeyHash {
  size_t operator()(const IndexKey& key) const {
    size_t hash = 0;
    for (const int column : key) hash = hash * 1'000'003 + static_cast<size_t>(column);
    return hash;
  }
};

template <class Record>
using Index = Groups<Record, IndexKey, IndexKeyHash>;

// What the store keeps to itself: the records, and the indexes for lookups by other columns than the key.
struct ConfigManager::Storage {
  // Every table ever loaded, so that no Row can dangle.
  std::vector<std::shared_ptr<const void>> records;

  Index<cfg::Career> careerById;
  Index<cfg::CareerLv> ranksOfCareer;
  Index<cfg::CareerLv> careerRank;
  Index<cfg::HeroStar> starsOfHero;
  Index<cfg::HeroStar> heroStarStage;
  Index<cfg::EquipLv> equipLevel;
  Index<cfg::EquipAdd> equipAdd;
  Index<cfg::EquipEnchant> enchantByType;
  Index<cfg::SoldierAdd> soldierResearchLevel;
  Index<cfg::SoldierAdd> soldierResearchByNext;
  Index<cfg::Migong> levelsOfChapter;
  Index<cfg::Dungeon> dungeonByDifficulty;
  Index<cfg::Boundless> boundlessByAtt;
  Index<cfg::FightUp> buildingByType;
  Index<cfg::FightUp> buildingById;
  int chapterCount = 0;
};

}  // namespace gw
