#pragma once

#include "engine/widgets/Widget.h"

namespace gw {

class Button;
class Text;

// One choice from a list that a tap opens. `dropdown->SetListener([this](int index) { ... });`
class Dropdown final : public ControlWith<int> {
 public:
  Dropdown() { pressedScale = 1; }

  const std::vector<std::string>& Options() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  int Value() const { return value_; }
  // Clamped to the options. A change runs the listeners inside the call.
  void SetValue(int index);

  void OnTap(const PointerEvent&) override;

  GW_FIELDS_AFTER(Control, options_, value_, dropdownLabel_, dropdownCover_, dropdownList_, dropdownRow_)

 private:
  void Awake() override;
  void OnDisable() override;
  void ShowValue();
  void SetOpen(bool isOpen);

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<Text> dropdownLabel_;
  Ref<Button> dropdownCover_;  // Behind the open list; a tap on it closes the list.
  Ref<Node> dropdownList_;
  Ref<Button> dropdownRow_;
};

}  // namespace gw
