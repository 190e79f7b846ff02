#include "engine/physics/ColliderPointer.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Input.h"

namespace gw {
namespace {

float BoundsVolume(const Collider& collider) {
  const Vec3 reach = collider.WorldShape().Reach();
  return reach.x * reach.y * reach.z;
}

// Only one that has a listener, so that a passing bullet or a gate's trigger does not swallow a tap. Of those the
// smallest wins: a hero standing before a castle lies inside the castle's wider box, and the hero is what is aimed at.
Ref<Collider> ColliderAt(Vec2 pixels) {
  constexpr float reach = 1000;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return {};
  const Camera::ScreenRay ray = camera->ScreenPointToRay(pixels);
  Ref<Collider> best;
  float bestVolume = 0;
  for (const RayHit& hit : Physics::RaycastAll(ray.origin, ray.direction, reach)) {
    if (!hit.collider->GetComponent<ColliderPointerListener>()) continue;
    const float volume = BoundsVolume(*hit.collider);
    if (!best || volume < bestVolume) std::tie(best, bestVolume) = std::pair(hit.collider, volume);
  }
  return best;
}

}  // namespace

ColliderPointer::ColliderPointer() {
  Input::Instance();
  Engine::On(Phase::Physics).Add(this, &ColliderPointer::Step);
}

void ColliderPointer::Step() {
  if (Input::WasPointerPressed()) {
    // The last release may have come in this same frame.
    Tell(&ColliderPointerListener::OnPointerRelease);
    // A press that a widget took is not the world's as well, even once that widget has closed.
    pressed_ = Input::WasPressOnWidget() ? Ref<Collider>() : ColliderAt(Input::PressPosition());
    Tell(&ColliderPointerListener::OnPointerPress);
  } else if (Input::IsPointerHeld()) {
    Tell(&ColliderPointerListener::OnPointerDrag);
  }
  if (pressed_ && !Input::IsPointerHeld()) {
    if (pressed_ == ColliderAt(Input::ReleasePosition())) Tell(&ColliderPointerListener::OnPointerTap);
    Tell(&ColliderPointerListener::OnPointerRelease);
    pressed_ = {};
  }
}

void ColliderPointer::Tell(void (ColliderPointerListener::*event)()) {
  if (!pressed_) return;
  for (const auto& listener : pressed_->GetNode().GetComponents<ColliderPointerListener>()) {
    if (listener) Guarded([&] { ((*listener).*event)(); });
  }
}

}  // namespace gw
