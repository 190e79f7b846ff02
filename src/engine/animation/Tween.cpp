/*
 * Runs a change over time as a coroutine that applies eased progress once a frame. Move, MoveX,
 * MoveY and Scale only supply a getter and a setter; To reads the start value at the first apply,
 * and Run keeps the time and watches the target.
 */
#include "engine/animation/Tween.h"

#include "engine/core/Time.h"
#include "engine/core/Wait.h"

namespace gw {

float Eased(Ease ease, float progress) {
  constexpr float kOvershoot = 1.7f;
  const float left = 1 - progress;
  switch (ease) {
    case Ease::Linear: return progress;
    case Ease::InQuad: return progress * progress;
    case Ease::OutQuad: return 1 - left * left;
    // The halves meet at 0.5, where both give 0.5.
    case Ease::InOutCubic: return progress < 0.5f ? 4 * progress * progress * progress : 1 - 4 * left * left * left;
    // Goes past the goal and comes back: at progress 0.5 it is already 1.0875.
    case Ease::OutBack: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
  }
  return progress;
}

namespace tween {
namespace {

Task<> MoveAlong(int axis, Ref<Node> node, float to, float seconds, TweenOptions options) {
  const auto get = [=] { return node->LocalPosition()[axis]; };
  const auto set = [=](float value) {
    // Reads the whole position anew each time and replaces one axis, so MoveX and MoveY can run on
    // the same node together.
    Vec3 position = node->LocalPosition();
    position[axis] = value;
    node->SetLocalPosition(position);
  };
  return To(node, get, set, to, seconds, std::move(options));
}

}  // namespace

Task<> Run(Ref<const Object> target, float seconds, Callback<float> apply, TweenOptions options) {
  // Time starts below 0 by the delay. The target is tested after each wait, before `apply` can
  // touch it.
  for (float time = -options.delay; target;
       time += options.unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) {
    // Tested before the division, so a tween of 0 seconds goes straight to its end.
    if (time >= seconds) {
      apply(1);
      options.onComplete();
      co_return;
    }
    if (time >= 0) apply(Eased(options.ease, time / seconds));
    co_await NextFrame();
  }
}

Task<> Move(Ref<Node> node, Vec3 to, float seconds, TweenOptions options) {
  const auto get = [=] { return node->LocalPosition(); };
  const auto set = [=](Vec3 position) { node->SetLocalPosition(position); };
  return To(node, get, set, to, seconds, std::move(options));
}

Task<> MoveX(Ref<Node> node, float to, float seconds, TweenOptions options) {
  return MoveAlong(0, node, to, seconds, std::move(options));
}

Task<> MoveY(Ref<Node> node, float to, float seconds, TweenOptions options) {
  return MoveAlong(1, node, to, seconds, std::move(options));
}

Task<> Scale(Ref<Node> node, Vec3 to, float seconds, TweenOptions options) {
  const auto get = [=] { return node->LocalScale(); };
  const auto set = [=](Vec3 scale) { node->SetLocalScale(scale); };
  return To(node, get, set, to, seconds, std::move(options));
}

}  // namespace tween
}  // namespace gw
