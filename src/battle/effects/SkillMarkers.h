#pragma once

#include "battle/effects/SkillSetting.h"
#include "engine/physics/Collider.h"

// Components that a skill's template may carry beside its SkillBuffC.
namespace gw {

class SkillBuffC;
class StatusC;

// Makes an effect hit about once a second.
class ChiXuAreaControl : public Component {
 public:
  void StartSet(const SkillSetting& skillItem, Ref<StatusC> caster);

  OptionalRef<SkillBuffC> thisBuffC;
  GW_FIELDS(thisBuffC)

 private:
  void Update() override;

  float tempIndexTime = 1;  // Seconds since the last hit.
};

// A mine. Whoever touches it first spends it, but only an enemy sets it off.
class DiLeiControl : public Component, public TriggerListener {
 public:
  void StartSet(const SkillSetting& skillItem, Ref<StatusC> caster);

  OptionalRef<Node> hitEffect;
  GW_FIELDS(hitEffect)

 private:
  void OnTriggerEnter(Ref<Collider> other) override;

  SkillSetting thisSkillItem;
  Ref<StatusC> magicer;
  std::string shooterTag;
  bool isSpent = false;
};

// Marks a summoning skill, whose buffs do the summoning.
class SpawnPetC : public Component {
 public:
  void InitSpawn() { GetNode().Destroy(); }
  // Where a summon can stand: at `spawnPos`, or else at the caster's position `magicer`.
  static Vec3 CheckSummonPos(Vec3 spawnPos, Vec3 magicer);
};

}  // namespace gw
