/*
 * Keeps a toggle's state, the marks that show it and the exclusion within its group in step. A
 * change sets the state first, then the marks, then switches the rivals off; SetOn tells the
 * toggle's own listeners last.
 */
#include "engine/widgets/Toggle.h"

#include "engine/scene/Registry.h"
#include "engine/widgets/Input.h"

namespace gw {

GW_COMPONENT(Toggle, .needs = "Box")
GW_COMPONENT(ToggleGroup)
GW_COMPONENT(ToggleMark, .isImplied = true)

void Toggle::Awake() {
  Control::Awake();
  ShowMarks();
}

void Toggle::SetOn(bool isOn) {
  if (std::exchange(isOn_, isOn) == isOn) return;
  ShowMarks();
  for (const Ref<Toggle>& rival : Rivals()) {
    // A listener of one rival may destroy a later one, or switch this toggle off, after which the
    // others are left alone.
    if (rival && isOn && isOn_) rival->SetOn(false);
  }
  // A rival's listener may have switched it back, and its own listeners have heard that.
  if (isOn_ == isOn) listeners_(isOn);
}

void Toggle::SetOnSilently(bool isOn) {
  isOn_ = isOn;
  ShowMarks();
  for (const Ref<Toggle>& rival : Rivals()) {
    if (isOn) rival->SetOnSilently(false);
  }
}

void Toggle::OnTap(const PointerEvent&) {
  const Ref<ToggleGroup> group = GetNode().GetComponentInParent<ToggleGroup>();
  if (!IsInteractable() || (isOn_ && group && !group->allowSwitchOff)) return;
  Input::Instance().onControlTapped(*this);
  SetOn(!isOn_);
}

void Toggle::ShowMarks() {
  // Searches hidden nodes too, as a mark that was switched off must be found again to come back.
  // Marks of a toggle nested in this one are left to that one.
  for (const auto& mark : GetNode().GetComponentsInChildren<ToggleMark>(Node::Search::All)) {
    if (!mark || mark->GetNode().Parent()->GetComponentInParent<Toggle>() != this) continue;
    mark->SetActive((mark->when == ToggleMark::State::On) == isOn_);
  }
}

std::vector<Ref<Toggle>> Toggle::Rivals() const {
  // A toggle that is off has no rivals, so switching one off does not spread through the group.
  const Ref<ToggleGroup> group = isOn_ ? GetNode().GetComponentInParent<ToggleGroup>() : nullptr;
  std::vector<Ref<Toggle>> rivals = group ? group->Toggles() : std::vector<Ref<Toggle>>();
  std::erase(rivals, this);
  return rivals;
}

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
  std::vector<Ref<Toggle>> toggles = GetNode().GetComponentsInChildren<Toggle>(Node::Search::All);
  std::erase_if(toggles, [this](const Ref<Toggle>& toggle) {
    return toggle->GetNode().GetComponentInParent<ToggleGroup>() != this;
  });
  return toggles;
}

}  // namespace gw
