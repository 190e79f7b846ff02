#pragma once

#include "battle/effects/BuffType.h"
#include "config/Row.h"
#include "config/records/SkillRecords.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace gw {

class StatusC;
struct SkillSetting;
enum class Elementala;

// The part of an effect that hits: it deals a skill's damage or heal, and its buff, to the units around it, once or
// again and again. It is idle until one form of SetBuffData arms it.
class SkillBuffC : public Component {
 public:
  void SetBuffData(int value, Ref<StatusC> caster, int buffId, float radius, bool isMagic, float destroyTime,
                   bool isToFriend);
  void SetBuffData(Row<cfg::Skills> skillItem, Ref<StatusC> caster, float desTime, bool isToFriend, bool isOnlyBuff);
  void SetBuffData(const SkillSetting& skillItem, Ref<StatusC> caster, bool isPermanent, bool isToFriend,
                   bool isOnlyBuff);
  // One hit, after `DelayHitTime`.
  Task<> DoBuff();

  int hpChange = 0;  // The damage or heal.
  bool isApDamage = true;
  Elementala magicSys{};
  float aoeRange = 0;  // 0 hits the caster alone.
  bool toFriend = false;

  int ID = 0;  // A Buff row that it puts on whoever it hits, in place of the skill's timed status.
  int buffValue = 0, buffValue2 = 0;
  float buffDuration = 0;
  int buffHitChance = 100;
  float dafashiUp = 1;    // Scales the timed status.
  bool isShenFa = false;  // The caster's chance to paralyse applies.

  // Times are in seconds.
  float DelayHitTime = 0;
  bool isChixuDamage = false;   // It hits every `damageHitNeedTime`.
  bool isInMoveDamage = false;  // Only while the caster moves.
  float damageHitNeedTime = 1;
  float destoryTime = 1;  // From its first hit to its end.
  bool neverDestory = false;

  OptionalRef<Node> hitEffect;
  float hitEffectTime = 1;
  float posYUp = 0;  // The hit effect's height.

  GW_FIELDS(hpChange, isApDamage, magicSys, aoeRange, ID, buffValue, buffValue2, buffDuration, buffHitChance, dafashiUp,
            isShenFa, DelayHitTime, isChixuDamage, isInMoveDamage, damageHitNeedTime, destoryTime, neverDestory,
            hitEffect, hitEffectTime, posYUp)

 private:
  void Update() override;

  void TakeValue(int isEffectByWisdom, int skillGroupId, bool isOnlyBuff);
  void TakeRadius(float radius, int skillGroupId);
  // The skill's own timed status, for a buff that the tables lack.
  void TakeTimedStatus(const SkillSetting& status);
  bool TakeConfiguredBuff();
  void Arm();
  bool IsHeldBack() const;
  void ApplyRadiusEffect();
  void ApplyEffect(StatusC& unit);
  bool ApplyValue(StatusC& unit);
  void ApplyBuffTo(StatusC& unit);

  Ref<StatusC> magicer;  // The caster.
  Row<cfg::Skills> skill;
  Row<cfg::Buff> buffDb;
  BuffType buffs = BuffType::None;
  bool isCanChixuHit = false;
  bool isEnding = false;
  float damageHitPassTime = 0;
};

}  // namespace gw
