// Healing, the shield and death.
#include "battle/effects/BuffManager.h"
#include "battle/units/DamageMath.h"
#include "battle/units/StatusC.h"
#include "battle/units/UnitC.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"

namespace gw {

using DamageMath::Sum;

namespace {

constexpr float kHealInterval = 1;

}  // namespace

void StatusC::Update() {
  HealWhileShielded();
  Regenerate();
}

void StatusC::HealWhileShielded() {
  const Row<cfg::Buff> row = baseSkillAttr.shieldToChiXuAddHp;
  // The time drops to zero as soon as the buff or the shield is gone, so the shield must hold for
  // a full interval without a break. This also keeps row from being read below when it is null.
  shieldToChiXuAddHpPassTime_ = row && HuDunHp() >= 1 ? shieldToChiXuAddHpPassTime_ + Time::DeltaTime() : 0;
  if (shieldToChiXuAddHpPassTime_ < kHealInterval) return;
  shieldToChiXuAddHpPassTime_ = 0;
  // A unit that is down loses this tick; the timer has already been reset.
  if (!unitC_ || !unitC_->IsDown()) Heal(RoundToInt(row->Modulus2 / 100 * totalHData.Hp), true);
}

void StatusC::Regenerate() {
  // The unit's own hpRecover replaces that of the troop; the two do not add up.
  const int amount = baseSkillAttr.hpRecover >= 1 ? baseSkillAttr.hpRecover : troopAddAttri.hpRecover;
  if (amount < 1) return;
  oneTimeIndex_ += Time::DeltaTime();
  if (oneTimeIndex_ <= kHealInterval) return;
  oneTimeIndex_ = 0;
  Heal(amount, true);
}

void StatusC::Heal(int hp, bool isNeedPop, Row<cfg::Skills> skills) {
  if (isDead) return;
  // The bonus is a fraction and not a percentage: 0.2 turns 100 into 120, and a SkillRatio of 1.5
  // then makes it 180.
  hp = RoundToInt((1 + baseSkillAttr.healAndHuDunUpPercent) * hp);
  if (skills) hp = RoundToInt(skills->SkillRatio * hp);
  if (hp <= 0) return;
  if (isNeedPop) Pop(std::to_string(hp), Popup::kHeal);
  RaiseHp(hp);
}

void StatusC::HealPercent(float hpPercent) {
  RaiseHp(RoundToInt((1 + baseSkillAttr.healAndHuDunUpPercent) * (totalHData.Hp * hpPercent / 100)));
}

void StatusC::RaiseHp(int amount) {
  SetCurHp(std::min(Sum(curHp_, amount), totalHData.Hp));
  UpdateHpShow();
}

int StatusC::HuDunHp() const {
  // The shield is stored without the bonus, which is applied on each reading, so a change of the
  // bonus also changes a shield that is already up.
  return m_huDunHp < 1 ? 0 : Sum(RoundToInt(m_huDunHp * (1 + baseSkillAttr.healAndHuDunUpPercent)), shieldRemainder_);
}

void StatusC::GrantShield(int points) { SetShield(Sum(m_huDunHp, points), shieldRemainder_); }

void StatusC::TakeBackShield(int points) { SetShield(Sum(m_huDunHp, -int64_t{points}), shieldRemainder_); }

void StatusC::ClearShield() { SetShield(0, 0); }

void StatusC::SetShield(int points, int remainder) {
  // Must be read before the points change, as buffManager is told whether there was a shield
  // before.
  const bool hadShield = m_huDunHp > 0;
  m_huDunHp = std::max(points, 0);
  shieldRemainder_ = points > 0 ? remainder : 0;
  if (buffManager) buffManager->OnShieldChanged(hadShield);
}

// Gives what gets through.
int StatusC::AbsorbWithShield(int amount) {
  const int shield = HuDunHp();
  if (shield < 1) return amount;
  if (amount >= shield) {
    // The shield is already empty when OnShieldBroken runs. A hit exactly as large as the shield
    // breaks it too and lets 0 through.
    ClearShield();
    if (buffManager) buffManager->OnShieldBroken();
    return amount - shield;
  }
  const float bonus = 1 + baseSkillAttr.healAndHuDunUpPercent;
  const int left = shield - amount;
  // The rest is turned back into points without the bonus, and the rounding error is kept as a
  // remainder. With a bonus factor of 3, 100 points hold 300; a hit of 50 leaves 250, stored as 83
  // points and 1. At least one point stays, since HuDunHp takes less for no shield: 1 left is
  // stored as 1 point and -2.
  const int points = std::max(RoundToInt(left / bonus), 1);
  SetShield(points, left - RoundToInt(points * bonus));
  return 0;
}

void StatusC::ShowHealthBar(float hpValue) {
  if (!isDead && unitC_) unitC_->ShowHealthBar(hpValue);
}

void StatusC::UpdateHpShow() { ShowHealthBar(Fraction(curHp_, totalHData.Hp)); }

void StatusC::Death(StatusC* attacker, Ref<Node> hitSelfObj) {
  if (myAgent) myAgent->isStopped = true;
  if (isBuild || !unitC_) return;
  unitC_->SetUnitState(UnitState::Dead);
  // A killer that has died meanwhile is not passed on, though its kill buffs below are still
  // triggered.
  unitC_->OnDie(attacker && attacker->IsAlive() ? &attacker->GetNode() : nullptr, std::move(hitSelfObj));

  if (!attacker || !attacker->buffManager) return;
  using enum BuffType;
  for (const BuffType kind : {KillAddAp, KillAddAtk, KillAddHpMax, KillAddCurHp, CallUnitByKillTarget, KillAddDef}) {
    // Only CallUnitByKillTarget gets the place of death.
    attacker->buffManager->IsExistBuff(
        kind, true, kind == CallUnitByKillTarget ? std::optional(GetNode().Position()) : std::nullopt);
  }
}

}  // namespace gw
