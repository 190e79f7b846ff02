/*
 * Passes a clip's named events on to handlers, and flashes a model by changing its fillPhase. A
 * relay subscribes in Awake; SpineUtil::Splash finds or adds a SpineSplash, whose Update raises
 * the value, lowers it more slowly and finally removes the component.
 */
#include "ui/AnimationRelays.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Registry.h"

namespace gw {
namespace {

constexpr float WHITE_VALUE = 0.7f;
constexpr float alphaChange = 0.1f;
constexpr float alphaChange2 = 0.05f;

}  // namespace

GW_COMPONENT(SpineEventHandler)
GW_COMPONENT(SpriteAnimator)
GW_COMPONENT(AnimationEventCallback)
GW_COMPONENT(SpineSplash)

void ClipEventRelay::Awake() {
  skeletonAnimation = GetComponent<ClipPlayer>();
  // A node without a ClipPlayer simply relays nothing.
  if (skeletonAnimation) skeletonAnimation->onEvent.Add(this, &ClipEventRelay::OnClipEvent);
}

void SpriteAnimator::OnClipEvent(const std::string& name) {
  if (name == "AttackEvent") AttackEvent();
  if (name == "IdleEvent") IdleEvent();
}

void AnimationEventCallback::OnClipEvent(const std::string& name) {
  if (name == "OnAnimationEnd") OnAnimationEnd();
}

void SpineSplash::Splash(const Node& node) {
  // A splash during a flash is ignored, so repeated calls don't hold the model bright.
  if (run_) return;
  if (!material_) material_ = node.GetComponentInChildren<SortingGroup>();
  alpha_ = 0.5f;
  if (material_) material_->fillPhase = alpha_;
  run_ = toWhite_ = true;
}

// The flash leaves its last value, a twentieth, on the model.
void SpineSplash::Update() {
  if (!run_) return;
  // Once alpha_ has passed 0.7 this stays false, so sinking below 0.7 again can't restart the
  // climb.
  toWhite_ = toWhite_ && alpha_ <= WHITE_VALUE;
  alpha_ += toWhite_ ? alphaChange : -alphaChange2;
  if (alpha_ < 0) {
    run_ = false;
    Remove();
  } else if (material_) {
    material_->fillPhase = alpha_;
  }
}

void SpineUtil::Splash(Node& node) { node.GetOrAddComponent<SpineSplash>()->Splash(node); }

}  // namespace gw
