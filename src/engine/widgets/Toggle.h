#pragma once

#include "engine/widgets/Widget.h"

namespace gw {

// `toggle->SetListener([this](bool isOn) { ... });` It belongs to the nearest ToggleGroup above it, if there is one.
class Toggle final : public ControlWith<bool> {
 public:
  bool IsOn() const { return isOn_; }
  // A change runs the listeners inside the call, also while hidden: first those of the group's toggle that goes off.
  void SetOn(bool isOn);
  // No listener hears of it, nor do those of the group.
  void SetOnSilently(bool isOn);

  void OnTap(const PointerEvent&) override;

  GW_FIELDS_AFTER(Control, isOn_)

 private:
  void Awake() override;
  void ShowMarks();
  std::vector<Ref<Toggle>> Rivals() const;

  bool isOn_ = false;
};

// At most one of the toggles below it is on. Code may switch that one off; a tap only with `allowSwitchOff`.
class ToggleGroup final : public Component {
 public:
  // Hidden ones too, in hierarchy order.
  std::vector<Ref<Toggle>> Toggles() const;

  bool allowSwitchOff = false;

  GW_FIELDS(allowSwitchOff)
};

// `when="on"` or `when="off"`: the node is active only while the toggle above it is in that state.
class ToggleMark final : public Component {
 public:
  enum class State { Off, On };

  State when = State::On;

  GW_FIELDS(when)
};

}  // namespace gw
