#pragma once

#include <span>

#include "battle/units/UnitC.h"
#include "config/Row.h"

namespace gw {

namespace cfg {
struct Monster;
}
class GuardPost;

// An enemy. It walks its path, fights as its attack type says and then besieges the base; or it guards a chest.
class MonsterUnitC : public UnitC {
 public:
  using UnitC::MoveToPosition;
  // Gives it its path.
  void MoveToPosition(std::span<const Ref<Node>> waypoints);
  bool IsMoveOverPath() const { return movePathIndex_ >= movePathList_.size(); }

  void OnHit(Ref<Node> attacker) override;
  void OnDie(Ref<Node> attacker, Ref<Node> hitSelfObj) override;

  Row<cfg::Monster> monsterDb;
  MonsterAttackType monsterAttackType = MonsterAttackType::OnlyAttackMainCity;
  int OwnedFormWave = 1;
  bool IsEndless = false;
  // The challenge that it belongs to, and the post that it guards.
  int OwnedFormIdx = -1;
  Ref<GuardPost> challengePosC;

 private:
  void SetInitProp() override;
  void FindAttackTarget() override;
  void RecenterWarnArea() override;
  void Act() override;
  void OnIdleOrMoveState() override;
  int MovePriority() const override;

  void SetBaseStats();
  float BossFactor() const;
  void AddEndlessIncrease();
  void WalkPath();
  void ReturnToPost();
  void ChooseBuilding();
  void MoveToAttackBuild();
  void HitBuilding();
  void GrantRewards() const;
  Task<> PlayMonsterDead(Ref<Node> hitSelfObj);

  std::vector<Vec3> movePathList_;
  size_t movePathIndex_ = 0;    // the first waypoint not yet visited
  float movePathPassTime_ = 0;  // spent near it
};

class BossUnitC : public MonsterUnitC {};

}  // namespace gw
