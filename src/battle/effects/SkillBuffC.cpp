/*
 * Deals an effect's damage or heal, and its buff, to the units near its node or to the caster
 * alone. Each SetBuffData takes the caster, value, radius and status and calls Arm last, because
 * the hit reads them all. Arm either starts a single DoBuff or leaves the rhythm to Update, which
 * calls DoBuff again and again. DoBuff chooses the units, ApplyEffect treats each of them, and the
 * first hit also starts the countdown to the end.
 */
#include "battle/effects/SkillBuffC.h"

#include "battle/effects/BuffManager.h"
#include "battle/effects/EffectTools.h"
#include "battle/effects/SkillSetting.h"
#include "battle/units/DamageMath.h"
#include "battle/units/StatusC.h"
#include "battle/units/UnitC.h"
#include "config/ConfigManager.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/scene/Registry.h"

namespace gw {

GW_COMPONENT(SkillBuffC)

namespace {

constexpr float kParalysisSeconds = 2;

}  // namespace

void SkillBuffC::SetBuffData(int value, Ref<StatusC> caster, int buffId, float radius, bool isMagic, float destroyTime,
                             bool isToFriend) {
  destoryTime = destroyTime;
  magicer = std::move(caster);
  hpChange = value;
  isApDamage = isMagic;
  aoeRange = radius;
  toFriend = isToFriend;
  // An ID set on the template wins over buffId. It has to be settled before TakeConfiguredBuff
  // looks up the row.
  if (ID == 0) ID = buffId;
  TakeConfiguredBuff();
  Arm();
}

void SkillBuffC::SetBuffData(Row<cfg::Skills> skillItem, Ref<StatusC> caster, float desTime, bool isToFriend,
                             bool isOnlyBuff) {
  destoryTime = desTime;
  magicer = std::move(caster);
  skill = skillItem;
  TakeValue(skillItem->IsEffectByWisdom, skillItem->skillid, isOnlyBuff);
  TakeRadius(static_cast<float>(skillItem->AOERange), skillItem->skillid);
  // When a row is found, buffValue, buffDuration, buffHitChance and magicSys keep what they held
  // before.
  if (!TakeConfiguredBuff()) {
    TakeTimedStatus({.MagicSys = skillItem->MagicSys,
                     .buffId = skillItem->BuffID,
                     .buffHitChance = skillItem->BuffHitChance,
                     .buffValue1 = skillItem->BuffBase,
                     .buffValue2 = skillItem->BuffBase2,
                     .buffDuration = skillItem->BuffDuration});
  }
  toFriend = isToFriend;
  Arm();
}

// The slot may differ from its row: a raised or changed skill keeps what the slot was given.
void SkillBuffC::SetBuffData(const SkillSetting& skillItem, Ref<StatusC> caster, bool isPermanent, bool isToFriend,
                             bool isOnlyBuff) {
  neverDestory = isPermanent;
  magicer = std::move(caster);
  TakeValue(skillItem.isEffectByWisdom, skillItem.skillGroupId, isOnlyBuff);
  skill = Config().GetSkill(skillItem.skillId);
  TakeRadius(static_cast<float>(skillItem.AOERange), skillItem.skillGroupId);
  if (!TakeConfiguredBuff()) TakeTimedStatus(skillItem);
  // Needs the hpChange from TakeValue: a dafashi of 50 gives 1.5 and turns 101 into 151.
  // ApplyBuffTo hands the same factor to the timed status.
  dafashiUp = 1 + magicer->baseSkillAttr.dafashi / 100.0f;
  hpChange = Truncate(hpChange * dafashiUp);
  toFriend = isToFriend;
  Arm();
}

void SkillBuffC::TakeValue(int isEffectByWisdom, int skillGroupId, bool isOnlyBuff) {
  if (const std::optional<SkillValue> value = ValueOfSkill(*magicer, isEffectByWisdom, skillGroupId)) {
    hpChange = value->amount;
    isApDamage = value->isMagic;
  }
  // At 0 ApplyEffect passes over damage and heal and goes straight to the buff.
  if (isOnlyBuff) hpChange = 0;
}

// Research and buffs widen a skill's area through the caster's buff engine; without one it keeps its own.
void SkillBuffC::TakeRadius(float radius, int skillGroupId) {
  aoeRange = radius;
  if (!magicer || !magicer->buffManager) return;
  const float extraRadius = BuffManager::GetStatusCSkillExtraAOERange(*magicer, skillGroupId);
  // A radius of 4 with an extra 0.25 becomes 5. aoeRange starts afresh on each call, but Enlarge
  // adds to the scale that the node already has.
  aoeRange *= 1 + extraRadius;
  Enlarge(GetNode(), extraRadius);
}

void SkillBuffC::TakeTimedStatus(const SkillSetting& status) {
  buffs = static_cast<BuffType>(status.buffId);
  buffDuration = static_cast<float>(status.buffDuration);
  buffValue = status.buffValue1;
  buffValue2 = status.buffValue2;
  buffHitChance = status.buffHitChance;
  magicSys = static_cast<Elementala>(status.MagicSys);
}

bool SkillBuffC::TakeConfiguredBuff() {
  buffDb = Config().FightBuffDict.Find(ID);
  if (buffDb) buffs = static_cast<BuffType>(buffDb->Buffid);
  return static_cast<bool>(buffDb);
}

void SkillBuffC::Arm() {
  isCanChixuHit = isChixuDamage;
  // Starting with a full interval makes the first Update that is not held back hit at once.
  damageHitPassTime = damageHitNeedTime;
  if (!isChixuDamage) DoBuff();
}

bool SkillBuffC::IsHeldBack() const {
  return isInMoveDamage && !(magicer && magicer->Unit() && magicer->Unit()->unitState() == UnitState::Move);
}

void SkillBuffC::Update() {
  // The timer stands still while the effect is held back, so a caster who moves again waits only
  // for the rest of the interval.
  if (!isCanChixuHit || IsHeldBack()) return;
  damageHitPassTime += Time::DeltaTime();
  if (damageHitPassTime < damageHitNeedTime) return;
  damageHitPassTime = 0;
  DoBuff();
}

Task<> SkillBuffC::DoBuff() {
  // Tested only before the wait: a hit already under way lands even if the caster stops meanwhile.
  if (IsHeldBack()) co_return;
  co_await WaitSeconds(DelayHitTime);
  if (magicer && aoeRange > 0) {
    ApplyRadiusEffect();
  } else if (magicer) {
    ApplyEffect(*magicer);
  }
  // The first hit sets the end.
  if (neverDestory || std::exchange(isEnding, true)) co_return;
  co_await WaitSeconds(destoryTime);
  // Several SkillBuffC may share a node. Each removes only itself while others remain, and the
  // last one takes the node with it.
  if (GetNode().GetComponents<SkillBuffC>().size() > 1) {
    Remove();
  } else {
    GetNode().Destroy();
  }
}

void SkillBuffC::ApplyRadiusEffect() {
  for (const Ref<StatusC>& unit : UnitsWithin(GetNode().Position(), aoeRange)) {
    // With toFriend the tags must match, otherwise they must differ. The caster is not left out,
    // so a friendly effect reaches it too when it stands in the radius.
    if ((unit->GetNode().tag == magicer->GetNode().tag) == toFriend) ApplyEffect(*unit);
  }
}

void SkillBuffC::ApplyEffect(StatusC& unit) {
  if (!unit.Unit() || unit.isOutGameUnit) return;
  // A unit that refuses the heal gets no buff either.
  if (hpChange > 0 && !ApplyValue(unit)) return;
  ApplyBuffTo(unit);
  if (!toFriend && magicer->shougezhe >= 1) unit.ApplyShouGeZheBuff(magicer);
}

// False for a unit that cannot be healed.
bool SkillBuffC::ApplyValue(StatusC& unit) {
  if (!toFriend) {
    unit.CalDamage(hpChange, isApDamage,
                   {.atker = magicer, .skills = skill, .hitSelfObj = &GetNode(), .magicSys = magicSys});
  } else if (unit.wanglingdanwei || unit.feishenwu || unit.isBuild) {
    return false;
  } else {
    // An entry of 25 for this element turns a heal of 200 into 250. at() throws if magicSys lies
    // outside the list.
    unit.Heal(Truncate(hpChange * (1 + magicer->magicUpList.at(static_cast<size_t>(magicSys)) / 100.0f)), true, skill);
  }
  if (hitEffect) Attach(*hitEffect, &unit.GetNode(), {0, posYUp, 0})->DestroyAfter(hitEffectTime);
  return true;
}

void SkillBuffC::ApplyBuffTo(StatusC& unit) {
  const auto inflict = [&](BuffType status, int chance, float seconds) {
    // With a chance of 30 a roll of 29 inflicts the status and a roll of 30 does not.
    if (DamageMath::RollFromZero() >= chance) return;
    unit.ApplyBuff(magicer, static_cast<int>(status), seconds, buffValue, buffValue2, dafashiUp);
  };
  if (buffs == BuffType::None) {
    if (isShenFa && magicer->baseSkillAttr.nvlei >= 1)
      inflict(BuffType::BuffMaBi, magicer->baseSkillAttr.nvlei, kParalysisSeconds);
  } else if (buffDb) {
    // A configured buff goes on without a roll here, and the unit needs a buffManager to take it.
    unit.buffManager->SetBuff(ID, false, magicer, skill);
    unit.buffManager->IsExistBuff(buffs, true);
  } else {
    inflict(buffs, buffHitChance, buffDuration);
  }
}

}  // namespace gw
