#pragma once

#include "engine/widgets/Widget.h"

namespace gw {

class Text;
struct DisplayEvent;

// One line of typed text. `field->SetListener([this](std::string text) { ... });` hears every change.
class InputField final : public ControlWith<std::string> {
 public:
  InputField() { pressedScale = 1; }

  const std::string& GetText() const { return text_; }
  // Cut to the limit. A change runs the listeners inside the call.
  void SetText(std::string_view text);

  // Whether the keyboard writes here.
  bool HasFocus() const;
  void Focus();
  void Blur();
  // For Input.
  void OnKeyboard(const DisplayEvent& event);

  void OnTap(const PointerEvent&) override;
  void DrawOver(Painter& painter, const Look& look) override;

  bool password = false;
  // In characters; 0 sets none.
  int limit = 0;
  // Enter was pressed.
  Signal<> onSubmit;

  GW_FIELDS_AFTER(Control, text_, password, limit, fieldText_, fieldPlaceholder_)

 private:
  void Awake() override;
  void OnDisable() override { Blur(); }
  void ShowText();
  void FocusNext();
  Vec2 CaretPosition() const;
  float TextWidth() const;

  std::string text_;
  // After Ctrl+A: what is typed next replaces the whole text, and a backspace clears it. Losing the focus ends it.
  bool isAllSelected_ = false;
  // What the input method has not committed yet.
  std::string composition_;
  Ref<Text> fieldText_;
  OptionalRef<Node> fieldPlaceholder_;
};

}  // namespace gw
