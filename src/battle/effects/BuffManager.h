#pragma once

#include <optional>
#include <set>
#include <vector>

#include "battle/effects/BuffData.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace gw {

struct BaseHData;

// The buffs that one unit holds. A skill registers a buff, which is copied to its targets; a trigger fires it; each
// firing reverts the previous application and applies the effect afresh; it leaves with its time or its source.
class BuffManager : public Component {
 public:
  // Registers or removes all buffs of a skill, with this unit as their source.
  void SetBuff(Row<cfg::Skills> skills, bool isRemoveBuff);
  // Registering an id that is held only restarts its time. A removal leaves the copies on other units.
  void SetBuff(int id, bool isRemoveBuff, Ref<StatusC> fromStatusC = {}, Row<cfg::Skills> skill = {});
  void SetBuffRemove(BuffType buffType);
  // A new soldier takes over the squad buffs of its side's heroes.
  void SpawnSetBuffByOldMainBuff();

  // Fires the held buffs of that trigger. `skillGroupId` is 0 for anything but a skill.
  void ApplyHitOrAtkBuff(BuffTriggerType buffTriggerType, int skillGroupId);
  // Copies this unit's enemy-directed hit buffs to the unit that it is about to hurt.
  void CheckEnemyHitOrDieBuff(StatusC& victim, bool isNormalHit);
  // The last held buff of that kind. With `isApply` all of that kind fire.
  HeldBuff IsExistBuff(BuffType buffType, bool isApply, std::optional<Vec3> position = {});
  // Rolls the row's probability once, for the holder alone or for all targets.
  void UnitApplyBuff(Row<cfg::Buff> buffDb, bool isOnlySelf);
  // An application with an effect template waits for it.
  void ApplyBuff(Row<cfg::Buff> buffDb, bool isRemoveBuff);

  HeldBuff GetBuffData(Row<cfg::Buff> buffDb) const { return myOwnBuffDict.ValueOr(buffDb->ID); }
  bool Holds(const HeldBuff& buff) const { return myOwnBuffDict.ValueOr(buff->buffId) == buff; }
  std::vector<Ref<StatusC>> SureBuffTargets(const BuffData& buff) const;

  // By how much other buffs strengthen a buff, or a skill: 0.25 is a quarter more.
  float GetBuffToBuffAdd(int buffId) const;
  float GetSkillToBuffAdd(int skillGroupId) const;
  static float GetStatusCSkillExtraAOERange(const StatusC& unit, int skillGroupId);

  // Buffs write a unit's totals directly. Every such change goes through these and is noted, since a rebuild of the
  // totals would lose it.
  void ChangeTotal(float BaseHData::* stat, float change);
  void ChangeTotal(int BaseHData::* stat, int change);
  // For StatusC, right after it has rebuilt the totals.
  void RestoreTotals();

  // For StatusC, after every change of the shield: the buffs that last while a shield stands come and go here.
  void OnShieldChanged(bool hadShield);
  // For StatusC, when damage has used the shield up: starts the blast, if one is armed.
  void OnShieldBroken();
  // The same for a shield that the buff `cause` has taken away.
  void CheckHuDunHpXiaoShi(const HeldBuff& cause);
  // Grants or takes back the defence that stands while there is a shield.
  void SetShieldDefence(bool isGranted);
  // Shows the effect of a dodge by a buff's miss chance.
  Task<> AddMissBuffEffect();
  // Caps the health at the maximum and redraws the bar.
  static void RefreshStatusCHpShow(StatusC& unit);

  OrderedMap<int, HeldBuff> myOwnBuffDict;
  Ref<StatusC> myStatusC;
  std::set<int> pendingCopies;  // The call indices of this hero's copies that are still loading.
  float inWudiTime = 0;         // Seconds that the low-health invulnerability has lasted.

 private:
  template <class Number>
  using Ledger = std::vector<std::pair<Number BaseHData::*, Number>>;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  static HeldBuff DeepCopyBuffData(const BuffData& buff, Ref<StatusC> holder);
  template <class Predicate>
  std::vector<HeldBuff> HeldWhere(Predicate matches) const;
  static bool CountDown(BuffData& buff, bool isHolderDead);
  void HoldCopy(const BuffData& buff, Ref<StatusC> placer);
  void Revert(const HeldBuff& buff);
  void Apply(const HeldBuff& buff);
  Task<> ApplyWithEffect(HeldBuff buff);
  void ShowEffect(BuffData& buff, const Node& original);
  // Applies (+1) or reverts (-1) the buff's effect, as the catalogue has it.
  void RealizeBuffInfo(const HeldBuff& buff, int extra);

  Ledger<float> floatChanges_;
  Ledger<int> intChanges_;
};

}  // namespace gw
