// Buffs that work over time. M3 above 0 limits a routine to floor(M3) + 1 seconds.
#include "battle/effects/catalogue/BuffCatalogue.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"

namespace gw {

namespace {

using R = const Realization&;

// Runs buffs as coroutines that act, wait and ask again whether the buff goes on. HasTick combines
// that question with the optional limit in M3. Routines that set a lasting state, such as stun,
// wudi or a defence bonus, are registered with a second handler that clears it.
constexpr float kTickSeconds = 1;
constexpr float kInvulnerabilityStep = 0.1f;

bool IsCounted(R r) { return r.M3 > 0; }
// Ticks count from 0 and the limit is inclusive: M3 2.5 allows ticks 0, 1 and 2.
bool HasTick(R r, int tick) { return r.GoesOn() && (!IsCounted(r) || tick <= r.M3); }
// M1 is a factor here, not a flat amount: base 100, M1 0.5 and M2 20 give 70 at strength 1.
int AmountPerTick(R r, float baseVal) { return RoundToInt(baseVal * (r.M1 + r.M2 / 100) * r.Strength()); }

void RemoveBuff(R r) {
  // The buff may have gone while the routine waited, hence the check.
  if (r.manager.Holds(r.buff)) r.manager.ApplyBuff(r.buff->buffDb, true);
}

Task<> ChiXuDamage(StatusC& holder, Realization r, float baseVal, bool isApDamage) {
  // The first blow falls at once. With M3 2 there are three, at 0, 1 and 2 seconds, and the buff
  // goes at 3. The stat in baseVal stays as it was at the firing.
  for (int tick = 0; HasTick(r, tick); ++tick) {
    const int amount = AmountPerTick(r, baseVal);
    r.Strike(holder, &holder, amount, isApDamage);
    BuffManager::RefreshStatusCHpShow(holder);
    Log::Error("持续伤害 == {}", amount);
    co_await WaitSeconds(kTickSeconds);
  }
  if (IsCounted(r)) RemoveBuff(r);
}

Task<> ChiXuAddHp(StatusC&, Realization r, float baseVal) {
  while (r.GoesOn()) {
    const int amount = AmountPerTick(r, baseVal);
    r.HealHolder(amount);
    Log::Error("持续回血 == {}", amount);
    co_await WaitSeconds(kTickSeconds);
  }
}

Task<> OnExtraHpAdd(StatusC&, Realization r) {
  while (r.GoesOn()) {
    // Here M1 is flat: M1 10, M2 2 and 1000 maximum health heal 30.
    r.HealHolder(RoundToInt((r.M1 + r.M2 * r.total.Hp / 100) * r.Strength()));
    co_await WaitSeconds(kTickSeconds);
  }
}

Task<> ChiXuStunNew(StatusC& holder, Realization r) {
  holder.stun = true;
  for (int tick = 0; HasTick(r, tick); ++tick) co_await WaitSeconds(kTickSeconds);
  holder.stun = false;
  RemoveBuff(r);
}

// M1 seconds of invulnerability at M2 percent of health or less. All such buffs of a unit share one clock.
Task<> OnWudiOnHpPercent(StatusC& holder, Realization r) {
  const float health = Fraction(holder.curHp(), r.total.Hp);
  if (health <= 0 || health > r.M2 / 100) co_return;
  // Must come before the exchange below: a firing during invulnerability restarts the shared clock
  // and leaves, and the loop already running serves the longer time.
  r.manager.inWudiTime = 0;
  if (std::exchange(holder.wudi, true)) co_return;
  while (r.manager.inWudiTime <= r.M1 && !r.unit.IsDown()) {
    co_await WaitSeconds(kInvulnerabilityStep);
    r.manager.inWudiTime += kInvulnerabilityStep;
  }
  holder.wudi = false;
  RemoveBuff(r);
}

void SetDefenceBonus(R r, bool isGranted) {
  const auto set = [&](int BaseHData::* stat, float& granted) {
    const int bonus = isGranted ? RoundToInt(r.M1 + r.base.*stat * r.M2 / 100) : 0;
    // Moves the total by the difference from what was granted: from 30 to 50 adds 20, and a repeat
    // adds nothing.
    r.manager.ChangeTotal(stat, bonus - RoundToInt(std::exchange(granted, bonus)));
  };
  set(&BaseHData::Def, r.buff->tempNum1);
  set(&BaseHData::ApDef, r.buff->tempNum2);
}

// Nothing in it is random.
Task<> HitAddRamdomSelfDefPercent(StatusC&, Realization r) {
  SetDefenceBonus(r, r.GoesOn());
  if (!IsCounted(r)) co_return;
  for (int tick = 0; HasTick(r, tick); ++tick) co_await WaitSeconds(kTickSeconds);
  // Takes back the bonus but leaves the buff itself held.
  SetDefenceBonus(r, false);
}

}  // namespace

void AddTimedEffects(BuffCatalogue& catalogue) {
  using Kind = BuffType;
  catalogue.AddRoutine({Kind::ChiXuDamageByAtk}, [](R r) { return ChiXuDamage(r.holder, r, r.total.Atk, false); });
  catalogue.AddRoutine({Kind::ChiXuDamageByAp}, [](R r) { return ChiXuDamage(r.holder, r, r.total.Ap, true); });
  // A base of 1 makes M1 the damage itself: 30 deals 30 a tick when M2 is 0.
  catalogue.AddRoutine({Kind::ChiXuDamage}, [](R r) { return ChiXuDamage(r.holder, r, 1, false); });
  catalogue.AddRoutine({Kind::ChiXuAddHpByAtk}, [](R r) { return ChiXuAddHp(r.holder, r, r.total.Atk); });
  catalogue.AddRoutine({Kind::ChiXuAddHpByAp}, [](R r) { return ChiXuAddHp(r.holder, r, r.total.Ap); });
  catalogue.AddRoutine({Kind::UpHpAddSpeed}, [](R r) { return OnExtraHpAdd(r.holder, r); });
  // The second handler ends the stun at once, where the loop would notice only after its current
  // wait.
  catalogue.AddRoutine(
      {Kind::StunNew}, [](R r) { return ChiXuStunNew(r.holder, r); }, [](R r) { r.holder.stun = false; });
  catalogue.AddRoutine(
      {Kind::WuDiOnceByLowerHp}, [](R r) { return OnWudiOnHpPercent(r.holder, r); },
      [](R r) {
        r.holder.wudi = false;
        r.manager.inWudiTime = 0;
      });
  catalogue.AddRoutine(
      {Kind::HitAddRamdomSelfDefPercent}, [](R r) { return HitAddRamdomSelfDefPercent(r.holder, r); },
      [](R r) { SetDefenceBonus(r, false); });
}

}  // namespace gw
