#include "engine/animation/Motion.h"

#include "engine/core/Time.h"
#include "engine/scene/Registry.h"

namespace gw {

GW_COMPONENT(Motion)

void Motion::Update() {
  // A widget that moved before its first layout would lose the place that its anchor gives it.
  if (!std::exchange(isPlaced_, true)) return;
  const float seconds = Time::UnscaledDeltaTime();
  turns_ = std::fmod(turns_ + seconds / period, 1.f);
  const float before = std::exchange(wave_, std::sin(glm::radians(360 * (turns_ + phase))));
  Node& node = GetNode();
  if (bob != 0) node.SetLocalPosition(node.LocalPosition() + Vec3{0, bob * (wave_ - before), 0});
  if (pulse != 0) node.SetLocalScale(node.LocalScale() * (1 + pulse * wave_) / (1 + pulse * before));
  const Vec3 turn{0, -groundSpin * seconds, spin * seconds + sway * (wave_ - before)};
  if (turn != Vec3(0)) node.SetLocalRotation(glm::normalize(node.LocalRotation() * EulerRotation(turn)));
}

}  // namespace gw
