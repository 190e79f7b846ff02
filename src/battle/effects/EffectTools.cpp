/*
 * Helpers that find units, place short-lived copies of effects and work out a skill's value,
 * keeping no state of their own between calls.
 */
#include "battle/effects/EffectTools.h"

#include "battle/effects/BuffManager.h"
#include "battle/units/SpawnPlayerC.h"
#include "battle/units/StatusC.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/physics/Physics.h"

namespace gw {

// Entries follow colliders, not units: a unit whose node had two of them in reach would be listed
// twice.
std::vector<Ref<StatusC>> UnitsWithin(Vec3 center, float radius) {
  std::vector<Ref<StatusC>> units;
  for (const Ref<Collider>& collider : Physics::OverlapSphere(center, radius)) {
    Ref<StatusC> status = collider->GetComponent<StatusC>();
    if (status && status->Unit()) units.push_back(std::move(status));
  }
  return units;
}

// "3|7" gives 3 and 7, while "0" gives an empty list and not the id 0.
std::vector<int> IdsOf(const std::string& cell) { return IsSet(cell) ? ParseInts(cell, '|') : std::vector<int>(); }

Ref<Node> ShowFor(const Ref<Node>& original, const Placement& placement, float seconds) {
  if (!original) return {};
  const Ref<Node> effect = original->Clone(placement);
  effect->DestroyAfter(seconds);
  return effect;
}

// The address is taken by value because the coroutine may go on after the caller's own string is
// gone.
Task<> LoadAndShowFor(std::string address, Vec3 position, float seconds) {
  const Ref<Node> original = co_await SpawnPlayerC::GetSkillPerfab(std::move(address));
  ShowFor(original, {.position = position}, seconds);
}

Ref<Node> Attach(const Node& original, Ref<Node> parent, Vec3 localPosition) {
  const Ref<Node> effect = original.Clone({std::move(parent)});
  effect->SetLocalPosition(localPosition);
  return effect;
}

void Enlarge(Node& effect, float share) {
  const Vec3 scale = effect.LocalScale();
  // The sign of x counts for all three axes, so they should share one: -2 on each axis and a share
  // of 0.5 give -2.5.
  effect.SetLocalScale(scale + Vec3(scale.x > 0 ? share : -share));
}

std::optional<SkillValue> ValueOfSkill(const StatusC& caster, int isEffectByWisdom, int skillGroupId) {
  constexpr int kByAp = 1, kByAtk = 2;
  if (isEffectByWisdom != kByAp && isEffectByWisdom != kByAtk) return {};
  const bool isMagic = isEffectByWisdom == kByAp;
  const float bonus = caster.buffManager ? caster.buffManager->GetSkillToBuffAdd(skillGroupId) : 0;
  // A stat of 200 with a bonus of 0.25 gives 250; a caster without a buffManager gets no bonus.
  return SkillValue{RoundToInt((isMagic ? caster.totalHData.Ap : caster.totalHData.Atk) * (1 + bonus)), isMagic};
}

}  // namespace gw
