/*
 * Two of these components hand a skill slot to the SkillBuffC on their node, one at once and one
 * on contact, and the third finds a place for a summon.
 */
#include "battle/effects/SkillMarkers.h"

#include "battle/effects/EffectTools.h"
#include "battle/effects/SkillBuffC.h"
#include "battle/units/StatusC.h"
#include "engine/core/Time.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Registry.h"

namespace gw {

GW_COMPONENT(ChiXuAreaControl)
GW_COMPONENT(DiLeiControl)
GW_COMPONENT(SpawnPetC)

void ChiXuAreaControl::StartSet(const SkillSetting& skillItem, Ref<StatusC> caster) {
  thisBuffC = GetComponent<SkillBuffC>();
  thisBuffC->SetBuffData(skillItem, std::move(caster), true, false, false);
}

void ChiXuAreaControl::Update() {
  // The counter starts at 1 and the test is strict, so the first Update only adds time and a later
  // one hits.
  if (tempIndexTime > 1) {
    tempIndexTime = 0;
    if (thisBuffC) thisBuffC->DoBuff();
  }
  tempIndexTime += Time::DeltaTime();
}

void DiLeiControl::StartSet(const SkillSetting& skillItem, Ref<StatusC> caster) {
  isSpent = false;
  thisSkillItem = skillItem;
  magicer = std::move(caster);
  shooterTag = magicer->GetNode().tag;
}

void DiLeiControl::OnTriggerEnter(Ref<Collider> other) {
  constexpr float kBlastSeconds = 1;
  // The exchange comes first, so even a friend's touch spends the mine. A contact before StartSet
  // does so too, until StartSet clears isSpent.
  if (std::exchange(isSpent, true) || !magicer || other->Tag() == shooterTag) return;
  GetComponent<SkillBuffC>()->SetBuffData(thisSkillItem, magicer, false, false, false);
  ShowFor(hitEffect, {.position = GetNode().Position(), .rotation = GetNode().Rotation()}, kBlastSeconds);
}

Vec3 SpawnPetC::CheckSummonPos(Vec3 spawnPos, Vec3 magicer) {
  constexpr float kSearch = 1, kHighGround = 1;
  const Vec3 onGround{spawnPos.x, 0, spawnPos.z};
  const std::optional<Vec3> walkable = Navigation::NearestWalkable(onGround, kSearch);
  // A caster at height 0 cannot summon onto ground at height 2 and gets its own position back,
  // while one at height 1.5 can. The result is then onGround, with height 0, not the walkable
  // point that was found.
  return !walkable || (magicer.y < kHighGround && walkable->y > kHighGround) ? magicer : onGround;
}

}  // namespace gw
