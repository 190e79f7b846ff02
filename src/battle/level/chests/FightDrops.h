#pragma once

#include "config/Award.h"
#include "engine/core/Task.h"
#include "engine/scene/Node.h"

namespace gw {

// The types of a chest's rewards, which differ from those of other award strings.
enum class DropType { Item = 1, BattleGold, BattleExp, Skill };

// The rewards of an opened chest on their way: they burst out, lie for a moment and fly to the opener.
class FightDrops : public Component {
 public:
  // Ends when the last one has arrived where the opener is, or last was.
  Task<> Fly(std::vector<Award> rewards, Vec3 from, Ref<Node> opener);

  float duration = 0.7f;         // of the burst, in seconds
  float flyBackDuration = 0.2f;  // for a drop at the mean distance
  GW_FIELDS(duration, flyBackDuration)

 private:
  struct FightDropItemData {
    Ref<Node> fightDropItem3d, fightDropItemUI;
    Vec3 dropStartPos, dropEndPos;
  };
  enum class Phase { Rest, Burst, FlyBack };

  void FixedUpdate() override;
  void AddDrop(const Award& reward, Vec3 from);
  void StepBurst();
  void StepFlyBack();

  std::vector<FightDropItemData> fightDropItemList_;
  Phase phase_ = Phase::Rest;
  float elapsedTime_ = 0;
  float collectDropItemSpeed_ = 0;
  Ref<Node> openedHero_;
  Vec3 openHeroOldPos_;
};

}  // namespace gw
