/*
 * Maps kinds of buff to functions and runs the matching one whenever a held buff is applied or
 * reverted. The families fill the map once, when the catalogue is first asked for; Realize then
 * looks up the buff's kind and passes on a Realization, which bundles the holder, the row and the
 * sign. Amounts that a revert needs are noted in the held buff, because the Realization covers one
 * direction only.
 */
#include "battle/effects/catalogue/BuffCatalogue.h"

#include "engine/core/Log.h"

namespace gw {

// The holder must have a unit, since it is dereferenced here. `row` reads the member `buff`, as
// the parameter has been moved from.
Realization::Realization(BuffManager& holderManager, HeldBuff heldBuff, int sign)
    : manager(holderManager),
      holder(*manager.myStatusC),
      unit(*holder.Unit()),
      attr(holder.baseSkillAttr),
      base(holder.baseHData),
      total(holder.totalHData),
      buff(std::move(heldBuff)),
      row(*buff->buffDb),
      M1(row.Modulus1),
      M2(row.Modulus2),
      M3(row.Modulus3),
      M4(row.Modulus4),
      extra(sign) {}

// Applying 12 notes 12 and gives 12. The revert gives -12, even if `value` has since become 20.
float Realization::Kept(float value, bool isSecondNum) const {
  float& kept = isSecondNum ? buff->tempNum1 : buff->tempNum;
  if (IsApply()) kept = value;
  return extra * kept;
}

void Realization::Strike(StatusC& victim, Retained<StatusC> attacker, int amount, bool isMagic) const {
  const Blow blow{.atker = attacker, .hitSelfObj = buff->buffEff, .isCheckBuff = false};
  if (isMagic) {
    victim.OnMagicDamage(amount, blow);
  } else {
    victim.OnDamage(amount, blow);
  }
}

void Realization::HealHolder(int amount) const {
  holder.Heal(amount, true);
  BuffManager::RefreshStatusCHpShow(holder);
}

void Realization::ChangeAttackPause(float change, float& applied) const {
  const float before = unit.NormalAttackCD();
  // If a pause of 1.0 is changed by -0.8 and the floor is 0.3, only -0.7 is noted, and the revert
  // returns exactly to 1.0.
  unit.SetNormalAttackCD(IsApply() ? before + change : before - applied);
  applied = IsApply() ? unit.NormalAttackCD() - before : 0;
}

const BuffCatalogue& BuffCatalogue::Instance() {
  static const BuffCatalogue catalogue;
  return catalogue;
}

BuffCatalogue::BuffCatalogue() {
  for (const auto addFamily : {AddStatEffects, AddModifierEffects, AddHealthEffects, AddTimedEffects, AddStrikeEffects,
                               AddSummonEffects, AddSupportEffects}) {
    addFamily(*this);
  }
  // The tables may name these two, which do nothing.
  Add({BuffType::AddAllShieldAndHp, BuffType::DelayExtraDamage}, [](const Realization&) {});
}

void BuffCatalogue::Realize(const Realization& realization) const {
  const BuffType kind = realization.buff->buffType;
  if (Knows(kind)) return effects_.at(kind)(realization);
  const bool isTimedStatus = kind > BuffType::None && kind <= BuffType::BuffHuDun;
  if (realization.IsApply() && !isTimedStatus) {
    Log::Warning("Buff {} has the unknown kind {}", realization.row.ID, realization.row.Buffid);
  }
}

void BuffCatalogue::Add(Kinds kinds, const Effect& effect) {
  // A kind added twice keeps the later effect.
  for (const BuffType kind : kinds) effects_[kind] = effect;
}

void BuffCatalogue::AddOneWay(Kinds kinds, const Effect& effect) {
  Add(kinds, [effect](const Realization& r) {
    if (r.IsApply()) effect(r);
  });
}

void BuffCatalogue::AddRoutine(Kinds kinds, const Routine& start, const Effect& cleanUp) {
  Add(kinds, [start, cleanUp](const Realization& r) {
    // Stopping first, in both directions, means that a repeated application restarts the routine
    // instead of running two.
    r.buff->runningRoutine.Stop();
    if (r.IsApply()) {
      r.buff->runningRoutine = start(r);
    } else if (cleanUp) {
      cleanUp(r);
    }
  });
}

}  // namespace gw
