/*
 * Moves bullets along the rarer paths and passes hit data to extra colliders. A delayed bullet
 * waits in place and then flies, an attached one becomes a child of its attacker, and both share
 * the same way of breaking on walls. A child collider takes its damage, tag and attacker from its
 * master when it starts.
 */
#include "battle/effects/BulletMovers.h"

#include "battle/effects/BulletStatusC.h"
#include "battle/effects/EffectTools.h"
#include "battle/units/StatusC.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/scene/Registry.h"

namespace gw {

GW_COMPONENT(DelayBulletMove)
GW_COMPONENT(BulletSetParentC)
GW_COMPONENT(BulletChildGetDamageC)

namespace {

void BreakOnWall(Node& bullet, const Collider& other) {
  if (other.Tag() != "Wall") return;
  const Ref<BulletStatusC> carrier = bullet.GetComponent<BulletStatusC>();
  ShowFor(carrier->hitEffect, {.position = bullet.Position(), .rotation = bullet.Rotation()}, carrier->hitEffectTime);
  bullet.Destroy();
}

}  // namespace

Task<> DelayBulletMove::Launch() {
  co_await WaitSeconds(delay);
  moving = true;
  // Counted from the end of the delay: with the defaults of 1 and 1 the bullet exists for about 2
  // seconds.
  GetNode().DestroyAfter(duration);
}

void DelayBulletMove::Update() {
  Node& node = GetNode();
  if (moving) node.SetPosition(node.Position() + node.Rotation() * relativeDirection * speed * Time::DeltaTime());
}

void DelayBulletMove::OnTriggerEnter(Ref<Collider> other) { BreakOnWall(GetNode(), *other); }

void BulletSetParentC::Start() {
  Node& node = GetNode();
  node.DestroyAfter(duration);
  if (setRotation) node.SetRotation(EulerRotation(rotationSetTo));
  const Ref<StatusC> attacker = GetComponent<BulletStatusC>()->atker.Weak();
  // Without an attacker the bullet stays where it is until its duration ends.
  if (!attacker) return;
  node.SetParentKeepingPosition(&attacker->GetNode());
  node.SetPosition({node.Position().x, node.Position().y, attacker->GetNode().Position().z});
}

void BulletSetParentC::OnTriggerEnter(Ref<Collider> other) {
  if (!penetrate) BreakOnWall(GetNode(), *other);
}

// Copied once, so the master's BulletStatusC must be filled in before this runs; later changes
// there do not arrive.
void BulletChildGetDamageC::Start() {
  const BulletStatusC& from = *master->GetComponent<BulletStatusC>();
  BulletStatusC& own = *GetComponent<BulletStatusC>();
  own.totalDamage = from.totalDamage;
  own.shooterTag = from.shooterTag;
  own.atker = from.atker;
}

}  // namespace gw
