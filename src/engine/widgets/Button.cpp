/*
 * Runs the listeners when an interactable button is tapped, after Input's `onControlTapped`, and
 * passes label changes to a Text inside it.
 */
#include "engine/widgets/Button.h"

#include "engine/scene/Registry.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Text.h"

namespace gw {

GW_COMPONENT(Button, .needs = "Box")

void Button::SetLabel(std::string_view label) {
  GetNode().GetComponentInChildren<Text>(Node::Search::All)->SetText(label);
}

void Button::OnTap(const PointerEvent&) {
  if (!IsInteractable()) return;
  Input::Instance().onControlTapped(*this);
  Invoke();
}

}  // namespace gw
