/*
 * Clones the bullet template at random points above its node, at intervals, until the node is
 * destroyed; BeginSet has to come first, as it supplies the attacker and starts the lifetime.
 */
#include "battle/effects/BulletMultipleSpawnC.h"

#include "battle/effects/BulletStatusC.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Registry.h"

namespace gw {

GW_COMPONENT(BulletMultipleSpawnC)

namespace {

constexpr float kRainSeconds = 5, kDropInterval = 0.2f;
constexpr float kSpread = 3, kHeight = 5;
constexpr Vec3 kPointingDown{90, 0, 0};

}  // namespace

void BulletMultipleSpawnC::BeginSet(int skillIndex, Row<cfg::Skills> userSkills, Ref<StatusC> user) {
  skIndex = skillIndex;
  mySkills = userSkills;
  myStatus = std::move(user);
  GetNode().DestroyAfter(kRainSeconds);
}

void BulletMultipleSpawnC::Update() {
  if (!myStatus) return;
  // The frame that fills the wait does not drop yet, and the excess is discarded, so five seconds
  // give somewhat fewer than 5 / 0.2 = 25 drops.
  if (wait < kDropInterval) {
    wait += Time::DeltaTime();
    return;
  }
  wait = 0;
  Drop();
}

void BulletMultipleSpawnC::Drop() {
  const Vec3 offset{Random::Range(-kSpread, kSpread), kHeight, Random::Range(-kSpread, kSpread)};
  const Ref<Node> drop =
      bullet->Clone({.position = GetNode().Position() + offset, .rotation = EulerRotation(kPointingDown)});
  drop->GetComponent<BulletStatusC>()->MagicSetting(skIndex, mySkills, myStatus, nullptr, nullptr, 0, 100, {});
}

}  // namespace gw
