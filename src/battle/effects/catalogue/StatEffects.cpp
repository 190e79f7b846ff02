// Buffs that raise or lower a stat, at once or stack by stack.
#include "battle/effects/catalogue/BuffCatalogue.h"
#include "player/NetworkPlayerManager.h"

namespace gw {

namespace {

using enum BuffType;
using Effect = BuffCatalogue::Effect;

// Turns stat buffs into lambdas and registers them in the catalogue under their kinds. A factory
// such as Totals or Passives fixes the stat and the sign once, at registration; the lambda reads
// the amount from the Realization at each firing. Changes to totals go through the manager's
// ChangeTotal, while passives, ranges and speeds are written straight to their fields. Stacking
// buffs count in the buff's tempNum, which AddStack guards.
constexpr int kUp = 1, kDown = -1;
// The tables give ranges and speeds in hundredths, and pauses in tenths.
constexpr float kHundredths = 100, kTenths = 10;

void Change(const Realization& r, float BaseHData::* stat, float amount) { r.manager.ChangeTotal(stat, amount); }
// Whole-number stats take a whole amount, so the fraction goes at each single change: 12.4 adds
// 12.
void Change(const Realization& r, int BaseHData::* stat, float amount) {
  r.manager.ChangeTotal(stat, RoundToInt(amount));
}

// One or two totals; the percent part is of the base stat.
template <class Number>
Effect Totals(int sign, Number BaseHData::* stat, Number BaseHData::* second = nullptr) {
  // Captures by value, because the factory's parameters are gone when the catalogue calls the
  // lambda.
  return [=](const Realization& r) {
    Change(r, stat, sign * r.GetXuShu(r.base.*stat));
    if (second) Change(r, second, sign * r.GetXuShu(r.base.*second, 1, true));
  };
}

// One or two passive values; the percent part is of the value in force.
Effect Passives(int sign, int BaseSkillAttribute::* value, int BaseSkillAttribute::* second = nullptr) {
  return [=](const Realization& r) {
    // Since the percent is of the value in force, buffs compound: from 100, two of 10 percent add
    // 10 and then 11.
    r.attr.*value += sign * RoundToInt(r.GetXuShu(r.attr.*value));
    if (second) r.attr.*second += sign * RoundToInt(r.GetXuShu(r.attr.*second, 1, true));
  };
}

Effect Distance(int sign, float UnitC::* value) {
  // A flat 150 in the row means 1.5 here.
  return [=](const Realization& r) { r.unit.*value += sign * r.GetXuShu(r.unit.*value, kHundredths); };
}

Effect Pause(int sign) {
  return [=](const Realization& r) {
    // A positive sign lengthens the pause and so slows the attack. A flat 5 in the row is half a
    // second.
    r.ChangeAttackPause(sign * r.GetXuShu(r.unit.NormalAttackCD(), kTenths), r.buff->tempNum1);
  };
}

Effect MaxHealth(int sign) {
  return [=](const Realization& r) {
    // Worked out before the total changes, so the percent is of the maximum without this change.
    const int change = sign * RoundToInt(r.GetXuShu(r.total.Hp));
    r.manager.ChangeTotal(&BaseHData::Hp, change);
    // A raised maximum brings its health along: with +200, a unit at 300 of 1000 goes to 500 of
    // 1200. A lowered maximum or a revert leaves current health alone here.
    if (sign == kUp && r.IsApply()) r.holder.SetCurHp(r.holder.curHp() + change);
    BuffManager::RefreshStatusCHpShow(r.holder);
  };
}

Effect AtkOfCareer(int career) {
  return [=](const Realization& r) {
    // The test runs again on the revert, so a unit's career must not change in between.
    if (r.unit.CareerId == career) Change(r, &BaseHData::Atk, r.GetXuShu(r.base.Atk));
  };
}

template <class Number>
Effect ByPlayerLevel(Number BaseHData::* stat) {
  // The level is the player's, not the unit's: M1 of 2 at level 30 gives 60.
  return
      [=](const Realization& r) { Change(r, stat, r.Kept(RoundToInt(r.M1 * Mirror().PlayerBaseData->PlayerLevel))); };
}

Effect ByMaxHealth(float BaseHData::* stat) {
  // With M1 10, M2 5 and 2000 maximum health, the stat gains 110.
  return [=](const Realization& r) { Change(r, stat, r.Kept(RoundToInt(r.M1 + r.M2 * r.total.Hp / 100))); };
}

Effect ByLostHealth(float BaseHData::* stat) {
  return [=](const Realization& r) {
    // Maxvalue caps the lost-health part alone, and M1 comes on top. With M2 50, 400 health left
    // of 1000 gives 0.3, which a Maxvalue of 20 cuts to 0.2.
    const float lost = r.M2 / 100 * Fraction(r.total.Hp - r.holder.curHp(), r.total.Hp);
    Change(r, stat, r.Kept((r.M1 + std::min(lost, r.row.Maxvalue / 100.0f)) * r.Strength()));
  };
}

// Counts `stacks` more, unless the buff is at its cap.
bool AddStack(const Realization& r, float stacks = 1) {
  // False on a revert too, so callers that heed the result change nothing then. With Maxvalue 3,
  // three single steps count and the fourth is refused.
  if (!r.IsApply() || r.buff->tempNum >= r.row.Maxvalue) return false;
  r.buff->tempNum += stacks;
  return true;
}

// What a kill gives stays for the battle.
template <class Number>
Effect KillGain(Number BaseHData::* stat) {
  return [=](const Realization& r) {
    // The percent is of the base stat, so earlier kills don't swell later ones: M1 5, M2 10 and
    // base 200 give 25 a kill at strength 1.
    if (AddStack(r)) Change(r, stat, r.Strength() * (r.M1 + r.M2 * r.base.*stat / 100));
  };
}

void AddStacks(BuffCatalogue& catalogue) {
  catalogue.Add({KillAddAtk}, KillGain(&BaseHData::Atk));
  catalogue.Add({KillAddAp}, KillGain(&BaseHData::Ap));
  catalogue.Add({KillAddHpMax}, KillGain(&BaseHData::Hp));
  catalogue.Add({KillAddDef}, [](const Realization& r) {
    // Steps by M2 instead of 1, so Maxvalue caps the summed percent: M2 2 and Maxvalue 10 allow
    // five kills. One step covers both defences.
    if (!AddStack(r, r.M2)) return;
    for (const auto stat : {&BaseHData::Def, &BaseHData::ApDef})
      Change(r, stat, r.Strength() * r.M2 * r.base.*stat / 100);
  });
  // Each firing takes all stacks back and gives one more.
  catalogue.Add({SkillAddApPercent}, [](const Realization& r) {
    AddStack(r);
    // Rounds one stack before multiplying: base 240 and M2 4 give 10 a stack, so 30 for three.
    Change(r, &BaseHData::Ap, r.Kept(RoundToInt(r.base.Ap * r.M2 / 100 * r.Strength()) * r.buff->tempNum, true));
  });
  catalogue.Add({NormalAtkAddAtkSpeed}, [](const Realization& r) {
    AddStack(r);
    // Passes the amount for all stacks, not the latest step: M1 1 and three stacks make -0.3
    // seconds.
    r.ChangeAttackPause(-r.M1 / kTenths * r.buff->tempNum, r.buff->tempNum1);
  });
}

}  // namespace

void AddStatEffects(BuffCatalogue& catalogue) {
  using H = BaseHData;
  using A = BaseSkillAttribute;
  // A kind and its "Percent" twin are the same: the row's M1 is flat, and its M2 a percent.
  catalogue.Add({AddHp, AddHpPercent}, MaxHealth(kUp));
  catalogue.Add({MinusHp, MinusHpPercent}, MaxHealth(kDown));
  catalogue.Add({AddAtk, AddAtkPercent}, Totals(kUp, &H::Atk));
  catalogue.Add({MinusAtk, MinusAtkPercent}, Totals(kDown, &H::Atk));
  catalogue.Add({AddAp, AddApPercent}, Totals(kUp, &H::Ap));
  catalogue.Add({MinusAp, MinusApPercent}, Totals(kDown, &H::Ap));
  catalogue.Add({AddAtkAndAp, AddAtkAndApPercent}, Totals(kUp, &H::Atk, &H::Ap));
  catalogue.Add({MinusAtkAndAp, MinusAtkAndApPercent}, Totals(kDown, &H::Atk, &H::Ap));
  catalogue.Add({AddDef, AddDefPercent}, Totals(kUp, &H::Def));
  catalogue.Add({MinusDef, MinusDefPercent}, Totals(kDown, &H::Def));
  catalogue.Add({AddMDef, AddMDefPercent}, Totals(kUp, &H::ApDef));
  catalogue.Add({MinusMDef, MinusMDefPercent}, Totals(kDown, &H::ApDef));
  catalogue.Add({AddDefAndMDef, AddDefAndMDefPercent}, Totals(kUp, &H::Def, &H::ApDef));
  catalogue.Add({MinusDefAndMDef, MinusDefAndMDefPercent}, Totals(kDown, &H::Def, &H::ApDef));
  catalogue.Add({AddDex, AddDexPercent}, Totals(kUp, &H::Dex));

  catalogue.Add({AddAtkRange}, Distance(kUp, &UnitC::AttackRange));
  catalogue.Add({MinusAtkRange}, Distance(kDown, &UnitC::AttackRange));
  catalogue.Add({AddMoveSpeedPercent}, Distance(kUp, &UnitC::MoveSpeed));
  catalogue.Add({MinusMoveSpeedPercent}, Distance(kDown, &UnitC::MoveSpeed));
  // The signs are swapped on purpose: more attack speed means a shorter pause.
  catalogue.Add({AddAtkSpeedPercent}, Pause(kDown));
  catalogue.Add({MinusAtkSpeedPercent}, Pause(kUp));

  catalogue.Add({AddCritPercent}, Passives(kUp, &A::critAtkPercent));
  catalogue.Add({MinusCritPercent}, Passives(kDown, &A::critAtkPercent));
  catalogue.Add({AddCritHurtPercent}, Passives(kUp, &A::critAtkHurt));
  catalogue.Add({MinusCritHurtPercent}, Passives(kDown, &A::critAtkHurt));
  catalogue.Add({IgnoreDef}, Passives(kUp, &A::chuanTouVal));
  catalogue.Add({IgnoreMDef}, Passives(kUp, &A::mochuanVal));
  catalogue.Add({IgnoreDefAndMDef}, Passives(kUp, &A::chuanTouVal, &A::mochuanVal));

  catalogue.Add({AddAllNearAtk}, AtkOfCareer(CareerKind::Infantry));
  catalogue.Add({AddAllCavalryAtk}, AtkOfCareer(CareerKind::Cavalry));
  catalogue.Add({AddAllArcherAtk}, AtkOfCareer(CareerKind::Archer));
  catalogue.Add({AddDefByLv}, ByPlayerLevel(&H::Def));
  catalogue.Add({AddAtkByLv}, ByPlayerLevel(&H::Atk));
  catalogue.Add({AddAtkByHp}, ByMaxHealth(&H::Atk));
  catalogue.Add({AddApByHp}, ByMaxHealth(&H::Ap));
  catalogue.Add({AddLoseHpToAtkPercent}, ByLostHealth(&H::Atk));
  catalogue.Add({AddLoseHpToApPercent}, ByLostHealth(&H::Ap));
  AddStacks(catalogue);
}

}  // namespace gw
