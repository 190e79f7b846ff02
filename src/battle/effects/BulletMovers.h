#pragma once

#include "engine/core/Task.h"
#include "engine/physics/Collider.h"

// The rarer ways of a bullet. Each needs a BulletStatusC beside it.
namespace gw {

// Waits, then flies straight until a wall stops it.
class DelayBulletMove : public Component, public TriggerListener {
 public:
  float delay = 1, duration = 1;  // Seconds.
  float speed = 20;
  Vec3 relativeDirection{0, 0, 1};
  GW_FIELDS(delay, duration, speed, relativeDirection)

 private:
  void Start() override { Launch(); }
  void Update() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  Task<> Launch();

  bool moving = false;
};

// Stays with its attacker for a while.
class BulletSetParentC : public Component, public TriggerListener {
 public:
  float duration = 1;      // Seconds.
  bool penetrate = false;  // Walls do not stop it.
  bool setRotation = false;
  Vec3 rotationSetTo{0};  // Degrees.
  GW_FIELDS(duration, penetrate, setRotation, rotationSetTo)

 private:
  void Start() override;
  void OnTriggerEnter(Ref<Collider> other) override;
};

// A further collider of the bullet `master`, which hurts as that does.
class BulletChildGetDamageC : public Component {
 public:
  Ref<Node> master;
  GW_FIELDS(master)

 private:
  void Start() override;
};

}  // namespace gw
