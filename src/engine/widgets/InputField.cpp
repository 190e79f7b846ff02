/*
 * Holds one line of text and edits it at its end while it has the keyboard focus. Input keeps the
 * focus and passes keyboard events here; committed text goes through SetText, which cuts it to the
 * limit, shows it and tells the listeners of a change. Text still being composed is shown after it
 * but kept apart, so the listeners do not hear it. Focus and Blur also start and stop the
 * display's text input.
 */
#include "engine/widgets/InputField.h"

#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Text.h"

namespace gw {
namespace {

constexpr float kCaretWidth = 3;
constexpr double kBlinkSeconds = 1;
constexpr Color kSelectionColor = Color::FromBytes(80, 140, 255, 110);

// What is pasted may hold line breaks and other control characters.
std::string Printable(std::string text) {
  // Compared as unsigned, since the bytes of a multi-byte character, 0x80 and up, could otherwise
  // be negative and be erased as control characters.
  std::erase_if(text, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
  return text;
}

std::string FirstCharacters(std::string_view text, int count) {
  size_t end = 0;
  for (; count > 0 && end < text.size(); --count) NextCharacter(text, end);
  return std::string(text.substr(0, end));
}

}  // namespace

GW_COMPONENT(InputField, .needs = "Box")

void InputField::Awake() {
  Control::Awake();
  fieldText_->rich = false;
  ShowText();
}

void InputField::SetText(std::string_view text) {
  // Copied before text_ changes, since `text` may be a view into it.
  const std::string kept = limit > 0 ? FirstCharacters(text, limit) : std::string(text);
  const bool isChanged = std::exchange(text_, kept) != kept;
  ShowText();
  if (isChanged) listeners_(kept);
}

void InputField::ShowText() {
  const std::string typed = text_ + composition_;
  fieldText_->SetText(password ? Join(std::vector<std::string>(Characters(typed).size(), "●"), "") : typed);
  if (fieldPlaceholder_) fieldPlaceholder_->SetActive(typed.empty());
}

bool InputField::HasFocus() const { return Input::IfExists() && Input::Instance().focus_ == this; }

void InputField::Focus() {
  if (!IsInteractable() || !IsActiveAndEnabled() || HasFocus()) return;
  Ref<InputField>& focus = Input::Instance().focus_;
  // The old field goes first: its Blur stops the text input and would undo the start below.
  if (focus) focus->Blur();
  focus = this;
  RenderSystem::Instance().GetDisplay().StartTextInput(Canvas::ToScreen(GetBox().LaidWorldRect().min));
}

void InputField::Blur() {
  if (!HasFocus()) return;
  Input::Instance().focus_ = nullptr;
  isAllSelected_ = false;
  RenderSystem::Instance().GetDisplay().StopTextInput();
  composition_.clear();
  // OnDisable comes here too, when the label may already be gone.
  if (fieldText_) ShowText();
}

void InputField::FocusNext() {
  const auto fields = GetNode().GetComponentInParent<Canvas>()->GetNode().GetComponentsInChildren<InputField>();
  const size_t index = std::ranges::find(fields, Ref<InputField>(this)) - fields.begin();
  // Wraps around: with 3 fields, index 2 leads to 0.
  if (index < fields.size()) fields[(index + 1) % fields.size()]->Focus();
}

void InputField::OnTap(const PointerEvent&) { Focus(); }

void InputField::OnKeyboard(const DisplayEvent& event) {
  if (event.kind == DisplayEvent::Kind::Composition) {
    composition_ = event.text;
    return ShowText();
  }
  if (event.kind == DisplayEvent::Kind::Text) {
    // Cleared first, since SetText shows the composition after the text.
    composition_.clear();
    return SetText((std::exchange(isAllSelected_, false) ? "" : text_) + Printable(event.text));
  }
  // While the input method composes, the keys are its own.
  if (!composition_.empty()) return;
  // A key that types comes before its text, and must leave the selection for it.
  if (event.key == DisplayEvent::kSelectAll) isAllSelected_ = !text_.empty();
  if (event.key == DisplayEvent::kBackspace) {
    // An empty text asks for -1 characters, which FirstCharacters treats as none.
    SetText(std::exchange(isAllSelected_, false) ? "" : FirstCharacters(text_, Count(Characters(text_)) - 1));
  }
  if (event.key == DisplayEvent::kTab) FocusNext();
  if (event.key == DisplayEvent::kEnter || event.key == DisplayEvent::kEscape) Blur();
  // Comes after Blur, so the listeners find this field without the focus.
  if (event.key == DisplayEvent::kEnter) onSubmit();
}

Vec2 InputField::CaretPosition() const {
  const Vec2 inText = fieldText_->GetBox().InnerRect().min + fieldText_->Typeset().End();
  return ToLocal(Vec2(fieldText_->GetNode().WorldMatrix() * glm::vec4(inText, 0, 1)));
}

// In the field's units. The one line ends at the caret.
float InputField::TextWidth() const {
  // The last component of 0 makes this a direction: the node's scale and rotation count, but its
  // position does not.
  const Vec2 width(fieldText_->GetNode().WorldMatrix() * glm::vec4(fieldText_->Typeset().Size().x, 0, 0, 0));
  return glm::length(ToLocal(width) - ToLocal(Vec2(0, 0)));
}

void InputField::DrawOver(Painter& painter, const Look&) {
  if (!HasFocus()) return;
  const Vec2 middle = CaretPosition();
  const float half = fieldText_->fontSize * 0.6f;
  if (isAllSelected_) painter.FillRect({middle - Vec2(TextWidth(), half), middle + Vec2(0, half)}, kSelectionColor);
  // At 3.2 seconds the remainder is 0.2 and the caret shows; at 3.7 it is hidden. The selection is
  // drawn before this test, so it does not blink.
  if (std::fmod(Time::UnscaledNow(), kBlinkSeconds) > kBlinkSeconds / 2) return;
  painter.FillRect({middle - Vec2(0, half), middle + Vec2(kCaretWidth, half)}, fieldText_->color);
}

}  // namespace gw
