// The end of every hit: spread, shield, hp, gold, triggers and death.
#include "battle/effects/BuffManager.h"
#include "battle/units/BattleLevel.h"
#include "battle/units/DamageMath.h"
#include "battle/units/SpawnPlayerC.h"
#include "battle/units/StatusC.h"
#include "battle/units/UnitC.h"
#include "player/TempDataSave.h"
#include "ui/AnimationRelays.h"

namespace gw {

using namespace DamageMath;

namespace {

constexpr const char* kGoldEffect = "Skill_newhero_t31101";
// Put on top of hp and shield together, so an instant kill overshoots both.
constexpr int kInstantKillMargin = 100;

int SkillGroupOf(const Blow& blow) { return blow.skills ? blow.skills->skillid : 0; }

// Without a configured spread the amount passes unchanged. Otherwise the percentage applies first
// and the flat part after it: for 200, draws of 10 and 5 give 180 and then 175, while negative
// draws raise the damage. The floor of 1 turns even an amount of 0 into 1.
int WithSpread(int amount) {
  const auto& spread = BattleLevel::Instance().DamageSpread();
  if (!spread) return amount;
  const int flat = Random::Range(-spread->flat, spread->flat + 1);
  const int percent = Random::Range(-spread->percent, spread->percent + 1);
  return std::max(Sum(RoundToInt((1 - percent / 100.0f) * amount), -flat), 1);
}

bool EarnsGold(const StatusC& attacker) {
  return attacker.myTeam == BattleTeam::BlueTeam && !TempDataSave::Instance().isInPvp;
}

}  // namespace

// `dealt` is the whole blow after the attacker's adjustments, and `amount` becomes the part that
// gets past the shield. The popup, the deadly test and the hit triggers go by `dealt`; hp and the
// extra damage go by `amount`.
void StatusC::ReduceHp(int amount, const Blow& blow, bool showBaoji, bool isApDamage) {
  const Color color = isApDamage ? Popup::kMagic : Popup::kRed;
  const StatusC* attacker = blow.Attacker();
  const int dealt = attacker ? AdjustForAttacker(amount, blow) : amount;

  if (blow.isCheckBuff) {
    if (attacker && attacker->buffManager) attacker->buffManager->CheckEnemyHitOrDieBuff(*this, blow.isRealNormalAtk);
    // The shield counts as life here: with 80 hp and a shield of 30, a blow of 110 is deadly and
    // one of 109 is not. NearDie fires before shield and hp are touched, so what its buffs change
    // in them counts for this blow.
    const bool isDeadly = dealt >= Sum(curHp_, HuDunHp());
    if (isDeadly && buffManager) buffManager->ApplyHitOrAtkBuff(BuffTriggerType::NearDie, SkillGroupOf(blow));
  }
  // One blow uses the flag up and ends here, with no effect on shield, hp or gold and without the
  // hit triggers.
  if (std::exchange(baseSkillAttr.isMissDamageByBrokenMirror, false)) return Pop("免疫", {1.2f, color, 0.2f});
  Pop(fmt::format("{}{}", showBaoji ? "暴击" : "", dealt), {showBaoji ? 1.2f : 1, color});

  amount = AbsorbWithShield(dealt);
  lastCurHp = curHp_;
  SetCurHp(Sum(curHp_, -int64_t{amount}));
  if (attacker) {
    // Tested on `dealt`, so a blow that the shield swallows whole still rolls for gold, and a
    // positive extra factor then still costs 1 hp.
    const bool hasExtras = dealt > 0 && attacker->buffManager;
    if (hasExtras) RollGoldForHit(*attacker);
    if (hasExtras && IsSlowerThan(*attacker))
      TakeExtraDamage(attacker->baseSkillAttr.compareSpeedMoreDamage, amount, color);
    // Only the hit that took the last hp pays: its triggers may strike the body again.
    if (lastCurHp > 0 && curHp_ <= 0) PayForKill(*attacker);
    if (hasExtras) TakeExtraDamage(HeldBuffFactor(*attacker), amount, color);
  }

  if (dealt >= 1) FireHitTriggers(blow);
  if (blow.atker && unitC_) unitC_->OnHit(&blow.atker->GetNode());
  UpdateHpShow();
  // Hp is read again here because the triggers above may have changed it.
  if (curHp_ > 0) return;
  SetCurHp(0);
  // The flag is set before Death runs, so a further blow struck during it cannot start a second
  // death.
  if (!std::exchange(isDead, true)) Death(blow.Attacker(), blow.hitSelfObj);
}

// Needs a blow with an attacker. The order matters: spread first, then an instant kill replaces
// the amount, and the repeat and job factors work on whatever stands by then.
int StatusC::AdjustForAttacker(int amount, const Blow& blow) const {
  const StatusC& attacker = *blow.atker;
  const BaseSkillAttribute& bag = attacker.baseSkillAttr;
  if (attacker.unitC_) amount = WithSpread(amount);

  if (blow.skills && attacker.unitC_) {
    // The chances lie with the victim, keyed by the attacker's UnitId and the skill's ID. On a
    // success, 300 hp and a shield of 50 make the amount 450.
    const auto& kills = baseSkillAttr.beSkillMiaoshaPercent;
    const auto kill = kills.find(BaseSkillAttribute::InstantKillKey(attacker.unitC_->UnitId, blow.skills->ID));
    if (kill != kills.end() && RoundToInt(kill->second) >= RollFromOne()) {
      amount = Sum(Sum(curHp_, HuDunHp()), kInstantKillMargin);
    }
    const auto repeat = bag.repeatSkill.find(blow.skills->ID);
    if (repeat != bag.repeatSkill.end()) amount = RoundToInt(repeat->second.damagePercent / 100 * amount);
  }

  if (attacker.buffManager && unitC_) {
    const auto bonus = bag.addToJobDamagePercentDict.find(unitC_->CareerId);
    // The bonus is a fraction added on top: 0.2 turns 100 into 120.
    if (bonus != bag.addToJobDamagePercentDict.end()) amount = Sum(amount, RoundToInt(bonus->second * amount));
  }
  return amount;
}

bool StatusC::IsSlowerThan(const StatusC& attacker) const {
  return unitC_ && attacker.unitC_ && attacker.unitC_->MoveSpeed > unitC_->MoveSpeed;
}

// The first held buff with a factor decides; several matches do not add up. The result 0 makes
// TakeExtraDamage do nothing.
float StatusC::HeldBuffFactor(const StatusC& attacker) const {
  const auto& factors = attacker.baseSkillAttr.extraDamageToWithBuffDic;
  if (factors.empty() || !buffManager) return 0;
  for (const auto& [id, buff] : buffManager->myOwnBuffDict) {
    if (const auto factor = factors.find(id); factor != factors.end()) return factor->second;
  }
  return 0;
}

// Goes straight to hp, past the shield, and takes at least 1. It may leave hp below zero, which
// ReduceHp settles at its end.
void StatusC::TakeExtraDamage(float factor, int amount, Color color) {
  if (factor <= 0) return;
  const int extra = std::max(RoundToInt(factor * amount), 1);
  SetCurHp(Sum(curHp_, -extra));
  Pop(std::to_string(extra), {1, color});
}

void StatusC::RollGoldForHit(const StatusC& attacker) {
  const HeldBuff buff = attacker.baseSkillAttr.damageTargetToGetMineral;
  if (!buff || attacker.myTeam != BattleTeam::BlueTeam) return;
  // Modulus2 is the highest roll that still pays, and Modulus1 below is the gold.
  if (RoundToInt(buff->buffDb->Modulus2) < RollFromOne() || !EarnsGold(attacker)) return;
  ShowGoldEffect(buff);
  const int gold = RoundToInt(buff->buffDb->Modulus1);
  if (gold >= 1) Pop(fmt::format("+{}", gold), Popup::kGold);
  BattleLevel::Instance().ChangeMineralNum(gold);
}

// The buff is taken by value so that it outlives the wait for the prefab. Its previous effect is
// destroyed first, so a buff shows one gold effect at a time.
Task<> StatusC::ShowGoldEffect(std::shared_ptr<BuffData> buff) {
  const Ref<Node> effect = co_await SpawnPlayerC::GetSkillPerfab(kGoldEffect);
  if (buff->buffEff) buff->buffEff->Destroy();
  if (!effect || !EffectRoot) co_return;
  buff->buffEff = effect->Clone({EffectRoot, EffectRoot->Position()});
}

// Two independent rewards: the attacker's own, shown as a popup, and the research's, added without
// one.
void StatusC::PayForKill(const StatusC& attacker) {
  if (!unitC_ || !unitC_->IsMonster() || !EarnsGold(attacker)) return;
  BattleLevel& level = BattleLevel::Instance();
  if (const int gold = attacker.baseSkillAttr.killTagetToAddMineral; gold >= 1 && attacker.buffManager) {
    Pop(fmt::format("+{}", gold), Popup::kGold);
    level.ChangeMineralNum(gold);
  }
  if (const int gold = RoundToInt(level.Research(SciAttType::SciAttType_131)); gold >= 1) level.ChangeMineralNum(gold);
}

void StatusC::FireHitTriggers(const Blow& blow) {
  if (blow.isCheckBuff && buffManager) {
    using enum BuffTriggerType;
    for (const BuffTriggerType trigger : {Hit, NormalAtkHit, SkillHit}) {
      buffManager->ApplyHitOrAtkBuff(trigger, SkillGroupOf(blow));
    }
    // Asked after the hit triggers, so one that restores hp above 0 keeps the Die trigger from
    // firing.
    if (curHp_ <= 0) buffManager->ApplyHitOrAtkBuff(Die, SkillGroupOf(blow));
  }
  if (unitC_ && unitC_->modelObj) SpineUtil::Splash(*unitC_->modelObj);
}

}  // namespace gw
