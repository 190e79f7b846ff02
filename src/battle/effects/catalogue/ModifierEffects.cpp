// Buffs that set the passive values which hits, heals and casts read.
#include "battle/effects/catalogue/BuffCatalogue.h"

namespace gw {

namespace {

using enum BuffType;
using Effect = BuffCatalogue::Effect;
using A = BaseSkillAttribute;

// Adds the strengthened M2 to one or two values.
template <class Number>
Effect Percents(Number A::* value, Number A::* second = nullptr) {
  return [=](const Realization& r) {
    // Kept runs once and both values get the same change, so one noted number is enough to revert
    // the two. M2 of 15 at a strength of 1.2 adds 18 and later takes 18 away.
    const float kept = r.Kept(r.M2 * r.Strength());
    const Number change = std::is_integral_v<Number> ? RoundToInt(kept) : kept;
    r.attr.*value += change;
    if (second) r.attr.*second += change;
  };
}

// A value that is set, not added: of two such buffs the later wins, and the revert of either clears it.
template <class Value>
void Set(const Realization& r, Value& value, std::type_identity_t<Value> applied,
         std::type_identity_t<Value> cleared = {}) {
  // Only `value` decides the type; the other two arguments convert to it, so plain literals can be
  // passed.
  value = r.IsApply() ? applied : cleared;
}

// Stores the buff's row, from which the effect's numbers can be read later. The revert leaves an
// empty reference.
Effect Reference(Row<cfg::Buff> A::* reference) {
  return [=](const Realization& r) { Set(r, r.attr.*reference, r.buff->buffDb); };
}

// A factor of M2 percent under the key M1.
Effect KeyedFactor(std::unordered_map<int, float> A::* table) {
  // M1 of 7 and M2 of 150 store 1.5 under key 7. The revert writes 0 there but does not erase the
  // key, so a reader can still find the entry.
  return [=](const Realization& r) { Set(r, (r.attr.*table)[RoundToInt(r.M1)], r.M2 / 100); };
}

void AddAmounts(BuffCatalogue& catalogue) {
  catalogue.Add({IgnoreDefPercent}, Percents(&A::chuanTou));
  catalogue.Add({IgnoreMDefPercent}, Percents(&A::mochuan));
  catalogue.Add({IgnoreDefAndMDefPercent}, Percents(&A::chuanTou, &A::mochuan));
  catalogue.Add({MinusAtkHitPercent}, Percents(&A::atkHitjianshaoPer));
  catalogue.Add({MinusApHitPercent}, Percents(&A::apHitjianshaoPer));
  catalogue.Add({MinusHitPercent}, Percents(&A::atkHitjianshaoPer, &A::apHitjianshaoPer));
  catalogue.Add({MinusAtkDamagePercent}, Percents(&A::atkDamagejianshaoPer));
  catalogue.Add({MinusApDamagePercent}, Percents(&A::apDamagejianshaoPer));
  catalogue.Add({MinusDamagePercent}, Percents(&A::atkDamagejianshaoPer, &A::apDamagejianshaoPer));
  catalogue.Add({AddAtkHitPercent}, Percents(&A::atkHitAddPer));
  catalogue.Add({AddApHitPercent}, Percents(&A::apHitAddPer));
  catalogue.Add({AddHitPercent}, Percents(&A::atkHitAddPer, &A::apHitAddPer));
  catalogue.Add({AddAtkDamagePercent}, Percents(&A::atkDamageAddPer));
  catalogue.Add({AddApDamagePercent}, Percents(&A::apDamageAddPer));
  catalogue.Add({AddDamagePercent}, Percents(&A::atkDamageAddPer, &A::apDamageAddPer));
  catalogue.Add({MinusFarAtkHitPercent}, Percents(&A::atkFarHitjianshaoPer));
  catalogue.Add({MinusFarApHitPercent}, Percents(&A::apFarHitjianshaoPer));
  catalogue.Add({MinusFarHitPercent}, Percents(&A::atkFarHitjianshaoPer, &A::apFarHitjianshaoPer));
  catalogue.Add({PhysicalXiXue}, Percents(&A::xixue));
  catalogue.Add({MagicXiXue}, Percents(&A::fashuxixue));
  catalogue.Add({PhysicalAndMagicXiXue}, Percents(&A::xixue, &A::fashuxixue));

  // Nothing strengthens these.
  using R = const Realization&;
  // Needs no note, because the row gives the same amount both ways: M2 of 25 adds 25 and then
  // takes 25 away.
  catalogue.Add({FanDanDamageByHurt}, [](R r) { r.attr.fanshang += r.extra * RoundToInt(r.M2); });
  // Noted, unlike its neighbours, because the total health may change in between. M2 of 10 on 500
  // adds 50, and the revert removes 50 even if the total is now 800.
  catalogue.Add({FanDanDamageByMyHp}, [](R r) { r.attr.fanshangVal += RoundToInt(r.Kept(r.M2 / 100 * r.total.Hp)); });
  catalogue.Add({FanDanDamage}, [](R r) { r.attr.fanshangVal += r.extra * RoundToInt(r.M1); });
  catalogue.Add({MissTargetDamage}, [](R r) { r.attr.mingzhong -= r.extra * RoundToInt(r.M2); });
  catalogue.Add({NormalAtkWithLoseHpPerHurt},
                [](R r) { r.attr.normalAtkWithLoseHpPerHurt += r.extra * RoundToInt(r.M2); });
  catalogue.Add({MissDamage, MissDamage1}, [](R r) {
    // Chances add up, but the model is replaced by that of the row handled last, on a revert too.
    // Two buffs of 20 and 15 give 35.
    r.attr.gailvMiss = {r.attr.gailvMiss.chance + r.extra * RoundToInt(r.M2), r.row.Effectmodel};
  });
  // Others read these two from the held buff.
  catalogue.Add({SkillAddBuffPercent, BuffAddBuffPercent}, [](R r) { Set(r, r.buff->tempNum, r.M1 + r.M2 / 100); });
}

void AddFlags(BuffCatalogue& catalogue) {
  using R = const Realization&;
  catalogue.Add({MinusAllSkillCd}, [](R r) {
    // SkillWindowC::StartCooldown takes both off a cooldown: M1 of 1 and M2 of 20 turn 10 seconds
    // into 7.
    Set(r, r.attr.allMainSkillCd, r.M1);
    Set(r, r.attr.allMainSkillCdPercent, r.M2 / 100);
  });
  // Clears to -100 instead of the usual zero value.
  catalogue.Add({Relive}, [](R r) { Set(r, r.attr.chongshengNew, 100, -100); });
  catalogue.Add({CompareMoveSpeedExtraDamage}, [](R r) { Set(r, r.attr.compareSpeedMoreDamage, r.M2 / 100); });
  catalogue.Add({KillTagetToAddMineral}, [](R r) { Set(r, r.attr.killTagetToAddMineral, RoundToInt(r.M1)); });
  catalogue.Add({StopTargetMove}, [](R r) { Set(r, r.attr.stopSelfMove, 1); });
  catalogue.Add({UpSelfAllHealAndHuDun}, [](R r) { Set(r, r.attr.healAndHuDunUpPercent, r.M2 / 100); });
  // Keeps the held buff itself, where the four references below keep only its row.
  catalogue.Add({DamageTargetToGetMineral}, [](R r) { Set(r, r.attr.damageTargetToGetMineral, r.buff); });
  // The enum's name is written out because gw also has a function called BrokenShieldDamage.
  catalogue.Add({BuffType::BrokenShieldDamage}, Reference(&A::brokenShieldDefDamage));
  catalogue.Add({FanDanMDamageByMagicDamage}, Reference(&A::fanDanMDamageByMagicDamage));
  catalogue.Add({ShieldToChiXuAddHp}, Reference(&A::shieldToChiXuAddHp));
  catalogue.Add({ShieldToNormalAtkWithAOE}, Reference(&A::shieldToNormalAtkWithAOE));
  catalogue.Add({HitChangeWarnRange}, [](R r) {
    // The old range must be noted before Set overwrites it. A range of 5 with M1 of 3 becomes 8,
    // and the revert puts back the noted 5, dropping other changes made meanwhile.
    if (r.IsApply()) r.buff->tempNum = r.unit.WarnRange;
    Set(r, r.unit.WarnRange, r.buff->tempNum + r.M1, r.buff->tempNum);
  });
}

void AddKeyedBonuses(BuffCatalogue& catalogue) {
  catalogue.Add({AddSkillRange}, KeyedFactor(&A::skillAoeRangeAddDict));
  catalogue.Add({ExtraDamageToWithBuff}, KeyedFactor(&A::extraDamageToWithBuffDic));
  catalogue.Add({AddToJobDamagePercent}, KeyedFactor(&A::addToJobDamagePercentDict));
  catalogue.Add({RepeatSkill}, [](const Realization& r) {
    // Kept per skill. M1 loses its fraction, so 2.7 becomes 2, and the revert stores an empty
    // SkillRepeat under the same key.
    Set(r, r.attr.repeatSkill[r.row.Skillid], SkillRepeat{Truncate(r.M1), r.M2});
  });
  catalogue.Add({SkillMiaoSha}, [](const Realization& r) {
    const Ref<UnitC> source = r.buff->formStatusC ? r.buff->formStatusC->Unit() : nullptr;
    // The key joins the unit that the buff came from with the skill, so the value holds for that
    // pair alone. Without a source unit there is no key, and nothing is written.
    if (source) Set(r, r.attr.beSkillMiaoshaPercent[A::InstantKillKey(source->UnitId, r.row.Skillid)], r.M2);
  });
}

}  // namespace

void AddModifierEffects(BuffCatalogue& catalogue) {
  AddAmounts(catalogue);
  AddFlags(catalogue);
  AddKeyedBonuses(catalogue);
}

}  // namespace gw
