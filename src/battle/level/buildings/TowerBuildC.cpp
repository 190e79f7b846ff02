/*
 * Charges the tower from its level's fight data, then turns each working pass into arrows.
 * AddFightData must come first, since range, cooldown and the number of extra targets are 0 until
 * it has run. Work then gathers the monsters in range, sorted by distance, settles the main
 * target, and shoots once the cooldown allows it. The arrows take their damage figures from the
 * dummy status that AddFightData fills.
 */
#include "battle/level/buildings/TowerBuildC.h"

#include "battle/effects/BulletStatusC.h"
#include "battle/units/StatusC.h"
#include "battle/units/UnitC.h"
#include "config/ConfigManager.h"
#include "engine/core/Numbers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Registry.h"

namespace gw {

GW_COMPONENT(TowerBuildC, .needs = "AudioSource")

void TowerBuildC::AddFightData() {
  const BuildEffect effect = Effect();
  // The config counts the main target too: a val1 of 3 means the main target and 2 others.
  otherAttackTargetNum_ = effect.val1 - 1;
  // The table holds whole numbers, range in hundredths and cooldown in tenths: 450 becomes 4.5 and
  // 15 becomes 1.5 seconds.
  attackRange_ = static_cast<float>(fightUp->Range) / 100;
  NormalAttackCD_ = static_cast<float>(fightUp->AtkCd) / 10;

  StatusC& status = *dummyStatusC;
  status.SetTeam(battleTeam);
  status.baseHData = {.Atk = static_cast<float>(fightUp->Atk),
                      .Def = fightUp->Def,
                      .Hp = fightUp->Hp,
                      .AtkRange = attackRange_,
                      .AtkCd = NormalAttackCD_};
  status.SetCurHp(fightUp->Hp);
  status.CalculateStatus(false, true);
  status.baseSkillAttr.jianTowerDamageVal = effect.val2;
  status.baseSkillAttr.jianTowerDamagePer = static_cast<float>(effect.val3) / 10;
}

void TowerBuildC::Work() {
  const std::vector<Ref<UnitC>> monsters = MonstersInRange();
  for (const Ref<UnitC>& monster : monsters) {
    // A monster that already has a building or a unit to attack keeps it, so a second tower in
    // reach doesn't pull it away.
    if (!monster->AttackBuild && !monster->AttackTarget) monster->AttackBuild = this;
  }
  ChooseTarget(monsters);
  // It reloads without a target too, and so greets the next one at once.
  if (!isCanNormal_) isCanNormal_ = IsDue(NormalAttackPassTime_, NormalAttackCD_);
  if (!isCanNormal_ || !AttackTarget_) return;

  isCanNormal_ = false;
  Shoot(*AttackTarget_);
  if (otherAttackTargetNum_ >= Count(monsters)) return;
  for (int i = 1; i <= otherAttackTargetNum_; ++i) Shoot(*monsters[i]);
}

std::vector<Ref<UnitC>> TowerBuildC::MonstersInRange() const {
  const Vec3 here = GetNode().Position();
  std::vector<Ref<UnitC>> monsters;
  for (const Ref<Collider>& collider : Physics::OverlapSphere(here, attackRange_)) {
    const Ref<UnitC> unit = collider->GetComponent<UnitC>();
    if (unit && unit->IsMonster() && !unit->IsDown() && unit->statusC->curHp() > 0) monsters.push_back(unit);
  }
  // Distance is measured on the ground, so height doesn't count. Monsters equally far away keep
  // the order in which the physics query returned them.
  std::ranges::stable_sort(monsters, {},
                           [here](const Ref<UnitC>& unit) { return GroundDistance(unit->Position(), here); });
  return monsters;
}

void TowerBuildC::ChooseTarget(const std::vector<Ref<UnitC>>& candidates) {
  // The tower stays with its target while that one stands within range, even when another comes
  // nearer. Only then does it take the first candidate, or none if the list is empty.
  const bool keepsTarget = AttackTarget_ && !AttackTarget_->IsDown() &&
                           GroundDistance(AttackTarget_->Position(), GetNode().Position()) <= attackRange_;
  if (!keepsTarget) AttackTarget_ = candidates.empty() ? nullptr : candidates.front();
}

void TowerBuildC::Shoot(const UnitC& target) const {
  const Ref<Node> arrow = arrowTemplate->Clone({.position = attackPoint->Position(), .rotation = GetNode().Rotation()});
  arrow->GetComponent<BulletStatusC>()->Setting(dummyStatusC, &target.GetNode(), 0, attackPoint, 0, 1, false);
}

}  // namespace gw
