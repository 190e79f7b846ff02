/*
 * Keeps one unit's buffs in myOwnBuffDict, keyed by buff id, and takes each from registration to
 * removal. SetBuff stores a copy here and on the targets; a trigger then goes through
 * UnitApplyBuff, which rolls the chance and calls ApplyBuff on those units that still have their
 * copy. ApplyBuff first reverts what is in force, then erases the buff or applies it anew, at once
 * or after its effect template has loaded. Changes to the totals are also summed in two ledgers,
 * so that they can be put back after a rebuild.
 */
#include "battle/effects/BuffManager.h"

#include "battle/effects/EffectTools.h"
#include "battle/effects/SkillBuffC.h"
#include "battle/effects/catalogue/BuffCatalogue.h"
#include "battle/units/BattleLevel.h"
#include "battle/units/DamageMath.h"
#include "battle/units/HealthBar.h"
#include "battle/units/HeroUnitC.h"
#include "battle/units/MonsterUnitC.h"
#include "battle/units/SoldierUnitC.h"
#include "battle/units/SpawnPlayerC.h"
#include "config/ConfigManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Registry.h"

namespace gw {

GW_COMPONENT(BuffManager)

namespace {

// Buff::Ground: 0 leaves the effect where it appeared; 1 also hides an enemy-directed buff's on its source.
constexpr int kOnTheGround = 0, kOnEnemiesOnly = 1;
constexpr float kMissEffectSeconds = 2;

BattleTeamSpawnUnit& SideOf(BattleTeam team) { return BattleLevel::Instance().spawnPlayerC->GetSpawnUnit(team); }

// A Time of zero or less becomes BuffData::permanent, for the remaining and the full time alike.
// Everything but the two enemy target types counts as friendly, Self included.
BuffData NewBuffData(Row<cfg::Buff> row, Ref<StatusC> source, Row<cfg::Skills> skill) {
  const float duration = row->Time > 0 ? row->Time : BuffData::permanent;
  const auto target = static_cast<BuffTargetType>(row->Target);
  return {.buffId = row->ID,
          .buffType = static_cast<BuffType>(row->Buffid),
          .buffTargetType = target,
          .buffTriggerType = static_cast<BuffTriggerType>(row->React),
          .buffTime = duration,
          .buffDuration = duration,
          .buffDb = row,
          .toFriend = target != BuffTargetType::Enermy && target != BuffTargetType::AOEEnermy,
          .formStatusC = std::move(source),
          .ownedSkill = skill};
}

// Buff::Sx: 0 is for everyone, 1 for ranged units and 2 for melee ones.
bool PassesFilter(const cfg::Buff& row, const UnitC& unit) {
  // A reach of exactly 4 is still melee: it passes rows with Sx 2, while 4.5 passes those with Sx
  // 1. Another non-zero Sx lets nobody through.
  constexpr float kMeleeReach = 4;
  return row.Sx == 0 || row.Sx == (unit.AttackRange > kMeleeReach ? 1 : 2);
}

// A fraction, not a distance: 0.25 turns an area of radius 4 into one of 5. Without a skill or a
// readable source it is 0, which leaves the size as it is.
float ExtraRadiusOf(const BuffData& buff) {
  if (!buff.ownedSkill || !buff.formStatusC.IsReadable()) return 0;
  return BuffManager::GetStatusCSkillExtraAOERange(*buff.formStatusC, buff.ownedSkill->skillid);
}

// Keeps one running sum per stat, so +10 and a later -10 leave an entry of 0 that changes nothing
// when it is put back.
template <class Number, class Ledger>
void Note(Ledger& ledger, Number BaseHData::* stat, Number change) {
  const auto entry = std::ranges::find(ledger, stat, &Ledger::value_type::first);
  if (entry == ledger.end()) {
    ledger.emplace_back(stat, change);
  } else {
    entry->second += change;
  }
}

}  // namespace

void BuffManager::Awake() {
  if (!myStatusC) myStatusC = GetComponent<StatusC>();
}

void BuffManager::OnDestroy() {
  // Only the effect nodes are destroyed. Going through ApplyBuff instead would run each reversal
  // and recalculate the stats during teardown.
  for (const auto& [id, buff] : myOwnBuffDict) {
    if (buff->buffEff) buff->buffEff->Destroy();
  }
  // A buff retains its source, which is often this very unit.
  myOwnBuffDict.clear();
  if (!myStatusC) return;
  // This attribute shares ownership of a held buff, so leaving it set would keep that buff and its
  // source alive past the clear above.
  myStatusC->baseSkillAttr.shieldToAddDef = nullptr;
  myStatusC->baseSkillAttr.damageTargetToGetMineral = nullptr;
}

// Returns a snapshot with shared ownership, so callers may apply or remove buffs while they walk
// it. Doing that inside a loop over myOwnBuffDict itself could invalidate the iteration.
template <class Predicate>
std::vector<HeldBuff> BuffManager::HeldWhere(Predicate matches) const {
  std::vector<HeldBuff> found;
  for (const auto& [id, buff] : myOwnBuffDict) {
    if (matches(*buff)) found.push_back(buff);
  }
  return found;
}

void BuffManager::Update() {
  // Outside a running battle time stands still for buffs: none counts down and none expires.
  if (myOwnBuffDict.empty() || !BattleLevel::IsRunning()) return;
  const bool isDown = myStatusC->Unit() && myStatusC->Unit()->IsDown();
  // The predicate also does the counting, once per buff and frame. Removals start only after all
  // buffs have been counted.
  for (const HeldBuff& expired : HeldWhere([&](BuffData& buff) { return CountDown(buff, isDown); })) {
    ApplyBuff(expired->buffDb, true);
  }
}

// Gives whether the buff is over.
bool BuffManager::CountDown(BuffData& buff, bool isHolderDead) {
  const bool isTimed = buff.buffDuration > 0;
  const bool waitsForDeath = buff.buffTriggerType == BuffTriggerType::Die;
  // The holder's death ends timed buffs at once, whatever time they have left. Permanent ones and
  // those that wait for death stay.
  if (isHolderDead) return isTimed && !waitsForDeath;
  // A buff ends with its source, except one that fires on death; that one stays and is no longer
  // counted down.
  if (!buff.formStatusC) return !waitsForDeath;
  if (!isTimed) return false;
  // Tested before the subtraction, so a buff ends one update after its time reaches zero: with
  // 0.01 s left and a frame of 0.02 s it is clamped to 0 now and removed on the next pass.
  if (buff.buffTime <= 0) return true;
  buff.buffTime = std::max(buff.buffTime - Time::DeltaTime(), 0.0f);
  return false;
}

// Registration.

void BuffManager::SetBuff(Row<cfg::Skills> skills, bool isRemoveBuff) {
  for (const int id : IdsOf(skills->Buffandid)) SetBuff(id, isRemoveBuff, myStatusC, skills);
}

void BuffManager::SetBuff(int id, bool isRemoveBuff, Ref<StatusC> fromStatusC, Row<cfg::Skills> skill) {
  const Row<cfg::Buff> row = Config().FightBuffDict.Find(id);
  if (!row) return Log::Error("ID为{}的buff配置不存在，请检查", id);
  if (isRemoveBuff) return ApplyBuff(row, true);

  const Ref<StatusC> source = fromStatusC ? fromStatusC : myStatusC;
  const BuffData buff = NewBuffData(row, source, skill);
  // This unit gets a copy even when the buff is aimed at others, because its triggers are looked
  // up here. It must come before the loop, which dereferences GetBuffData(row).
  HoldCopy(buff, nullptr);
  for (const Ref<StatusC>& target : SureBuffTargets(*GetBuffData(row))) {
    if (target != source && target->buffManager) target->buffManager->HoldCopy(buff, nullptr);
  }
  // Compares the argument, not `source`: a call without fromStatusC fires for this unit alone,
  // whereas one that names this unit fires for all targets.
  if (buff.buffTriggerType == BuffTriggerType::AtOnce) UnitApplyBuff(row, fromStatusC != myStatusC);
}

// Only a first copy is built and gets its placer. A later one for the same id keeps the state of
// the held buff, including an application in force.
void BuffManager::HoldCopy(const BuffData& buff, Ref<StatusC> placer) {
  HeldBuff& held = myOwnBuffDict[buff.buffId];
  if (!held) {
    held = DeepCopyBuffData(buff, myStatusC);
    held->hitByStatusC = std::move(placer);
  }
  // Takes the remaining time rather than the full duration: a buff with 2 of its 5 seconds left on
  // an attacker also gets 2 on the victim.
  held->buffTime = buff.buffTime;
}

// Builds the copy from the row instead of copying the struct, so that the effect node, the firing
// count and the in-force flag of one holder never reach another.
HeldBuff BuffManager::DeepCopyBuffData(const BuffData& buff, Ref<StatusC> holder) {
  HeldBuff copy = std::make_shared<BuffData>(NewBuffData(buff.buffDb, nullptr, buff.ownedSkill));
  copy->formStatusC = buff.formStatusC;
  copy->buffTime = buff.buffTime;
  copy->ownStatusC = std::move(holder);
  return copy;
}

void BuffManager::SetBuffRemove(BuffType buffType) {
  for (const HeldBuff& buff : HeldWhere([&](const BuffData& held) { return held.buffType == buffType; })) {
    ApplyBuff(buff->buffDb, true);
  }
}

void BuffManager::SpawnSetBuffByOldMainBuff() {
  const Ref<SoldierUnitC> soldier = myStatusC->Unit().As<SoldierUnitC>();
  if (!soldier) return;
  for (const Ref<HeroUnitC>& hero : SideOf(myStatusC->myTeam).spawnHeroObjDict.Values()) {
    if (!hero || hero->IsDown()) continue;
    const auto isForSoldier = [&](const BuffData& buff) {
      // Only buffs that the hero itself is the source of count; those it merely received from
      // others are not handed on.
      return buff.formStatusC.Weak() == hero->statusC &&
             (buff.buffTargetType == BuffTargetType::SelfAndAllSoldier ||
              (buff.buffTargetType == BuffTargetType::SelfAndSelfSoldier && soldier->ownHeroUnit == hero));
    };
    for (const HeldBuff& buff : hero->statusC->buffManager->HeldWhere(isForSoldier)) {
      // Registers with the full duration, not with what the hero has left. The targets are worked
      // out from the hero, so the copies of its other soldiers restart their time too.
      SetBuff(buff->buffId, false, hero->statusC, buff->ownedSkill);
    }
  }
}

std::vector<Ref<StatusC>> BuffManager::SureBuffTargets(const BuffData& buff) const {
  // A death buff may go on although its source no longer tests as present, provided that the
  // source can still be read.
  if (!buff.formStatusC && buff.buffTriggerType != BuffTriggerType::Die) return {};
  if (!buff.formStatusC.IsReadable()) return {};
  const StatusC& source = *buff.formStatusC;
  const Ref<Node> aim = source.Unit() ? source.Unit()->AttackTarget : nullptr;

  std::vector<Ref<StatusC>> targets;
  const auto add = [&](const Ref<StatusC>& status) {
    if (status) targets.push_back(status);
  };
  const auto addAll = [&](const auto& registry) {
    for (const auto& [key, unit] : registry) add(unit ? unit->statusC : nullptr);
  };
  const auto addSoldiers = [&](bool onlyItsOwn) {
    for (const Ref<SoldierUnitC>& soldier : SideOf(source.myTeam).Soldiers()) {
      if (!soldier || soldier->statusC == &source) continue;
      // The first test on ownHeroUnit keeps a soldier without a hero from matching a source
      // without a unit, since two nulls compare equal.
      if (!onlyItsOwn || (soldier->ownHeroUnit && soldier->ownHeroUnit == source.Unit())) add(soldier->statusC);
    }
  };

  using enum BuffTargetType;
  switch (buff.buffTargetType) {
    case Self: add(buff.formStatusC.Weak()); break;
    case AllFriend:
      addAll(SideOf(source.myTeam).spawnMonsterObjDict);
      addAll(SideOf(source.myTeam).spawnBossObjDict);
      addAll(SideOf(source.myTeam).spawnHeroObjDict);
      for (const Ref<SoldierUnitC>& soldier : SideOf(source.myTeam).Soldiers())
        add(soldier ? soldier->statusC : nullptr);
      break;
    case SelfAndSelfSoldier:
    case SelfAndAllSoldier:
      add(buff.formStatusC.Weak());
      addSoldiers(buff.buffTargetType == SelfAndSelfSoldier);
      break;
    case AllMyHero: addAll(SideOf(myStatusC->myTeam).spawnHeroObjDict); break;
    case Enermy:
      if (aim) add(aim->GetComponent<StatusC>());
      break;
    case AOEEnermy:
      if (!aim || !buff.ownedSkill) break;
      // The circle lies around this unit; the aim only has to exist. An AOERange of 4 with an
      // extra of 0.25 reaches 5.
      targets = UnitsWithin(GetNode().Position(), buff.ownedSkill->AOERange * (1 + ExtraRadiusOf(buff)));
      std::erase_if(targets, [&](const Ref<StatusC>& unit) { return unit->myTeam == source.myTeam; });
      break;
  }
  return targets;
}

// Triggers.

void BuffManager::ApplyHitOrAtkBuff(BuffTriggerType buffTriggerType, int skillGroupId) {
  const auto fires = [&](const BuffData& buff) {
    // AtOnce buffs fire from SetBuff on registration and are refused here.
    if (buff.buffTriggerType != buffTriggerType || buffTriggerType == BuffTriggerType::AtOnce) return false;
    // A row with Skillid 0 answers to everything. One with 12 fires for skill group 12 only, and
    // so not for a call that passes 0.
    if (buff.buffDb->Skillid != 0 && buff.buffDb->Skillid != skillGroupId) return false;
    // Friendly buffs fire only if source and holder share a side, enemy-directed ones only if they
    // do not. This keeps an attacker's own copy of an enemy-directed buff from hitting the
    // attacker.
    return buff.formStatusC.IsReadable() && buff.toFriend == (buff.formStatusC->myTeam == myStatusC->myTeam);
  };
  for (const HeldBuff& buff : HeldWhere(fires)) UnitApplyBuff(buff->buffDb, buff->formStatusC.Weak() != myStatusC);
}

void BuffManager::CheckEnemyHitOrDieBuff(StatusC& victim, bool isNormalHit) {
  if (!victim.buffManager) return;
  const auto isPassedOn = [&](const BuffData& buff) {
    using enum BuffTriggerType;
    const BuffTriggerType trigger = buff.buffTriggerType;
    return !buff.toFriend && (trigger == Hit || trigger == Die || trigger == NearDie ||
                              trigger == (isNormalHit ? NormalAtkHit : SkillHit));
  };
  // The copy does not fire here. It waits on the victim until the victim's own trigger of that
  // type is reported.
  for (const HeldBuff& buff : HeldWhere(isPassedOn)) victim.buffManager->HoldCopy(*buff, myStatusC);
}

HeldBuff BuffManager::IsExistBuff(BuffType buffType, bool isApply, std::optional<Vec3> position) {
  HeldBuff last;
  for (const HeldBuff& buff : HeldWhere([&](const BuffData& held) { return held.buffType == buffType; })) {
    // Stored before the firing, so that an effect which reads tempPos gets the new place.
    if (position) buff->tempPos = *position;
    if (isApply) UnitApplyBuff(buff->buffDb, true);
    last = buff;
  }
  return last;
}

void BuffManager::UnitApplyBuff(Row<cfg::Buff> buffDb, bool isOnlySelf) {
  // An earlier firing of the same trigger may have dropped it.
  const HeldBuff own = GetBuffData(buffDb);
  // A roll equal to Probability still fires.
  if (!own || DamageMath::RollFromOne() > buffDb->Probability) return;
  for (const Ref<StatusC>& unit : isOnlySelf ? std::vector{myStatusC} : SureBuffTargets(*own)) {
    // Targets are worked out afresh at each firing, so they can include units that never got a
    // copy. Those are skipped, as are units whose copy has run out.
    const HeldBuff held = unit && unit->buffManager ? unit->buffManager->GetBuffData(buffDb) : nullptr;
    if (held && held->HasTimeLeft()) unit->buffManager->ApplyBuff(buffDb, false);
  }
}

// Applying and reverting.

void BuffManager::ApplyBuff(Row<cfg::Buff> buffDb, bool isRemoveBuff) {
  const HeldBuff buff = GetBuffData(buffDb);
  // While an effect is being applied it may set off its own buff again; that firing is dropped,
  // which prevents endless recursion. A removal still goes through.
  if (!buff || (buff->isApplying && !isRemoveBuff)) return;
  // Makes any load that is still pending for this buff stale, for a removal as well as for a new
  // firing.
  ++buff->firing;
  Revert(buff);
  // Reverting runs effect code that may itself remove or replace this buff. Holds compares the
  // object, not just the id, so a new entry under the same id does not count as this one.
  if (!Holds(buff)) return;

  // On its source such a buff is applied without being shown.
  const bool isHidden = !buff->toFriend && buffDb->Ground == kOnEnemiesOnly && buff->formStatusC.Weak() == myStatusC;
  if (isRemoveBuff) {
    myOwnBuffDict.erase(buff->buffId);
  } else if (IsSet(buffDb->Effectmodel) && !isHidden) {
    ApplyWithEffect(buff);
  } else {
    Apply(buff);
  }
}

void BuffManager::Revert(const HeldBuff& buff) {
  if (buff->buffEff) buff->buffEff->Destroy();
  // The flag is cleared before the effect runs, so a nested call cannot revert the same
  // application twice.
  if (std::exchange(buff->isInForce, false)) RealizeBuffInfo(buff, -1);
  buff->buffEff = nullptr;
}

// Takes the pointer by value, because the buff has to outlive the wait even if it is removed
// meanwhile.
Task<> BuffManager::ApplyWithEffect(HeldBuff buff) {
  const int firing = buff->firing;
  const Ref<Node> original = co_await SpawnPlayerC::GetSkillPerfab(buff->buffDb->Effectmodel);
  // If firing 3 is still loading when firing 4 starts, 3 finds the changed count and stops, so one
  // application results and not two.
  if (buff->firing != firing) co_return;
  // A template that fails to load costs only the visuals; the buff is applied all the same.
  if (original) ShowEffect(*buff, *original);
  Apply(buff);
}

void BuffManager::ShowEffect(BuffData& buff, const Node& original) {
  const Ref<Node> root = myStatusC->EffectRoot ? Ref<Node>(myStatusC->EffectRoot) : Ref<Node>(&GetNode());
  buff.buffEff =
      buff.buffDb->Ground == kOnTheGround ? original.Clone({.position = GetNode().Position()}) : Attach(original, root);
  // One that hits grows when it is set up.
  if (!buff.buffEff->GetComponent<SkillBuffC>()) Enlarge(*buff.buffEff, ExtraRadiusOf(buff));
}

void BuffManager::Apply(const HeldBuff& buff) {
  // Set even when the filter below turns the unit away. In that case isInForce stays false and a
  // later Revert has no stats to undo.
  buff->isUsed = true;
  if (!myStatusC->Unit() || !PassesFilter(*buff->buffDb, *myStatusC->Unit())) return;
  // Both flags precede the effect: a removal from within it then finds something to revert, and a
  // repeated firing is turned away.
  buff->isInForce = buff->isApplying = true;
  RealizeBuffInfo(buff, +1);
  buff->isApplying = false;
}

void BuffManager::RealizeBuffInfo(const HeldBuff& buff, int extra) {
  BuffCatalogue::Instance().Realize(Realization(*this, buff, extra));
  myStatusC->CalculateStatus(false, false);
}

// Factors.

float BuffManager::GetBuffToBuffAdd(int buffId) const {
  for (const auto& [id, buff] : myOwnBuffDict) {
    if (buff->buffType != BuffType::BuffAddBuffPercent) continue;
    // The first match wins and nothing is summed: two buffs of 0.25 for the same id give 0.25, not
    // 0.5.
    if (std::ranges::count(IdsOf(buff->buffDb->Buffzy), buffId) > 0) return buff->tempNum;
  }
  return 0;
}

float BuffManager::GetSkillToBuffAdd(int skillGroupId) const {
  for (const auto& [id, buff] : myOwnBuffDict) {
    if (buff->buffType == BuffType::SkillAddBuffPercent && buff->buffDb->Skillid == skillGroupId) return buff->tempNum;
  }
  return 0;
}

float BuffManager::GetStatusCSkillExtraAOERange(const StatusC& unit, int skillGroupId) {
  const auto& ranges = unit.baseSkillAttr.skillAoeRangeAddDict;
  const auto range = ranges.find(skillGroupId);
  return range == ranges.end() ? 0 : range->second;
}

// Totals.

void BuffManager::ChangeTotal(float BaseHData::* stat, float change) {
  myStatusC->totalHData.*stat += change;
  Note(floatChanges_, stat, change);
}

void BuffManager::ChangeTotal(int BaseHData::* stat, int change) {
  myStatusC->totalHData.*stat += change;
  Note(intChanges_, stat, change);
}

// Adds to the totals directly, since ChangeTotal would note the sums again and double a +10 to
// +20. It must run just once per rebuild.
void BuffManager::RestoreTotals() {
  for (const auto& [stat, change] : floatChanges_) myStatusC->totalHData.*stat += change;
  for (const auto& [stat, change] : intChanges_) myStatusC->totalHData.*stat += change;
}

void BuffManager::RefreshStatusCHpShow(StatusC& unit) {
  // Lowers but never raises: 120 of at most 100 becomes 100, while 60 stays 60.
  unit.SetCurHp(std::min(unit.curHp(), unit.totalHData.Hp));
  const Ref<HealthBar> bar = unit.Unit() ? unit.Unit()->myProgress : nullptr;
  if (bar && bar->ActiveSelf()) unit.UpdateHpShow();
}

// Shields and dodges.

void BuffManager::OnShieldChanged(bool hadShield) {
  const bool hasShield = myStatusC->m_huDunHp > 0;
  SetShieldDefence(hasShield);
  if (hasShield) {
    // Fires on each change while a shield stands, not only when one appears; ApplyBuff reverts the
    // earlier application first, so it does not pile up.
    IsExistBuff(BuffType::ShieldToNormalAtkWithAOE, true);
  } else if (hadShield) {
    SetBuffRemove(BuffType::ShieldToNormalAtkWithAOE);
  }
}

void BuffManager::SetShieldDefence(bool isGranted) {
  const HeldBuff buff = myStatusC->baseSkillAttr.shieldToAddDef;
  if (!buff) return;
  const float bonus = isGranted ? buff->buffDb->Modulus1 : 0;
  // Books the difference between rounded values, so repeated calls add nothing and taking back is
  // exact. With Modulus1 at 12.6 the first grant gives +13, a second 0 and the withdrawal -13.
  ChangeTotal(&BaseHData::Def, RoundToInt(bonus) - RoundToInt(std::exchange(buff->tempNum, bonus)));
}

void BuffManager::OnShieldBroken() {
  const Row<cfg::Buff> row = myStatusC->baseSkillAttr.brokenShieldDefDamage;
  if (row) BrokenShieldDamage(*myStatusC, row, GetBuffData(row));
}

void BuffManager::CheckHuDunHpXiaoShi(const HeldBuff& cause) {
  const Row<cfg::Buff> row = myStatusC->baseSkillAttr.brokenShieldDefDamage;
  if (row && myStatusC->HuDunHp() <= 0) BrokenShieldDamage(*myStatusC, row, cause);
}

Task<> BuffManager::AddMissBuffEffect() {
  const std::string address = myStatusC->baseSkillAttr.gailvMiss.effect;
  Ref<Node> original;
  if (IsSet(address)) original = co_await SpawnPlayerC::GetSkillPerfab(address);
  // Cleared after the wait, so that of two overlapping loads the later one replaces the node of
  // the earlier.
  if (myStatusC->missEffectObj) myStatusC->missEffectObj->Destroy();
  if (!original) co_return;
  myStatusC->missEffectObj = Attach(*original, myStatusC->EffectRoot);
  myStatusC->missEffectObj->DestroyAfter(kMissEffectSeconds);
}

}  // namespace gw
