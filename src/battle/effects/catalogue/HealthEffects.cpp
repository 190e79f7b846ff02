// Heals, shields, and trades between the two.
#include "battle/effects/catalogue/BuffCatalogue.h"
#include "battle/units/BattleTeamSpawnUnit.h"
#include "battle/units/HeroUnitC.h"

namespace gw {

namespace {

using enum BuffType;
using R = const Realization&;

// Takes M2 percent of the holder's health, but never the last point. Gives the share.
int PayHealth(R r) {
  // Gives the full share even where the floor of 1 spared some health: with 100 health and M2 at
  // 100, the holder keeps 1 and the result is 100.
  const int price = r.Share(r.holder.curHp());
  if (!r.holder.isDead) r.holder.SetCurHp(std::max(r.holder.curHp() - price, 1));
  return price;
}

void AfterShieldChange(R r) {
  BuffManager::RefreshStatusCHpShow(r.holder);
  r.manager.CheckHuDunHpXiaoShi(r.buff);
}

// The revert takes back the whole grant, even what has been spent.
BuffCatalogue::Effect Shield(float (*baseOf)(const BaseHData&)) {
  return [=](R r) {
    // M1 of 50 and M2 of 20 on a base of 100 grant 70. The revert gets -70 from the noted amount,
    // whatever the base is by then, hence the changed sign below.
    const int change = RoundToInt(r.GetXuShu(baseOf(r.total)));
    if (r.IsApply()) {
      r.holder.GrantShield(change);
    } else {
      r.holder.TakeBackShield(-change);
    }
    AfterShieldChange(r);
  };
}

void AddHeals(BuffCatalogue& catalogue) {
  catalogue.AddOneWay({AddCurHpByAtk}, [](R r) { r.HealHolder(RoundToInt(r.M1 + r.total.Atk * r.M2 / 100)); });
  catalogue.AddOneWay({AddCurHpByAp}, [](R r) { r.HealHolder(RoundToInt(r.M1 + r.total.Ap * r.M2 / 100)); });
  // Works on the missing health: 150 of 200 with M2 at 10 heals 5.
  catalogue.AddOneWay({AddHpByLoseHpPercent}, [](R r) { r.HealHolder(r.Share(r.total.Hp - r.holder.curHp())); });
  catalogue.AddOneWay({KillAddCurHp, AtkAddSelfCurHpByHpMax}, [](R r) { r.HealHolder(r.Share(r.total.Hp)); });
  catalogue.AddOneWay({AddHpByHurtPercent}, [](R r) {
    // A drop from 500 to 440 with M2 at 50 heals 30 at normal strength. Without a loss nothing
    // happens.
    const int lost = r.holder.lastCurHp - r.holder.curHp();
    if (lost > 0) r.HealHolder(RoundToInt(r.M2 * lost / 100 * r.Strength()));
  });
  catalogue.AddOneWay({CostSelfCurHpToOtherHeroHp}, [](R r) {
    const int gift = PayHealth(r);
    BuffManager::RefreshStatusCHpShow(r.holder);
    for (const Ref<HeroUnitC>& hero : r.unit.Registry().spawnHeroObjDict.Values()) {
      // Each of the other living real heroes gets the whole gift; it is not divided among them.
      if (hero && !hero->IsDown() && hero->IsRealHero() && hero->UnitId != r.unit.UnitId)
        hero->statusC->Heal(gift, true);
    }
  });
  catalogue.AddOneWay({DamageByTargetAp}, [](R r) {
    // The holder is both victim and attacker, and its own Ap sets the amount.
    r.holder.OnMagicDamage(r.Share(r.total.Ap), {.atker = &r.holder, .hitSelfObj = r.buff->buffEff});
  });
}

void AddShields(BuffCatalogue& catalogue) {
  using T = const BaseHData&;
  // Shield takes a plain function pointer, to which a lambda converts only if its return type
  // matches exactly. The explicit float is for the totals that are not float themselves.
  catalogue.Add({AddDefToShield}, Shield([](T total) -> float { return total.Def; }));
  catalogue.Add({AddMDefToShield}, Shield([](T total) -> float { return total.ApDef; }));
  catalogue.Add({AddDefAndMDefToShield}, Shield([](T total) -> float { return total.Def + total.ApDef; }));
  catalogue.Add({AddAtkToShield}, Shield([](T total) { return total.Atk; }));
  catalogue.Add({AddApToShield}, Shield([](T total) { return total.Ap; }));
  catalogue.Add({AddShieldByHp}, Shield([](T total) -> float { return total.Hp; }));

  catalogue.AddOneWay({AddCurHpPercentToShield}, [](R r) {
    r.holder.GrantShield(PayHealth(r));
    AfterShieldChange(r);
  });
  catalogue.Add({HuDunHpToCurHp}, [](R r) {
    // Works only on the revert. What is left of the shield is added to the health first, as
    // clearing it would lose the amount.
    if (r.IsApply()) return;
    if (!r.holder.isDead) r.holder.SetCurHp(r.holder.curHp() + r.holder.HuDunHp());
    r.holder.ClearShield();
    AfterShieldChange(r);
  });
  catalogue.Add({ShieldToAddDef}, [](R r) {
    // The defence is switched off while the former reference still stands, and only then is the
    // reference replaced. It comes back on if at least 1 point of shield is left.
    r.manager.SetShieldDefence(false);
    r.attr.shieldToAddDef = r.IsApply() ? r.buff : nullptr;
    r.manager.SetShieldDefence(r.holder.HuDunHp() >= 1);
  });
}

}  // namespace

void AddHealthEffects(BuffCatalogue& catalogue) {
  AddHeals(catalogue);
  AddShields(catalogue);
}

}  // namespace gw
