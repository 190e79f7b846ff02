/*
 * Combines a component's own enabled flag with its node's state and calls the hooks when the
 * result changes. Scene and Node drive it through Wake, RefreshRunning and Retire.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace gw {

void Component::SetActive(bool active) { node_->SetActive(active); }

bool Component::ActiveSelf() const { return node_->ActiveSelf(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  RefreshRunning();
}

void Component::Remove() { Scene::Instance().doomedComponents_.emplace_back(this); }

void Component::Wake() {
  if (!std::exchange(isAwake_, true)) Guarded([this] { Awake(); });
}

void Component::RefreshRunning() {
  const bool shouldRun = isAwake_ && !isRetired_ && enabled_ && node_->ActiveInHierarchy();
  if (shouldRun == isRunning_) return;
  // Stored before the hook runs, so that a SetEnabled inside the hook compares with the new state.
  isRunning_ = shouldRun;
  if (shouldRun && !std::exchange(isStartQueued_, true)) Scene::Instance().unstarted_.emplace_back(this);
  Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
  if (std::exchange(isRetired_, true)) return;
  // With isRetired_ set this can only stop, so OnDisable precedes OnDestroy.
  RefreshRunning();
  if (isAwake_) Guarded([this] { OnDestroy(); });
}

}  // namespace gw
