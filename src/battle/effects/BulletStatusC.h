#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/effects/HitProcs.h"
#include "config/Row.h"
#include "config/records/SkillRecords.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/physics/Collider.h"

namespace gw {

class Building;
class StatusC;
struct Blow;

// The damage that a bullet carries. Whoever fires the bullet calls one of the set-ups; a mover beside it makes it fly.
class BulletStatusC : public Component, public TriggerListener {
 public:
  // A normal attack. With `ciyuanbo` it is a piercing wave of that percent of the attack; `bounces` is the number of
  // further enemies that it jumps to.
  void Setting(Ref<StatusC> myStatus, Ref<Node> aim, int ciyuanbo, Ref<Node> start, int bounces, float factor,
               bool isNormalAtk);
  void BuildSetting(Ref<StatusC> myStatus, int damage, Ref<Node> aim, Ref<Node> start);
  // A skill. It may chain through `chainCount` enemies, starting with `chainPercent` of its damage.
  void MagicSetting(int slot, Row<cfg::Skills> skillItem, Ref<StatusC> myStatus, Ref<Node> start, Ref<Node> aim,
                    int chainCount, int chainPercent, std::optional<Vec3> lookAtPoint);
  // A silent bullet that hurts nobody, for show.
  void AniDo(Ref<Node> aim, Ref<Node> start, bool asLaser, float vfxSize);

  // Another collider has entered the bullet's.
  void OnContact(Node& other);
  // Hits the target at once.
  void LaserDamage();

  bool canThrough = false;  // It hits all that it touches, not just its target.
  bool isLaser = false;
  int totalDamage = 0;
  Elementala magicSys{};
  int tanshegongji = 0;     // Bounces left.
  int liansuoshandian = 0;  // Links of the chain lightning left.

  OptionalRef<Node> hitEffect, baojiHitEffect;  // The second is for critical hits.
  float hitEffectTime = 1;
  bool useZeroRotation = false;  // Hit effects stand upright.
  float hitScale = 1;

  GW_FIELDS(canThrough, isLaser, totalDamage, magicSys, tanshegongji, liansuoshandian, hitEffect, baojiHitEffect,
            hitEffectTime, useZeroRotation, hitScale)

  Retained<StatusC> atker;  // A bullet still hits after its attacker is gone.
  std::string shooterTag = "BlueTeam";
  Ref<Node> target, beginTrans;
  std::optional<Vec3> lookAt;
  Row<cfg::Skills> skillItems;
  int skillIndex = 0;
  bool isRealNormalAtk = false;
  bool isApAtk = false;
  bool isCiyuanbo = false;  // A wave.
  float hurtFactor = 1;
  int liansuoPercent = 100;
  bool isCanHurt = false;  // The last contact was a valid hit.

 private:
  void OnTriggerEnter(Ref<Collider> other) override { OnContact(other->GetNode()); }

  bool TakeShooter(Ref<StatusC> myStatus, Ref<Node> aim, Ref<Node> start);
  bool IsHostile(const Node& other) const;
  void ToDoDamage(Node& other);
  void ToDoMagicDamage(Node& other);
  void HitBuilding(Building& building);
  Blow MakeBlow();
  Ref<Node> HitEffectFor(bool isCrit) const { return isCrit && baojiHitEffect ? baojiHitEffect : hitEffect; }
  Quat HitRotation() const;

  // What follows a hit on a unit (BulletProcs.cpp).
  void InflictStatuses(StatusC& unit);
  void AOEDamage(StatusC& unit);
  void SpecialStrikes(StatusC& unit);
  void TanSheAtk(StatusC& unit);
  void LianSuoShanDian();
  std::vector<Ref<StatusC>> HostilesNear(Vec3 center, float radius) const;
  std::vector<Ref<StatusC>> NextTargets(Vec3 center, const Node& last) const;

  Row<cfg::Buff> shieldToNormalAtkWithAOE;
  std::optional<effectBuff> huoqiugongji, longji, leiming, shuangxiu, bingJingJi;
};

}  // namespace gw
