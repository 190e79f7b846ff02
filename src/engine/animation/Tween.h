#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

namespace gw {

enum class Ease { Linear, InQuad, OutQuad, InOutCubic, OutBack };

// From 0 at 0 to 1 at 1.
float Eased(Ease ease, float progress);

struct TweenOptions {
  Ease ease = Ease::OutQuad;
  float delay = 0;
  bool unscaledTime = false;
  Action onComplete;
};

// Changes over time. A tween starts from what it finds after its delay, goes on while its object is hidden, and ends
// without calling `onComplete` when that is destroyed. Await it, keep it to stop it, or drop it. Several may overlap.
namespace tween {

// Calls `apply` with the eased progress in every frame: last with 1.
Task<> Run(Ref<const Object> target, float seconds, Callback<float> apply, TweenOptions options = {});

// Tweens what `get` reads and `set` writes.
template <class Value, class Get, class Set>
Task<> To(Ref<const Object> target, Get get, Set set, Value to, float seconds, TweenOptions options = {}) {
  const auto apply = [=, from = std::optional<Value>()](float progress) mutable {
    if (!from) from = get();
    set(progress == 1 ? to : glm::mix(*from, to, progress));
  };
  return Run(std::move(target), seconds, apply, std::move(options));
}

// These are local to the node's parent.
Task<> Move(Ref<Node> node, Vec3 to, float seconds, TweenOptions options = {});
Task<> MoveX(Ref<Node> node, float to, float seconds, TweenOptions options = {});
Task<> MoveY(Ref<Node> node, float to, float seconds, TweenOptions options = {});
Task<> Scale(Ref<Node> node, Vec3 to, float seconds, TweenOptions options = {});

// For anything with a `color`.
template <class T>
Task<> Fade(Ref<T> target, float to, float seconds, TweenOptions options = {}) {
  const auto get = [target] { return target->color.a; };
  const auto set = [target](float alpha) { target->color.a = alpha; };
  return To(target, get, set, to, seconds, std::move(options));
}

}  // namespace tween
}  // namespace gw
