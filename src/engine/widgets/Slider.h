#pragma once

#include "engine/widgets/Widget.h"

namespace gw {

class Image;

// `slider->SetListener([this](float value) { ... });` The track is the box without its padding.
class Slider final : public ControlWith<float> {
 public:
  Slider() { pressedScale = 1; }

  float Value() const { return value_; }
  // Clamped to the range. A change runs the listeners inside the call.
  void SetValue(float value);
  void SetRange(float min, float max);

  bool TakesDrag(Vec2) const override { return IsInteractable(); }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

  bool wholeNumbers = false;

  GW_FIELDS_AFTER(Control, value_, min_, max_, wholeNumbers, sliderFill_, sliderHandle_)

 private:
  void Awake() override;
  void ShowValue();

  float value_ = 0, min_ = 0, max_ = 1;
  OptionalRef<Image> sliderFill_;
  OptionalRef<Box> sliderHandle_;
};

}  // namespace gw
