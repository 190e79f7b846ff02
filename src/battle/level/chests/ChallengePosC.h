#pragma once

#include "battle/units/BattleLevel.h"
#include "engine/audio/AudioClip.h"

namespace gw {

namespace cfg {
struct Monster;
}
struct Award;
class BuildUpdateTime;
class ClipPlayer;

// A chest and its guards. Once they are dead, a hero who stays beside the chest opens it.
class ChallengePosC : public GuardPost {
 public:
  void AllMonsterDie() override;

  bool isAliveSameOwned = true;  // locked
  bool isReward = false;         // opened

  int ChallengeIndex = 1;
  Ref<Node> awardPos;
  std::vector<Ref<Node>> monsterPoses;
  AudioClip openingClip, openCompleteClip;
  GW_FIELDS(ChallengeIndex, awardPos, monsterPoses, openingClip, openCompleteClip)

 private:
  void Start() override;
  void Update() override;
  Task<> SetUp();
  Task<> SpawnGuard(int monsterId, Vec3 position, Vec3 facing);
  Task<> LoadCountdown();
  Ref<HeroUnitC> FindOpener() const;
  void ShowOpening(bool isOpening);
  Task<> Open(Ref<HeroUnitC> opener);
  static void Grant(const Award& reward, const Ref<HeroUnitC>& opener);

  Row<cfg::Monster> boxMonsterDb_;
  Ref<ClipPlayer> boxObj_;
  Ref<BuildUpdateTime> BuildUpdateTimeCom_;
  bool isInOpening_ = false;
  float OpenPassTime_ = 0;
};

}  // namespace gw
