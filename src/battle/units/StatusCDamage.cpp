// From a raw hit to the amount that ReduceHp takes off.
#include "battle/effects/BuffManager.h"
#include "battle/units/BattleLevel.h"
#include "battle/units/DamageMath.h"
#include "battle/units/StatusC.h"
#include "battle/units/UnitC.h"
#include "config/records/SkillRecords.h"

namespace gw {

using namespace DamageMath;

namespace {

constexpr int kMaxDodge = 80;
constexpr int kMaxResistance = 80;
constexpr int kMaxDefence = 8000;
constexpr int kMaxStacks = 40;
constexpr int kFirstEliteRank = 7;
// Two notions of "ranged": by the total block for resistances, and by the unit's reach for the buffs' modifiers.
constexpr float kRangedByStats = 5;
constexpr float kRangedByReach = 4;

constexpr float kCounterFactor = 1.2f;
// The first career counters the second.
constexpr std::pair<int, int> kCounters[] = {
    {CareerKind::Infantry, CareerKind::Beast},   {CareerKind::Beast, CareerKind::Cavalry},
    {CareerKind::Cavalry, CareerKind::Infantry}, {CareerKind::Archer, CareerKind::Flyer},
    {CareerKind::Flyer, CareerKind::Mage},       {CareerKind::Mage, CareerKind::Archer},
    {CareerKind::Priest, CareerKind::Fiend}};

const UnitC* UnitOf(const StatusC* status) { return status ? status->Unit().Get() : nullptr; }

bool StrikesFromAfar(const StatusC* attacker) {
  return UnitOf(attacker) && UnitOf(attacker)->AttackRange > kRangedByReach;
}

// A percentage of zero or less leaves the damage alone. Lowered has no cap: 25 turns 200 into 150,
// but anything above 100 gives a negative amount, which the floor of 1 in OnDamage and
// OnMagicDamage catches.
int Raised(int damage, float percent) { return percent > 0 ? RoundToInt(damage * (1 + percent / 100)) : damage; }
int Lowered(int damage, float percent) { return percent > 0 ? RoundToInt(damage * (1 - percent / 100)) : damage; }
int Resisted(int damage, int percent) { return percent >= 1 ? Scale(damage, 100 - percent) : damage; }

int WithSkillRatio(int damage, const Blow& blow) {
  return blow.skills ? RoundToInt(damage * blow.skills->SkillRatio) : damage;
}

int WithSoldierResearch(int damage, const StatusC* attacker) {
  if (!UnitOf(attacker) || UnitOf(attacker)->Type != UnitType::FriendSoldier) return damage;
  return RoundToInt(damage * (1 + BattleLevel::Instance().Research(SciAttType::SciAttType_119)));
}

// The pairs have a direction: Infantry hitting Beast turns 100 into 120, while Beast hitting
// Infantry stays at 100. Without a unit on either side there is no career to compare, and the
// damage passes unchanged.
int WithCounter(int damage, const StatusC* attacker, const StatusC& target) {
  if (!UnitOf(attacker) || !target.Unit()) return damage;
  const std::pair careers{UnitOf(attacker)->CareerId, target.Unit()->CareerId};
  return std::ranges::count(kCounters, careers) ? RoundToInt(kCounterFactor * damage) : damage;
}

int StolenHp(int percent, int damage) { return std::max(Scale(damage, percent), 1); }

}  // namespace

// Magic hits branch off at once and go through none of the steps below. The result tells whether
// the hit was critical, not whether it landed: a dodged hit and a plain one both give false.
bool StatusC::CalDamage(int totalDamage, bool isApDamage, Blow blow) {
  if (isApDamage) return OnMagicDamage(totalDamage, blow);
  // The cap comes before the subtraction, so a share of 150 against a jianshefanghu of 30 ends at
  // 70 and not at 120.
  if (blow.aoePercent >= 1) blow.aoePercent = std::min(blow.aoePercent, 100) - troopAddAttri.jianshefanghu;

  StatusC* attacker = blow.Attacker();
  if (!attacker) return OnDamage(totalDamage, blow).isCrit;

  // An attacker with cikexintiao skips Evades and Reflect here and the wukang resistance in
  // UpPhysicalDamage. The miss rolls in OnDamage still apply to it.
  const bool isAssassin = attacker->cikexintiao != 0;
  if (!isAssassin && Evades(*attacker)) return false;
  // True damage travels in the blow, because OnDamage may add it only after the defence is taken
  // off. The blow is a copy, so the caller's one stays as it was.
  blow.realDamage = TrueDamageFrom(*attacker);
  const DamageResult result = OnDamage(UpPhysicalDamage(UpBothDamage(totalDamage, *attacker), *attacker), blow);
  // Reflection comes before life steal. An attacker killed by it gets nothing back, since XiXueHp
  // heals the living only.
  if (!isAssassin) Reflect(*attacker, result.dealt);
  if (!feishenwu && !isBuild) attacker->XiXueHp(result.dealt);
  return result.isCrit;
}

DamageResult StatusC::OnDamage(int damage, const Blow& blow) {
  if (RollMissEffect() || RollMiss()) return {};
  const StatusC* attacker = blow.Attacker();
  damage = ReduceBothDamage(damage, attacker);
  if (isDead || wudi) return {damage};

  // True damage skips the defence but not what follows: 300 damage against 100 defence with 50
  // true damage gives 250, if nothing else modifies it, and that sum is then scaled by the area
  // share and the crits.
  DamageResult result{Sum(blow.realDamage, AfterDefence(damage, blow))};
  if (blow.aoePercent >= 1) result.dealt = Scale(result.dealt, blow.aoePercent);
  if (attacker) {
    result = RollCrits(result.dealt, *attacker);
    // Added after the crits, so that a crit does not multiply the stacked extra; hurtFactor below
    // still scales it.
    result.dealt = AddHitBonuses(result.dealt, blow);
  }
  // A hit that gets this far takes at least 1, even if the defence swallowed it whole.
  result.dealt = std::max(RoundToInt(result.dealt * blow.hurtFactor), 1);
  ReduceHp(result.dealt, blow, result.isCrit, false);
  return result;
}

bool StatusC::OnMagicDamage(int amount, const Blow& blow) {
  if (RollMissEffect()) return false;
  StatusC* attacker = blow.Attacker();
  amount = UpMagicDamage(attacker ? UpBothDamage(amount, *attacker) : amount, blow.magicSys);
  // Integer cuts can bring a small hit to zero: fire damage of 3 on a diyudanwei unit is 0.9, cut
  // to 0. Such a hit ends here and does not get the minimum of 1 further down.
  if (amount == 0) {
    Pop("火免", Popup::kNoEffect);
    return false;
  }
  if (blow.isAoe) amount = Resisted(amount, troopAddAttri.jianshefanghu);
  if (RollMiss()) return false;
  amount = ReduceBothDamage(amount, attacker);
  if (isDead || wudi) return false;

  int dealt = AfterMagicDefence(amount, blow);
  const int critChance = attacker ? attacker->baseSkillAttr.apCritPercent : 0;
  // The first test is needed because a roll of 0 would otherwise pass a chance of 0.
  const bool isCrit = critChance >= 1 && RollFromZero() <= critChance;
  if (isCrit) dealt = ScaleRounded(dealt, attacker->baseSkillAttr.apCritAtkHurt);
  // Life steal looks at the damage before the floor of 1, so a hit fully absorbed by magic defence
  // heals nobody.
  if (dealt >= 1 && attacker && !feishenwu && !isBuild) attacker->FaShuXiXueHp(dealt);
  dealt = std::max(dealt, 1);
  ReduceHp(dealt, blow, isCrit, true);

  // Reflected damage must stop here, or two units that both reflect would call each other without
  // end. Life steal stands above this line, so a reflector with fashuxixue heals from what it
  // reflects.
  if (!attacker || blow.isFanDanDamage) return isCrit;
  if (const Row<cfg::Buff> mirror = baseSkillAttr.fanDanMDamageByMagicDamage; mirror && attacker->buffManager) {
    // The amount depends on this unit's magic defence and not on the damage taken: a Modulus2 of
    // 50 with an ApDef of 200 sends back 100. It goes through the attacker's own OnMagicDamage, so
    // the attacker's misses and defence count.
    attacker->OnMagicDamage(RoundToInt(mirror->Modulus2 * totalHData.ApDef / 100),
                            {.atker = this, .hitSelfObj = &GetNode(), .isFanDanDamage = true});
  }
  Reflect(*attacker, dealt);
  return isCrit;
}

bool StatusC::Evades(const StatusC& attacker) {
  const auto evades = [&](int chance, const char* text) {
    if (chance < 1 || RollFromZero() >= chance) return false;
    Pop(text, Popup::kNoEffect);
    return true;
  };
  // The attacker's mingzhong is taken off before the cap: a dodge of 120 against 20 is 100, capped
  // to 80. gedang is rolled only if the dodge failed, and has no cap. With 20 for each, about 36
  // hits in 100 are stopped.
  return evades(std::min(baseSkillAttr.dodge - attacker.baseSkillAttr.mingzhong, kMaxDodge), "闪避") ||
         evades(baseSkillAttr.gedang, "格挡");
}

bool StatusC::RollMissEffect() {
  const int chance = baseSkillAttr.gailvMiss.chance;
  if (chance < 1 || RollFromOne() > chance) return false;
  if (buffManager) buffManager->AddMissBuffEffect();
  Pop("MISS", Popup::kNoEffect);
  return true;
}

bool StatusC::RollMiss() {
  const int chance = baseSkillAttr.yuzhiweilai;
  // backMiss makes the hit miss whatever the chance or the roll.
  const bool isMissed = (chance >= 1 && RollFromZero() < chance) || backMiss;
  if (isMissed) Pop("MISS", Popup::kNoEffect);
  return isMissed;
}

// linghundaji takes its percentage from the target's full health and jianTowerDamagePer from what
// is left of it. At 400 of 2000 health, 5 percent is 100 for the first and 20 for the second. The
// sum is kept in 64 bits and cut to the int range at the end.
int StatusC::TrueDamageFrom(const StatusC& attacker) const {
  const BaseSkillAttribute& bag = attacker.baseSkillAttr;
  int64_t extra = int64_t{bag.zhenshang} + bag.jianTowerDamageVal;
  if (bag.linghundaji > 0 && RollFromZero() < bag.linghundajiP)
    extra += RoundToInt(bag.linghundaji * totalHData.Hp / 100);
  if (bag.jianTowerDamagePer > 0) extra += std::max(RoundToInt(bag.jianTowerDamagePer * curHp_ / 100), 1);
  return Saturate(extra);
}

// The bonuses use different units. On 100 damage, a chuanci of 25 adds a share and gives 125, a
// yongzhe of 15 counts in tenths and gives 150, a xianfachaodu of 150 is a percentage of the whole
// and gives 150, and a shenggongji of 2 is a plain factor and gives 200. Those that apply work one
// after another, each on the result of the last.
int StatusC::UpBothDamage(int damage, const StatusC& attacker) const {
  const BaseSkillAttribute& bag = attacker.baseSkillAttr;
  const bool isElite = troopLeaderLv >= kFirstEliteRank;
  const bool isUndead = myCamp == CampTeam::Wangling;
  const int eliteBonus = attacker.troopAddAttri.kezhijingying;

  if (bag.chuanci >= 1 && isfly) damage = Sum(damage, Scale(damage, bag.chuanci));
  if (bag.yongzhe >= 1 && isBoss) damage = Scale(damage, bag.yongzhe, 10);
  if (bag.wujuqiangzhe >= 1 && isElite) damage = Scale(damage, bag.wujuqiangzhe, 10);
  if (eliteBonus >= 1 && isElite) damage = Truncate((eliteBonus * 0.01f + 1) * damage);
  if (bag.nvwang >= 1 && !isElite) damage = Scale(damage, bag.nvwang, 10);
  if (bag.xianfachaodu >= 1 && isSheep) damage = Scale(damage, bag.xianfachaodu);
  if (bag.shenggongji >= 1 && (summonType == SummonType::Summon || isUndead))
    damage = Scale(damage, bag.shenggongji, 1);
  // Only a unit that is both undead and of DeathTroops is left out; an undead unit of another
  // summon type still takes the bonus.
  if (bag.shengzhehuigui >= 1 && !(isUndead && summonType == SummonType::DeathTroops)) {
    damage = Sum(damage, Scale(damage, bag.shengzhehuigui));
  }
  return damage;
}

int StatusC::UpPhysicalDamage(int damage, const StatusC& attacker) const {
  const BaseSkillAttribute& bag = attacker.baseSkillAttr;
  if (bag.gongchengshu >= 1 && isBuild) damage = Sum(damage, Scale(damage, bag.gongchengshu));
  if (bag.damageUp >= 1) damage = Scale(damage, bag.damageUp + 100);

  if (attacker.totalHData.AtkRange > kRangedByStats) {
    // Resistances multiply and do not add up: 50 and 20 turn 100 into 50 and then 40, not 30.
    damage = Resisted(Resisted(damage, baseSkillAttr.longjiashu), troopAddAttri.farDamageDown);
  } else {
    damage = Resisted(damage, troopAddAttri.nearDamageDown);
  }
  if (attacker.cikexintiao == 0) damage = Resisted(damage, std::min(baseSkillAttr.wukang, kMaxResistance));

  // For an attacker with split shots each bullet deals only this percentage: a share of 40 turns
  // 100 into 40.
  const int bulletShare = bag.fenlie >= 1 ? bag.fenlie : bag.wutoulongAtk;
  return bulletShare >= 1 ? Scale(damage, bulletShare) : damage;
}

int StatusC::UpMagicDamage(int damage, Elementala magicSys) const {
  if (magicSys == Elementala::Fire && diyudanwei) return Truncate(damage * 0.3f);
  if ((magicSys == Elementala::Water || magicSys == Elementala::Earth) && bingxuedanwei) return damage / 2;
  return damage;
}

int StatusC::ReduceBothDamage(int damage, const StatusC* attacker) const {
  if (isBuild) damage = Truncate(damage * 0.5f);
  if (attacker && (attacker->summonType == SummonType::Summon || attacker->summonType == SummonType::DeathTroops)) {
    damage = Resisted(damage, yilingkexing);
  }
  // The same number is both threshold and reduction: at 30, a unit below 30 percent health takes
  // 30 percent less. The test of the full health keeps the division away from zero.
  if (totalHData.Hp > 0 && Scale(curHp_, 100, totalHData.Hp) < yiruoshengqiang)
    damage = Resisted(damage, yiruoshengqiang);
  return damage;
}

int StatusC::AfterDefence(int damage, const Blow& blow) {
  // Stands in for a missing attacker, so that the bonuses can be read without a null test each
  // time. The first-hit bonus at the end dereferences attacker and relies on feifanyiji being
  // below 1 in this default bag.
  static const BaseSkillAttribute nobody;
  const StatusC* attacker = blow.Attacker();
  const BaseSkillAttribute& bag = attacker ? attacker->baseSkillAttr : nobody;

  // Penetration in percent starts from the uncapped defence, and leaves out the flat one.
  const int defence = bag.chuanTou >= 1 ? Resisted(totalHData.Def, std::min(bag.chuanTou, 100))
                                        : std::min(totalHData.Def, kMaxDefence) - std::max(bag.chuanTouVal, 0);
  damage = std::max(Sum(damage, -int64_t{defence}), 0);
  damage = WithSkillRatio(WithSoldierResearch(damage, attacker), blow);

  damage = Lowered(damage, bag.atkDamagejianshaoPer);
  damage = Lowered(damage, baseSkillAttr.atkHitjianshaoPer);
  if (StrikesFromAfar(attacker)) damage = Lowered(damage, baseSkillAttr.atkFarHitjianshaoPer);
  damage = Raised(damage, bag.atkDamageAddPer);
  damage = Raised(damage, baseSkillAttr.atkHitAddPer);
  damage = WithCounter(damage, attacker, *this);

  // insert reports true just once per attacker id, so the factor counts for that attacker's first
  // hit on this unit. A hit that was evaded or missed does not reach this line and does not use it
  // up.
  if (bag.feifanyiji >= 1 && feifanAtkList_.insert(attacker->onlyId).second) damage = Scale(damage, bag.feifanyiji, 1);
  return damage;
}

int StatusC::AfterMagicDefence(int damage, const Blow& blow) const {
  static const BaseSkillAttribute nobody;
  const StatusC* attacker = blow.Attacker();
  const BaseSkillAttribute& bag = attacker ? attacker->baseSkillAttr : nobody;

  // Damage without an attacker, or from one with tulongzhe, skips both the magic defence and
  // magicDamageDown.
  if (attacker && !attacker->tulongzhe) {
    int defence = totalHData.ApDef;
    // The percentage counts only together with a flat penetration.
    if (bag.mochuanVal >= 1) defence = RoundToInt((1 - bag.mochuan / 100.0f) * (defence - bag.mochuanVal));
    damage = Resisted(std::max(Sum(damage, -int64_t{defence}), 0), troopAddAttri.magicDamageDown);
  }
  damage = WithSoldierResearch(damage, attacker);

  damage = Lowered(damage, bag.apDamagejianshaoPer);
  if (StrikesFromAfar(attacker)) damage = Lowered(damage, baseSkillAttr.apFarHitjianshaoPer);
  damage = Lowered(damage, baseSkillAttr.apHitjianshaoPer);
  damage = Raised(damage, bag.apDamageAddPer);
  damage = Raised(damage, baseSkillAttr.apHitAddPer);
  damage = WithCounter(WithSkillRatio(damage, blow), attacker, *this);

  const int elementBonus = attacker ? attacker->magicUpList.at(static_cast<size_t>(blow.magicSys)) : 0;
  return Truncate((elementBonus / 100.0f + 1) * damage);
}

// A roll equal to the chance succeeds, so 10 points are 11 in 100.
DamageResult StatusC::RollCrits(int damage, const StatusC& attacker) const {
  const BaseSkillAttribute& bag = attacker.baseSkillAttr;
  const TroopAddAttribute& troop = attacker.troopAddAttri;
  DamageResult result{damage};
  // The two crits are rolled separately and the second works on the result of the first, so both
  // can hit: 150 and 200 percent turn 100 into 300.
  if (result.dealt >= 1 && bag.huixinPercent >= 1 && RollFromZero() <= bag.huixinPercent) {
    result = {ScaleRounded(result.dealt, bag.huixinHurt), true};
  }
  // A lead of 1000 Dex is worth one point of chance: 3000 against 1000 with a critAtkPercent of 10
  // gives 12. A lower Dex than the target's takes points away.
  const float chance = (attacker.totalHData.Dex - totalHData.Dex) / 1000.0f + (bag.critAtkPercent + troop.renzujiahuP);
  if (result.dealt >= 1 && chance > 0 && chance >= RollFromZero()) {
    result = {ScaleRounded(result.dealt, bag.critAtkHurt + troop.renzujiahu), true};
  }
  return result;
}

int StatusC::AddHitBonuses(int damage, const Blow& blow) {
  const BaseSkillAttribute& bag = blow.atker->baseSkillAttr;
  if (bag.diejiagongji >= 1) {
    // The stacks lie with the target, counted per attacker id, and a new id starts from zero. With
    // a diejiagongji of 5 the hits of one attacker add 5, 10, 15 and so on up to 200 at the
    // fortieth; other attackers do not share them.
    int& stacks = diejiaDict_[blow.atker->onlyId];
    stacks = std::min(stacks + 1, kMaxStacks);
    const int extra = Scale(bag.diejiagongji, stacks, 1);
    Pop(fmt::format("叠加{}", extra), {1.2f, Popup::kRed});
    damage = Sum(damage, extra);
  }
  if (blow.isRealNormalAtk && bag.normalAtkWithLoseHpPerHurt > 0) {
    const float missing = Fraction(static_cast<double>(totalHData.Hp) - curHp_, totalHData.Hp);
    // At 400 of 1000 health the missing part is 0.6, so a value of 50 adds 30 percent and turns
    // 100 into 130.
    damage = Sum(damage, RoundToInt(bag.normalAtkWithLoseHpPerHurt / 100 * missing * damage));
  }
  return damage;
}

void StatusC::Reflect(StatusC& attacker, int dealt) {
  const BaseSkillAttribute& bag = baseSkillAttr;
  if (bag.fanshang < 1 && bag.fanshangVal < 1) return;
  // Percentage and flat part add up: 200 dealt with a fanshang of 10 and a fanshangVal of 5 sends
  // back 25.
  attacker.FanShangDamage(*this, Truncate(dealt * 0.01f * bag.fanshang + bag.fanshangVal));
}

// Runs on the unit that struck, with the roles swapped. The damage takes the magic path, so this
// unit's magic defence lowers it, and the flag keeps it from being reflected again.
void StatusC::FanShangDamage(StatusC& reflector, int fandamage) {
  if (!IsAlive() || isDead || wudi || isOutGameUnit) return;
  OnMagicDamage(std::max(fandamage, 1),
                {.atker = &reflector, .hitSelfObj = &reflector.GetNode(), .isFanDanDamage = true});
}

void StatusC::XiXueHp(int totalDamage) {
  // The sources are summed before the share is taken, so the minimum of 1 in StolenHp counts once
  // and not for each of them.
  const int percent = baseSkillAttr.xixue + troopAddAttri.senlinjiahu + troopAddAttri.emobudui;
  if (percent >= 1 && IsAlive()) Heal(StolenHp(percent, totalDamage), true);
}

void StatusC::FaShuXiXueHp(int doDamage) {
  if (baseSkillAttr.fashuxixue < 1 || !IsAlive()) return;
  const int stolen = StolenHp(baseSkillAttr.fashuxixue, doDamage);
  Popup::Show(GetHitPos() + Vec3(0, 0.75f, 0), std::to_string(stolen), Popup::kHeal);
  Heal(stolen, true);
}

}  // namespace gw
