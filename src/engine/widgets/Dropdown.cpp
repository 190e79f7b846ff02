/*
 * A tap builds a list with a row per option; tapping a row closes the list and then sets the
 * value, which updates the label before the listeners run.
 */
#include "engine/widgets/Dropdown.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace gw {

GW_COMPONENT(Dropdown, .needs = "Box")

void Dropdown::Awake() {
  Control::Awake();
  dropdownCover_->SetListener(this, [this] { SetOpen(false); });
  ShowValue();
}

void Dropdown::OnDisable() { SetOpen(false); }

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  // SetValue returns early when the index stays the same, so the label is refreshed here for new
  // text at that index.
  ShowValue();
  SetValue(value_);
}

void Dropdown::SetValue(int index) {
  // With 3 options, 7 becomes 2; with none, the upper bound is -1 and the index ends at 0.
  index = std::max(std::min(index, Count(options_) - 1), 0);
  if (std::exchange(value_, index) == index) return;
  ShowValue();
  listeners_(index);
}

void Dropdown::ShowValue() { dropdownLabel_->SetText(value_ >= 0 && value_ < Count(options_) ? options_[value_] : ""); }

void Dropdown::OnTap(const PointerEvent&) { SetOpen(IsInteractable()); }

void Dropdown::SetOpen(bool isOpen) {
  dropdownCover_->SetActive(isOpen);
  dropdownList_->SetActive(isOpen);
  dropdownList_->DestroyChildren();
  for (int i = 0; isOpen && i < Count(options_); ++i) {
    const Ref<Button> row = CloneActive(dropdownRow_, dropdownList_);
    row->SetLabel(options_[i]);
    row->SetListener(this, [this, i] {
      SetOpen(false);
      SetValue(i);
    });
  }
}

}  // namespace gw
