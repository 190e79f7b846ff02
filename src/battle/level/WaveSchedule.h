#pragma once

#include "battle/level/WavePlan.h"
#include "config/Row.h"
#include "engine/core/Task.h"
#include "engine/scene/Node.h"

namespace gw {

// Announces a level's waves and sends their monsters out. The endless tower repeats its first five waves.
class WaveSchedule : public Component {
 public:
  Task<> SpawnEndless(Row<cfg::Migong> migong, bool isEndless);
  // The last wave has started, and its last monster has been asked for.
  bool IsOver() const;

  bool OnlyOneMonsterUseTest = false;  // for development: one wave of one monster
  GW_FIELDS(OnlyOneMonsterUseTest)

 private:
  struct Wave {
    int number = 0;  // from 1, over all loops
    bool isLast = false;
    std::vector<WavePlan::Group> groups;  // their spawn points are settled
    std::vector<int> monsterIds;
    std::vector<WavePlan::BossMonsterWave> bosses;
  };

  void ShowCounter(const cfg::Migong& migong, int firstWave) const;
  std::optional<Wave> PrepareWave(const WavePlan& plan, int number, int waveMax) const;
  Task<> Announce(Wave wave);
  Task<> RunWave(Wave wave, Row<cfg::Migong> migong, float leadSeconds);
  Task<> StartSpawnMonsterEndless(Wave wave);
  Task<> SameTimeSpwanBossMonster(Wave wave, WavePlan::BossMonsterWave entry);
  Task<> SameTimeSpwanNormalMonster(Wave wave, WavePlan::Group group);
  void Spawn(int monsterId, bool isBoss, int spawnIdx, int wave) const;
  void Track(Task<> routine);

  bool isEndless_ = false;
  bool isCanCheckAllMonsterDead_ = false;
  std::vector<Task<>> routines_;  // that may still spawn something
};

}  // namespace gw
