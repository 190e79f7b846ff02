/*
 * Maps a horizontal drag to a value in a range, and the value back to a fill and a handle. Both
 * are brought up to date before the listeners run.
 */
#include "engine/widgets/Slider.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Image.h"

namespace gw {

GW_COMPONENT(Slider, .needs = "Box")

void Slider::Awake() {
  Control::Awake();
  ShowValue();
}

void Slider::SetValue(float value) {
  if (wholeNumbers) value = std::nearbyint(value);
  // A NaN fails the comparison and becomes min_.
  value = value > min_ ? std::min(value, max_) : min_;
  if (std::exchange(value_, value) == value) return;
  ShowValue();
  listeners_(value);
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = std::max(min, max);
  // The share changes with the range even if the value does not: 5 stands at 0.5 of 0 to 10, but
  // at 0.25 of 0 to 20.
  ShowValue();
  SetValue(value_);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  const Rect track = GetBox().InnerRect();
  SetValue(std::lerp(min_, max_, Clamp01((ToLocal(event.position).x - track.min.x) / track.Size().x)));
}

void Slider::ShowValue() {
  const float share = Clamp01(Fraction(value_ - min_, max_ - min_));
  if (sliderFill_) sliderFill_->SetFill(share);
  if (!sliderHandle_) return;
  sliderHandle_->anchor = Anchor{{share, 0.5f}};
  sliderHandle_->pivot = Anchor{};
}

}  // namespace gw
