// Buffs that strike once, at once or after the row's delay, and those that leave a damaging area.
#include "battle/effects/EffectTools.h"
#include "battle/effects/SkillBuffC.h"
#include "battle/effects/catalogue/BuffCatalogue.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"

namespace gw {

namespace {

using R = const Realization&;

// Deals blows and heals that fall once, and arms effect objects that keep hitting an area. Delayed
// ones are coroutines that wait for the row's Shyanchi; they take the Realization by value,
// because a reference to the caller's might not outlast the wait. Immediate ones are plain
// functions, registered as one-way. BrokenShieldDamage stays out of the catalogue and works from a
// row and an optional buff.
constexpr float kForTheWholeBattle = 999'999;

// Null when the unit attacks nothing, so a friendly burst may have no centre.
Ref<StatusC> AttackedUnit(R r) { return r.unit.AttackTarget ? r.unit.AttackTarget->GetComponent<StatusC>() : nullptr; }
// A friendly buff bursts round the unit that its holder attacks, a hostile one round its holder.
Ref<StatusC> CentreOf(R r) { return r.buff->toFriend ? AttackedUnit(r) : &r.holder; }
// Asked after the wait, because hitByStatusC can be rewritten while the buff is held, as
// HitAOEDamage itself does.
bool IsPlacedBySource(R r) { return r.buff->hitByStatusC == r.buff->formStatusC.Weak(); }
const BaseHData& SourceTotals(R r) { return r.buff->formStatusC->totalHData; }

// M1, and M2 percent of the holder's Ap if M3 is 1, else of its Atk.
bool IsMagic(R r) { return r.M3 == 1; }
int OwnStrength(R r) {
  // M1 50, M2 20 and Atk 300 give 110 at strength 1. Callers pass IsMagic to Strike as well, so
  // the stat and the damage type agree.
  return RoundToInt(r.Strength() * (r.M1 + r.M2 * (IsMagic(r) ? r.total.Ap : r.total.Atk) / 100));
}

Task<> HitAOEDamage(StatusC& holder, Realization r, int damage, bool isApDamage) {
  // Picked before the wait, so a new target during the delay doesn't move the burst to another
  // unit. Its position is read afterwards.
  const Ref<StatusC> centre = CentreOf(r);
  // Makes the holder the placer, so the test after the wait passes when the holder is also the
  // buff's source.
  if (r.buff->toFriend) r.buff->hitByStatusC = &holder;
  co_await WaitSeconds(r.row.Shyanchi);
  if (!centre || !IsPlacedBySource(r)) co_return;
  for (const Ref<StatusC>& unit : UnitsWithin(centre->GetNode().Position(), r.M1)) {
    // Hits the centre's own side: the enemies for a friendly buff, the holder's side for a hostile
    // one.
    if (unit->myTeam == centre->myTeam) r.Strike(*unit, r.buff->formStatusC, damage, isApDamage);
  }
}

Task<> ExtraOnceDamage(StatusC& holder, Realization r) {
  constexpr float kMagic = 1, kPhysical = 2;
  co_await WaitSeconds(r.row.Shyanchi);
  // M1 is a selector here, not an amount: 1 strikes with the source's Ap, 2 with its Atk, and
  // other values do nothing.
  if (r.unit.IsDown() || !IsPlacedBySource(r) || (r.M1 != kMagic && r.M1 != kPhysical)) co_return;
  const bool isMagic = r.M1 == kMagic;
  r.Strike(holder, r.buff->formStatusC, r.Share(isMagic ? SourceTotals(r).Ap : SourceTotals(r).Atk), isMagic);
}

Task<> AOEHeal(StatusC& holder, Realization r) {
  co_await WaitSeconds(r.row.Shyanchi);
  for (const Ref<StatusC>& unit : UnitsWithin(r.Position(), r.M1)) {
    // The share is of the healed unit's own maximum: a tenth gives 200 to one with 2000 and 50 to
    // one with 500.
    if (unit->myTeam == holder.myTeam) unit->Heal(r.Share(unit->totalHData.Hp), true);
  }
}

Task<> FanTanRangeDamage(StatusC& holder, Realization r) {
  co_await WaitSeconds(r.row.Shyanchi);
  // The radius is M4, since OwnStrength and IsMagic already use M1 to M3.
  for (const Ref<StatusC>& unit : UnitsWithin(r.Position(), r.M4)) {
    if (unit->myTeam != holder.myTeam) r.Strike(*unit, &holder, OwnStrength(r), IsMagic(r));
  }
}

void DamageTargetIfDoubleWithBuff(R r) {
  // M4 holds a buff id; while the manager has that buff, a strength of 80 strikes as 160.
  const bool isMarked = r.manager.myOwnBuffDict.contains(Truncate(r.M4));
  r.Strike(r.holder, &r.holder, OwnStrength(r) * (isMarked ? 2 : 1), IsMagic(r));
}

// Up to M1 more normal attacks, at others than the current target.
void AtkMore(R r) {
  const float reach = std::max(r.unit.WarnRange, r.unit.AttackRange);
  int strikes = 0;
  for (const Ref<UnitC>& enemy : r.unit.targetList()) {
    if (strikes >= r.M1) break;
    // Skipped enemies don't use up a strike, so the search goes on down the list until M1 have
    // been hit.
    if (!enemy || enemy->IsDown() || r.unit.AttackTarget == &enemy->GetNode()) continue;
    if (GroundDistance(r.unit.WarnRangeCenter, enemy->Position()) > reach) continue;
    r.holder.AtkBaseNear(&enemy->GetNode(), {}, r.M2 / 100 * r.Strength(), true);
    ++strikes;
  }
}

// The taunt holds until the enemy's next search for a target.
void SneerNearEnemy(R r) {
  for (const Ref<UnitC>& enemy : r.unit.targetList()) {
    // M1 is in hundredths: 350 reaches 3.5, edge included.
    if (!enemy || enemy->IsDown() || GroundDistance(r.Position(), enemy->Position()) > r.M1 / 100) continue;
    enemy->isBeSneer = true;
    enemy->AttackBuild = nullptr;
    enemy->AttackTarget = &r.unit.GetNode();
  }
}

// Makes the buff's effect object hit every second; with M1 = 0 only while the holder moves.
void ArmArea(R r, SkillBuffC& area, float seconds, bool toFriend, bool isOnlyBuff) {
  if (!r.buff->ownedSkill) return;
  area.isChixuDamage = true;
  area.isInMoveDamage = r.M1 == 0;
  area.SetBuffData(r.buff->ownedSkill, &r.holder, seconds, toFriend, isOnlyBuff);
}

// The giant form.
void JuRenHua(R r) {
  // Remembers the scale from before the growth, which the revert puts back: 1.2 with M2 50 becomes
  // 1.8, then 1.2 again.
  if (r.IsApply()) r.buff->tempNum = r.unit.modelScale;
  const float scale = r.unit.modelScale = r.buff->tempNum * (r.IsApply() ? 1 + r.M2 / 100 : 1);
  // A negative x scale mirrors the model, so its sign is kept to preserve the facing.
  if (const Ref<Node> model = r.unit.modelObj)
    model->SetLocalScale({model->LocalScale().x > 0 ? scale : -scale, scale, scale});

  // The scaling is already done by now, so a missing effect object costs the area damage alone.
  if (!r.buff->buffEff) return Log::Error("巨大化移动伤害未生效，配置表没有配buff预制体或者预制体路径不对");
  const Ref<SkillBuffC> area = r.buff->buffEff->GetComponent<SkillBuffC>();
  if (!area) return Log::Error("巨大化移动伤害未生效，buff预制体缺少SkillBuffC组件");
  if (r.IsApply()) ArmArea(r, *area, kForTheWholeBattle, false, false);
}

void AddBursts(BuffCatalogue& catalogue) {
  using enum BuffType;
  catalogue.AddRoutine({AoeDamageByAtk, AoeDamageByAtkAndTargetDie},
                       [](R r) { return HitAOEDamage(r.holder, r, r.Share(SourceTotals(r).Atk), false); });
  catalogue.AddRoutine({AoeDamageByAp, AoeDamageByApAndTargetDie},
                       [](R r) { return HitAOEDamage(r.holder, r, r.Share(SourceTotals(r).Ap), true); });
  catalogue.AddRoutine({AoeDamageByMyHp, AoeDamageByMyHpAndTargetDie},
                       [](R r) { return HitAOEDamage(r.holder, r, r.Share(SourceTotals(r).Hp), false); });
  catalogue.AddRoutine({AoeDamageByEnemyHp, AoeDamageByEnemyHpAndTargetDie}, [](R r) {
    // The damage needs the centre's health, so a missing centre has to be caught before the
    // routine starts.
    const Ref<StatusC> centre = CentreOf(r);
    return centre ? HitAOEDamage(r.holder, r, r.Share(centre->totalHData.Hp), false) : Task<>();
  });
}

}  // namespace

Task<> BrokenShieldDamage(StatusC& holder, Row<cfg::Buff> buffDb, HeldBuff cause) {
  co_await WaitSeconds(buffDb->Shyanchi);
  const Blow blow{.atker = &holder, .hitSelfObj = cause ? cause->buffEff : nullptr, .isCheckBuff = false};
  for (const Ref<StatusC>& unit : UnitsWithin(holder.GetNode().Position(), buffDb->Modulus1)) {
    // Modulus2 is a percent of the holder's Def: 150 with Def 400 deals 600 to each enemy in the
    // radius.
    if (unit->myTeam != holder.myTeam) unit->OnDamage(RoundToInt(buffDb->Modulus2 * holder.totalHData.Def / 100), blow);
  }
}

void AddStrikeEffects(BuffCatalogue& catalogue) {
  using Kind = BuffType;
  AddBursts(catalogue);
  catalogue.AddRoutine({Kind::ExtraOnceDamage}, [](R r) { return ExtraOnceDamage(r.holder, r); });
  catalogue.AddRoutine({Kind::PerMSkillAddFriendHp}, [](R r) { return AOEHeal(r.holder, r); });
  catalogue.AddRoutine({Kind::FanTanRangeDamage}, [](R r) { return FanTanRangeDamage(r.holder, r); });
  catalogue.AddOneWay({Kind::DamageTargetIfDoubleWithBuff}, DamageTargetIfDoubleWithBuff);
  catalogue.AddOneWay({Kind::AtkMorePercent}, AtkMore);
  catalogue.AddOneWay({Kind::SneerNearEnemy}, SneerNearEnemy);
  // Registered with Add, unlike the one-way kinds around it, because the revert has to restore the
  // scale.
  catalogue.Add({Kind::JuRen}, JuRenHua);
  catalogue.AddOneWay({Kind::AOEOnGroundBuff}, [](R r) {
    const Ref<SkillBuffC> area = r.buff->buffEff ? r.buff->buffEff->GetComponent<SkillBuffC>() : nullptr;
    if (area) ArmArea(r, *area, r.buff->buffDuration, r.buff->toFriend, r.M2 == 0);
  });
}

}  // namespace gw
