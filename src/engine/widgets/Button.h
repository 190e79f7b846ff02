#pragma once

#include "engine/widgets/Widget.h"

namespace gw {

// `button->SetListener([this] { ... });`
class Button final : public ControlWith<> {
 public:
  // Runs the listeners as a tap would, whatever state the button is in.
  void Invoke() { listeners_(); }
  // Sets the first text inside it.
  void SetLabel(std::string_view label);

  void OnTap(const PointerEvent&) override;
};

}  // namespace gw
