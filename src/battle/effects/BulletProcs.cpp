// What follows a bullet's hit on a unit: statuses, splashes, special strikes, bounces and chains.
#include "battle/effects/BulletStatusC.h"
#include "battle/effects/EffectTools.h"
#include "battle/units/DamageMath.h"
#include "battle/units/SpawnPlayerC.h"
#include "battle/units/StatusC.h"
#include "engine/core/Enums.h"

namespace gw {

namespace {

using DamageMath::RollFromZero;

constexpr float kFireballRadius = 2, kDragonRadius = 3, kJumpRadius = 5;
constexpr float kAreaStrikeSeconds = 2, kStrikeSeconds = 1;
constexpr float kBounceFactor = 0.8f;
// From beyond this reach an entangling hit has a chance of its own.
constexpr float kLongReach = 5;
constexpr int kSlowProofApDef = 100;

// Present is not enough: a strike with a skillBase below 1 counts as off.
bool IsOn(const std::optional<effectBuff>& strike) { return strike && strike->skillBase >= 1; }

// Takes `ice` by value, since the bullet that owns the original may be gone when the load ends.
Task<> Chill(StatusC& unit, effectBuff ice) {
  const Ref<Node> original =
      co_await SpawnPlayerC::GetSkillPerfab(std::string(EnumName(static_cast<BuffType>(ice.buffId))));
  if (!original || unit.isBuild || unit.totalHData.ApDef >= kSlowProofApDef || RollFromZero() >= ice.hitPercent)
    co_return;
  // The attribute renxing shortens the effect by that percentage: at 30, a dur of 4 becomes 70 * 4
  // / 100 = 2.8.
  unit.OnDownMoveBuff(original, ice.buffBase1, (100 - unit.baseSkillAttr.renxing) * ice.dur / 100.0f);
}

// The bullet that hit is usually gone before the next one has loaded, so `setUp` has all that it needs by value.
Task<> Jump(std::string address, Vec3 from, std::vector<Ref<StatusC>> candidates,
            std::function<void(BulletStatusC&, Ref<Node>)> setUp) {
  // With nobody to jump to, the template is not even loaded.
  if (candidates.empty()) co_return;
  const Ref<Node> original = co_await SpawnPlayerC::GetSkillPerfab(std::move(address));
  // Picked after the load. If the chosen unit has gone by then, the jump is dropped rather than
  // tried on another.
  const Ref<StatusC> next = candidates[Random::Range(0, Count(candidates))];
  if (original && next) setUp(*original->Clone({.position = from})->GetComponent<BulletStatusC>(), &next->GetNode());
}

}  // namespace

void BulletStatusC::InflictStatuses(StatusC& unit) {
  for (const auto& [kind, status] : atker->myBuffDict) {
    if (status.buffPercent <= 0) continue;
    // From afar buffValue serves as the chance instead of buffPercent, which must still be above
    // zero to get this far.
    const bool entanglesFromAfar =
        kind == static_cast<int>(BuffType::BuffChanrao) && atker->baseHData.AtkRange > kLongReach;
    if (RollFromZero() < (entanglesFromAfar ? status.buffValue : status.buffPercent) && kind != 0 && atker) {
      unit.ApplyBuff(atker.Weak(), kind, status.buffDuration, status.buffValue, status.buffValue2, 1);
    }
  }
  // A roll of 29 passes a chance of 30, a roll of 30 does not.
  const auto rolls = [](int chance) { return chance >= 1 && RollFromZero() < chance; };
  // The second chance is rolled only if the first fails, so the status is applied at most once per
  // hit.
  if (rolls(atker->shougezhe) || rolls(atker->troopAddAttri.moji)) unit.ApplyShouGeZheBuff(atker.Weak());
}

std::vector<Ref<StatusC>> BulletStatusC::HostilesNear(Vec3 center, float radius) const {
  std::vector<Ref<StatusC>> units = UnitsWithin(center, radius);
  std::erase_if(units, [&](const Ref<StatusC>& unit) { return !IsHostile(unit->GetNode()); });
  return units;
}

std::vector<Ref<StatusC>> BulletStatusC::NextTargets(Vec3 center, const Node& last) const {
  std::vector<Ref<StatusC>> units = HostilesNear(center, kJumpRadius);
  // Only the unit hit last is barred, so a later jump may return to one that was hit before.
  std::erase_if(units, [&](const Ref<StatusC>& unit) { return unit->isDead || &unit->GetNode() == &last; });
  return units;
}

// The splash of an attacker that has a shield.
void BulletStatusC::AOEDamage(StatusC& unit) {
  // Needs the buff, a real normal attack and a shield that still stands at the moment of the hit.
  if (!shieldToNormalAtkWithAOE || !isRealNormalAtk || atker->HuDunHp() <= 0) return;
  Blow blow = MakeBlow();
  blow.skills = skillItems;
  // Modulus1 is the radius and Modulus2 a percentage: 40 with a totalDamage of 200 deals 80 to
  // each neighbour. The unit that was hit directly is left out.
  for (const Ref<StatusC>& other : HostilesNear(GetNode().Position(), shieldToNormalAtkWithAOE->Modulus1)) {
    if (other != &unit)
      other->CalDamage(RoundToInt(shieldToNormalAtkWithAOE->Modulus2 * totalDamage / 100), isApAtk, blow);
  }
}

// Fireball, dragon, thunder, twin and ice.
void BulletStatusC::SpecialStrikes(StatusC& unit) {
  const BaseHData& total = atker->totalHData;
  const Vec3 atUnit = unit.GetNode().Position(), atBullet = GetNode().Position();
  // With an Ap of 200, a skillFactor of 50 and a skillBase of 30 this gives 200 * 50 / 100 + 30 =
  // 130.
  const auto byAp = [&](const effectBuff& strike) { return total.Ap * strike.skillFactor / 100 + strike.skillBase; };
  const auto hit = [&](StatusC& victim, const effectBuff& strike, float amount, bool isAoe) {
    Blow blow = MakeBlow();
    blow.magicSys = strike.magicSys;
    blow.isAoe = isAoe;
    // The bullet's own factor applies to these strikes too: at 0.8, an amount of 130 becomes 104.
    victim.OnMagicDamage(RoundToInt(hurtFactor * amount), blow);
  };
  // The damage is centred on the unit that was hit, wherever the effect is shown, and that unit is
  // not excluded from it.
  const auto strikeAround = [&](const effectBuff& strike, float radius, const char* effect, Vec3 shownAt) {
    LoadAndShowFor(effect, shownAt, kAreaStrikeSeconds);
    for (const Ref<StatusC>& victim : HostilesNear(atUnit, radius)) hit(*victim, strike, byAp(strike), true);
  };
  const auto strikeUnit = [&](const effectBuff& strike, float amount, const char* effect) {
    LoadAndShowFor(effect, atUnit, kStrikeSeconds);
    hit(unit, strike, amount, false);
  };

  if (IsOn(huoqiugongji)) strikeAround(*huoqiugongji, kFireballRadius, "HuoQiuDaJi", atBullet);
  if (IsOn(longji)) strikeAround(*longji, kDragonRadius, "Longji", isLaser ? atUnit : atBullet);
  if (IsOn(leiming)) strikeUnit(*leiming, byAp(*leiming), "leiming");
  // Here skillBase is a percentage on top of the attack: 20 turns an Atk of 100 into 120.
  if (IsOn(shuangxiu)) strikeUnit(*shuangxiu, total.Atk * (shuangxiu->skillBase + 100) / 100, "shuangxiu");
  if (IsOn(bingJingJi)) {
    strikeUnit(*bingJingJi, byAp(*bingJingJi), "BingZhuVfx");
    // The damage above is dealt regardless; the slowdown rolls its own chance once its template
    // has loaded.
    Chill(unit, *bingJingJi);
  }
}

// The bounce.
void BulletStatusC::TanSheAtk(StatusC& unit) {
  if (tanshegongji < 1 || atker->baseSkillAttr.fenlie >= 1 || atker->baseSkillAttr.wutoulongAtk >= 1) return;
  const Vec3 here = GetNode().Position();
  // Every bounce passes on one fewer and four fifths of the factor: starting with 3 bounces at
  // factor 1, the next bullets carry 2 at 0.8, 1 at 0.64 and 0 at 0.512, where it ends.
  Jump("Tanshe", here, NextTargets(here, unit.GetNode()),
       [attacker = atker.Weak(), bounces = tanshegongji - 1, factor = hurtFactor * kBounceFactor](BulletStatusC& next,
                                                                                                  Ref<Node> aim) {
         next.Setting(attacker, std::move(aim), 0, nullptr, bounces, factor, false);
       });
}

// The chain lightning.
void BulletStatusC::LianSuoShanDian() {
  // Decremented before the test, so a value of 3 allows two more bullets, carrying 2 and 1.
  if (--liansuoshandian <= 0 || !target || !skillItems) return;
  // The bolt starts at this bullet, but candidates are sought around the unit it was aimed at,
  // which is itself left out. Unlike the bounce, the percentage is handed on undiminished.
  Jump("Liansuoshandian", GetNode().Position(), NextTargets(target->Position(), *target),
       [attacker = atker.Weak(), row = skillItems, from = target, links = liansuoshandian, percent = liansuoPercent](
           BulletStatusC& next, Ref<Node> aim) {
         next.MagicSetting(-1, row, attacker, from, std::move(aim), links, percent, {});
       });
}

}  // namespace gw
