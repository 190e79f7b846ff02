#pragma once

#include <map>
#include <string>
#include <vector>

namespace gw {

namespace cfg {
struct Migong;
}

// The waves of a level, read from the packed cells of its row. Waves count from 1. A malformed cell throws.
struct WavePlan {
  enum class MonsterKind { Any, Ground, Flying };
  struct Group {
    bool Admits(int monsterId) const;

    int spawnIdx = 0;  // the spawn point's number; 0 leaves it to chance
    int count = 0;
    MonsterKind kind = MonsterKind::Any;
  };
  struct NormalMonsterWave {
    int waveMax = 0;
    int troopLibIdx = 0;
  };
  struct BossMonsterWave {
    int showWave = 0;
    std::vector<int> bossIds;
    int bossPerNum = 0;
  };

  explicit WavePlan(const cfg::Migong& migong);

  // The monsters that a wave draws from; null when its library is missing.
  const std::vector<int>* MonstersOf(int wave) const;
  std::vector<BossMonsterWave> BossesOf(int wave) const;

  std::vector<std::vector<Group>> waves;
  std::map<int, std::vector<int>> troopLibs;
  std::vector<NormalMonsterWave> libraryChoices;
  std::vector<BossMonsterWave> bosses;
};

}  // namespace gw
