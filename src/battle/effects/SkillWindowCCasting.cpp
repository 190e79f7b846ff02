// Choosing, aiming and firing the active skills.
#include "battle/effects/BuffManager.h"
#include "battle/effects/BulletMultipleSpawnC.h"
#include "battle/effects/BulletStatusC.h"
#include "battle/effects/EffectTools.h"
#include "battle/effects/SkillBuffC.h"
#include "battle/effects/SkillMarkers.h"
#include "battle/effects/SkillWindowC.h"
#include "battle/units/DamageMath.h"
#include "battle/units/HeroUnitC.h"
#include "battle/units/StatusC.h"
#include "config/ConfigManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"

namespace gw {

namespace {

// Stands in for a magicRange of 0, which sets no limit.
constexpr float kEverywhere = 20'000;
constexpr int kShortestCooldown = 3;
constexpr float kCastEffectSeconds = 2;
constexpr int kWholeDamage = 100;

}  // namespace

// Only the first ready slot counts, even when it finds no target. The aim follows until the animation fires.
void SkillWindowC::ChooseAndAim() {
  const Ref<UnitC> unit = myStatuss->Unit();
  if (!unit || !unit->modelObj) return;
  // A slot is passed over while it cools down, or when its group is not filed as active.
  int index = 0;
  while (index < skillNum && (skillCdList[index] > 0 || !zhudongSkillDict.contains(skill[index].skillGroupId))) ++index;
  // Aiming comes before the state checks below, so the aim is renewed even while the unit is in
  // SkillAttack. Placed after them, it would stay at the point where the target stood when the
  // animation began.
  if (index == skillNum || !Aim(index)) return;

  const Ref<HeroUnitC> hero = unit.As<HeroUnitC>();
  if (hero && (hero->isDragPro || hero->isInGather)) return;
  if (!myStatuss->CheckCanUseMagic() || unit->IsDown() || unit->unitState() == UnitState::SkillAttack) return;
  myStatuss->DoSkillAni({this, [this] { StartCooldown(); }});
}

bool SkillWindowC::Aim(int index) {
  const Vec3 here = GetNode().Position();
  // Such a skill is centred on the caster and needs no enemy, so it is ready to cast even on an
  // empty field.
  if (skill[index].impactType == 0) {
    magicIndex = index;
    magicPos = here;
    return true;
  }
  std::vector<Ref<StatusC>> enemies =
      UnitsWithin(here, skill[index].magicRange == 0 ? kEverywhere : skill[index].magicRange);
  // Drops all units that share the caster's tag, the caster included. This must precede the empty
  // check, which in turn guards min below, as min needs at least one element.
  std::erase_if(enemies, [&](const Ref<StatusC>& other) { return other->GetNode().tag == myStatuss->GetNode().tag; });
  if (enemies.empty()) return false;
  const auto distance = [&](const Ref<StatusC>& enemy) { return GroundDistance(here, enemy->GetNode().Position()); };
  magicIndex = index;
  magicTarget = &std::ranges::min(enemies, {}, distance)->GetNode();
  magicPos = magicTarget->Position();
  return true;
}

void SkillWindowC::StartCooldown() {
  if (!myStatuss) return;
  const BaseSkillAttribute& attr = myStatuss->baseSkillAttr;
  const int full = skill[magicIndex].coolDown;
  float& cooldown = skillCdList[magicIndex];
  // A lucky roll leaves the slot ready at once. Values below 1 skip the roll.
  if (myStatuss->shuaixin >= 1 && DamageMath::RollFromZero() < myStatuss->shuaixin) {
    cooldown = 0;
  } else if (attr.mofachilun <= 0 && attr.zhihuiyu <= 0) {
    // With a full cooldown of 10, a flat cut of 1 and a share of 0.2, this gives 10 - 1 - 2 = 7.
    // Large cuts can reach 0 or less, which counts as ready.
    cooldown = full - attr.allMainSkillCd - attr.allMainSkillCdPercent * full;
  } else {
    // The floor applies before the percentage: 10 less a zhihuiyu of 8 is raised from 2 to 3, and
    // a mofachilun of 20 then passes 80 to Scale. The two allMainSkillCd cuts play no part in this
    // branch.
    cooldown = DamageMath::Scale(std::max(full - attr.zhihuiyu, kShortestCooldown), 100 - attr.mofachilun);
  }
}

// Passes the aim by value, so a change of aim during the delay does not redirect this cast.
void SkillWindowC::DoMagic(float delay) { LateDoMagic(magicIndex, magicPos, magicTarget, delay); }

Task<> SkillWindowC::LateDoMagic(int index, Vec3 position, Ref<Node> target, float delay) {
  co_await WaitSeconds(delay);
  // Set only after the wait, right before the calls that read them. Set earlier, they could be
  // overwritten by another cast whose delay overlaps this one.
  skillSpawnPos = position;
  skillTarget = target;
  SkillBtnDown(index);
}

void SkillWindowC::SkillBtnDown(int index) {
  if (!skill[index].effectTemplate)
    return Log::Error("当前需要释放的技能{}没有技能预制体,请检查", skill[index].skillId);
  TriggerSkill(index);
}

void SkillWindowC::TriggerSkill(int index) {
  // A cast that comes due during a pause or a freeze is dropped, not postponed.
  if (Time::Scale() != 0 && !myStatuss->freeze) MagicSkill(index);
}

// The components of the skill's template decide what the cast does.
void SkillWindowC::MagicSkill(int index) {
  if (!myStatuss->CheckCanUseMagic()) return;
  const SkillSetting slot = skill[index];
  const Row<cfg::Skills> row = Config().GetSkill(slot.skillId);
  Log::Warning("Casting {} ({}, {}): cooldown {}, impact {}, place {}, radius {}, range {}", row->Name, row->ID,
               row->Icon, row->Cooldown, row->ImpactType, row->SpawnPlace, row->AOERange, row->Range);
  ShowFor(castEffect, {.parent = &GetNode(), .position = GetNode().Position()}, kCastEffectSeconds);

  const Ref<Node> effect = PlaceEffect(slot, *row);
  if (const auto bullet = effect->GetComponent<BulletStatusC>()) {
    bullet->MagicSetting(index, row, myStatuss, myStatuss->attackPoint(), skillTarget, 0, kWholeDamage, skillSpawnPos);
  }
  if (const auto area = effect->GetComponent<SkillBuffC>()) area->SetBuffData(slot, myStatuss, false, false, false);
  if (IsSet(row->Buffandid)) {
    // The buffs are registered before the SkillAtk trigger is raised for the same skill group, so
    // that they are in place when it runs.
    myStatuss->buffManager->SetBuff(row, false);
    myStatuss->buffManager->ApplyHitOrAtkBuff(BuffTriggerType::SkillAtk, slot.skillGroupId);
  }
  if (const auto rain = effect->GetComponent<BulletMultipleSpawnC>()) rain->BeginSet(index, row, myStatuss);
  if (const auto marker = effect->GetComponent<SpawnPetC>()) marker->InitSpawn();
  if (myStatuss->mySource) myStatuss->mySource->PlayOneShot(soundEffect);
}

Ref<Node> SkillWindowC::PlaceEffect(const SkillSetting& slot, const cfg::Skills& row) const {
  const UnitC& unit = *myStatuss->Unit();
  const bool isAimed = slot.skillSpawn == BSpawnType::AtMouse;
  // Without a target to follow, an aimed effect stays at the cast point.
  const Ref<Node> carrier = isAimed ? unit.AttackTarget : Ref<Node>(&unit.GetNode());
  // The effect rides on its carrier only when Effectdian is 1; otherwise it has no parent and
  // stays where it was placed.
  const Ref<Node> effect = ShowFor(slot.effectTemplate,
                                   {.parent = row.Effectdian == 1 ? carrier : nullptr,
                                    .position = isAimed ? skillSpawnPos : unit.Position(),
                                    .rotation = GetNode().Rotation()},
                                   row.Effecttime);
  // Mirrors the effect with the model: an x scale of 0 or less and an Effectsize of 2 give (-2, 2,
  // 2). Without a model it faces the positive way.
  const float facing = unit.modelObj && unit.modelObj->LocalScale().x <= 0 ? -1 : 1;
  effect->SetLocalScale(row.Effectsize * Vec3{facing, 1, 1});
  return effect;
}

}  // namespace gw
