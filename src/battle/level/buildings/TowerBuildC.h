#pragma once

#include "battle/level/buildings/BuildC.h"

namespace gw {

// The arrow tower. It shoots at the nearest monsters, and draws those that have no other target onto itself.
class TowerBuildC : public BuildC {
 public:
  void AddFightData() override;

  Ref<Node> arrowTemplate, attackPoint;
  Ref<StatusC> dummyStatusC;  // the arrows' shooter
  GW_FIELDS_AFTER(BuildC, arrowTemplate, attackPoint, dummyStatusC)

 private:
  void Work() override;
  // The nearest first.
  std::vector<Ref<UnitC>> MonstersInRange() const;
  void ChooseTarget(const std::vector<Ref<UnitC>>& candidates);
  void Shoot(const UnitC& target) const;

  float attackRange_ = 0;
  int otherAttackTargetNum_ = 0;
  Ref<UnitC> AttackTarget_;
  bool isCanNormal_ = true;
  float NormalAttackCD_ = 0, NormalAttackPassTime_ = 0;
};

}  // namespace gw
