/*
 * Moves a bullet by the values of the BulletStatusC on the same node and leaves the damage to that
 * component. Start reads the target, start point and mode, so the set-up on BulletStatusC has to
 * run before it. A laser hits from Start and then only redraws its beam in Update, while the other
 * kinds take an aim in TakeAim and move a step each frame. Whether target is still set after
 * TakeAim decides between homing and straight flight.
 */
#include "battle/effects/BulletShotC.h"

#include "battle/effects/BulletStatusC.h"
#include "battle/effects/EffectTools.h"
#include "engine/core/Time.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Registry.h"

namespace gw {

GW_COMPONENT(BulletShotC)

namespace {

// Lifetimes, in seconds. The first ends a bullet that nothing else does.
constexpr float kLongestFlight = 10, kWaveFlight = 5, kLaserLife = 0.5f, kFlash = 0.4f;
constexpr float kStuckAfter = 2, kStuckLinger = 1, kGroundLinger = 0.5f;
constexpr Vec3 kUp{0, 1, 0};
constexpr float kBeamHeight = 0.5f;

}  // namespace

void BulletShotC::Start() {
  mybullet = GetComponent<BulletStatusC>();
  target = mybullet->target;
  if (mybullet->beginTrans) GetNode().SetPosition(mybullet->beginTrans->Position());
  GetNode().DestroyAfter(mybullet->isCiyuanbo ? kWaveFlight : kLongestFlight);
  mybullet->isLaser ? FireLaser() : TakeAim();
}

void BulletShotC::TakeAim() {
  Node& node = GetNode();
  if (mybullet->canThrough) {
    atkForward = target ? Normalized(target->Position() - node.Position()) : node.Forward();
    if (mybullet->isCiyuanbo) atkForward.y = 0;
    // Update homes on whatever target holds, so it is emptied here to keep a piercing bullet on
    // atkForward.
    target = nullptr;
    // So that an arrow points the way it flies.
    node.SetRotation(LookRotation(atkForward));
  } else if (target) {
    node.SetRotation(LookRotation(target->Position() + kUp * upSpeed - node.Position()));
  } else if (mybullet->lookAt) {
    // The direction is taken once, so the bullet flies on past the point. With no target and no
    // lookAt, atkForward stays zero and the standstill check in Update ends the bullet.
    atkForward = Normalized(*mybullet->lookAt - node.Position());
  }
}

void BulletShotC::FireLaser() {
  Node& node = GetNode();
  if (mybullet->beginTrans) {
    node.SetParent(mybullet->beginTrans);
    node.SetLocalPosition({});
  }
  // LaserStart alone is tested, so a template that has it needs LaserEnd and LaserBeam too. The
  // damage below does not depend on these effects.
  if (LaserStart && target) {
    const Ref<Node> muzzle = Attach(*LaserStart, &node);
    muzzle->SetRotation(LookRotation(target->Position() - node.Position()));
    for (const Ref<Node>& end : {muzzle, Attach(*LaserEnd, target)}) {
      end->SetLocalScale(Vec3(mybullet->hitScale));
      end->DestroyAfter(kFlash);
    }
    laserBeam = ShowFor(LaserBeam, {.position = node.Position()}, kFlash)->GetComponent<LineRenderer>();
    DrawBeam();
  }
  mybullet->LaserDamage();
  node.DestroyAfter(kLaserLife);
}

void BulletShotC::DrawBeam() const {
  if (laserBeam && target) laserBeam->SetEnds(GetNode().Position(), target->Position() + kUp * kBeamHeight);
}

void BulletShotC::Update() {
  if (mybullet->isLaser) return DrawBeam();
  Node& node = GetNode();
  const Vec3 direction = target ? Normalized(target->Position() + kUp * upSpeed - node.Position()) : atkForward;
  node.SetPosition(node.Position() + direction * Speed * Time::DeltaTime());

  // Only frames without movement count: after 2 s of them the bullet gets 1 s more, and the flag
  // keeps the removal from being ordered again.
  if (direction * Speed != Vec3(0) || !isNeedCheckDestory) return;
  checkPassTime += Time::DeltaTime();
  if (checkPassTime < kStuckAfter) return;
  checkPassTime = 0;
  isNeedCheckDestory = false;
  node.DestroyAfter(kStuckLinger);
}

void BulletShotC::OnTriggerEnter(Ref<Collider> other) {
  if (other->Tag() != "Ground" || mybullet->isCiyuanbo) return;
  ShowFor(hitEffect, {.position = GetNode().Position(), .rotation = GetNode().Rotation()}, kFlash);
  if (GetNode().layer == kGroundedLayer) GetNode().DestroyAfter(kGroundLinger);
}

}  // namespace gw
