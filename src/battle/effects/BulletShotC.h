#pragma once

#include "engine/physics/Collider.h"

namespace gw {

class BulletStatusC;
class LineRenderer;

// The usual flight of a bullet: homing, straight, as a wave or as a laser, as its carrier was set up.
class BulletShotC : public Component, public TriggerListener {
 public:
  // Bullets on this layer vanish when they touch the ground.
  static constexpr int kGroundedLayer = 12;

  float Speed = 20;
  float upSpeed = 0.8f;         // How far above its target's feet it aims.
  OptionalRef<Node> hitEffect;  // On the ground.
  OptionalRef<Node> LaserStart, LaserBeam, LaserEnd;
  GW_FIELDS(Speed, upSpeed, hitEffect, LaserStart, LaserBeam, LaserEnd)

 private:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Ref<Collider> other) override;

  void TakeAim();
  void FireLaser();
  void DrawBeam() const;

  Ref<BulletStatusC> mybullet;
  Ref<Node> target;
  Ref<LineRenderer> laserBeam;
  Vec3 atkForward{0};              // Its direction without a target.
  float checkPassTime = 0;         // Seconds that it has stood still.
  bool isNeedCheckDestory = true;  // Off once its removal is under way.
};

}  // namespace gw
