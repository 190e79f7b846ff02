/*
 * Turns display events into calls on widgets and into state that the game can poll. A press is
 * hit-tested and goes to the nearest box upward whose widgets take the pointer; that box keeps it
 * until the release, unless a widget elsewhere takes the drag and the press with it. Keyboard
 * events go to the focused field if there is one. Presses, releases and wheel turns are stamped
 * with the frame number, so a polled answer lapses by itself in the next frame.
 */
#include "engine/widgets/Input.h"

#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/InputField.h"

namespace gw {
namespace {

// How far a press may wander, in canvas units, before it can become a drag.
constexpr float kDragDistance = 14;

// Handles, since a widget may destroy its neighbours when it is told.
std::vector<Ref<Widget>> LiveWidgets(const Ref<Box>& box) {
  std::vector<Ref<Widget>> widgets;
  for (Widget* widget : box ? box->Widgets() : std::span<Widget* const>()) {
    if (widget->IsEnabled()) widgets.emplace_back(widget);
  }
  return widgets;
}

void Tell(const Ref<Box>& box, void (Widget::*hook)(const PointerEvent&), const PointerEvent& event) {
  for (const Ref<Widget>& widget : LiveWidgets(box)) {
    // An earlier hook may have destroyed this widget, which empties its handle.
    if (widget) ((*widget).*hook)(event);
  }
}

Ref<Box> Above(const Ref<Box>& box) { return Box::Find(*box->GetNode().Parent()); }

// The first widget that passes the test, from the box upward.
template <class Test>
Ref<Widget> FindUpward(Ref<Box> box, const Test& test) {
  for (; box; box = Above(box)) {
    for (const Ref<Widget>& widget : LiveWidgets(box)) {
      if (test(*widget)) return widget;
    }
  }
  return {};
}

}  // namespace

Input::Input() { RenderSystem::Instance().onEvent.Add(this, &Input::Handle); }

bool Input::IsOverWidget(Vec2 pixels) {
  return static_cast<bool>(Canvases::Instance().HitTest(Canvas::FromScreen(pixels)));
}

bool Input::IsFarFromPress(Vec2 pixels) {
  return glm::distance(Canvas::FromScreen(pixels), Instance().pressedAt_) > kDragDistance;
}

bool Input::WasPointerPressed() { return Instance().pressFrame_ == Time::Frame(); }
bool Input::WasPointerReleased() { return Instance().releaseFrame_ == Time::Frame(); }
bool Input::WasBackPressed() { return Instance().backFrame_ == Time::Frame(); }
float Input::Wheel() { return Instance().wheelFrame_ == Time::Frame() ? Instance().wheel_ : 0; }

Ref<Box> Input::Receiver(Ref<Box> hit) {
  for (; hit; hit = Above(hit)) {
    if (std::ranges::any_of(LiveWidgets(hit), &Widget::TakesPointer)) return hit;
    // Checked after the box's own widgets: a blocking box can still take the press itself, but
    // nothing above it can.
    if (hit->blocks) break;
  }
  return {};
}

void Input::Handle(const DisplayEvent& event) {
  using enum DisplayEvent::Kind;
  switch (event.kind) {
    case PointerDown: return Press(MoveTo(event.position));
    case PointerMove: return Drag(MoveTo(event.position));
    case PointerUp: return Release(MoveTo(event.position));
    case Wheel: return Turn(event.wheel);
    case Key:
    case Text:
    case Composition:
      if (focus_) return focus_->OnKeyboard(event);
      if (event.key == DisplayEvent::kEscape) backFrame_ = Time::Frame();
      return;
    case Quit: return;
  }
}

PointerEvent Input::MoveTo(Vec2 pixels) {
  const Vec2 position = Canvas::FromScreen(pixels);
  // The delta runs from the previous event's position, which is replaced in the same step, so an
  // event must pass here just once.
  return {pixels, position, position - Canvas::FromScreen(std::exchange(pointer_, pixels))};
}

void Input::Press(const PointerEvent& event) {
  // If a second press comes before a release, pressed_ is still set and the first box gets its up
  // here.
  Tell(pressed_, &Widget::OnPointerUp, event);
  isHeld_ = true;
  pressFrame_ = Time::Frame();
  pressPixel_ = event.screen;
  pressedAt_ = event.position;
  dragged_ = nullptr;
  hit_ = Canvases::Instance().HitTest(event.position);
  isPressOnWidget_ = static_cast<bool>(hit_);
  pressed_ = Receiver(hit_);
  // A press anywhere but on the focused field's box ends the focus, before the new box hears of
  // the press.
  if (focus_ && pressed_ != &focus_->GetBox()) focus_->Blur();
  Tell(pressed_, &Widget::OnPointerDown, event);
}

void Input::Drag(PointerEvent event) {
  if (!isHeld_) return;
  if (!dragged_.WasSet() && IsFarFromPress(event.screen)) {
    // A drag starts with the whole way from the press, so the distance covered before it began is
    // not lost.
    event.delta = event.position - pressedAt_;
    BeginDrag(event);
  }
  if (dragged_ && dragged_->IsActiveAndEnabled()) dragged_->OnDrag(event);
}

// The press passes to the widget that takes the drag.
void Input::BeginDrag(const PointerEvent& event) {
  dragged_ = FindUpward(hit_, [&](const Widget& widget) { return widget.TakesDrag(event.delta); });
  if (!dragged_ || pressed_ == &dragged_->GetBox()) return;
  Tell(std::exchange(pressed_, &dragged_->GetBox()), &Widget::OnPointerUp, event);
  Tell(pressed_, &Widget::OnPointerDown, event);
}

void Input::Release(const PointerEvent& event) {
  isHeld_ = false;
  releaseFrame_ = Time::Frame();
  releasePixel_ = event.screen;
  const Ref<Box> pressed = std::exchange(pressed_, {});
  // Decided before the OnPointerUp hooks run, since they may move or hide widgets and change what
  // the release hits.
  const bool isTap = !dragged_.WasSet() && Receiver(Canvases::Instance().HitTest(event.position)) == pressed;
  Tell(pressed, &Widget::OnPointerUp, event);
  if (isTap) Tell(pressed, &Widget::OnTap, event);
}

void Input::Turn(float notches) {
  const Ref<Box> hit = Canvases::Instance().HitTest(Canvas::FromScreen(pointer_));
  FindUpward(hit, [&](Widget& widget) { return widget.OnWheel(notches); });
  if (hit) return;
  // Wheel() gives 0 for an older stamp, so turns of 1 and 2 in one frame add up to 3 and earlier
  // frames drop out.
  wheel_ = Wheel() + notches;
  wheelFrame_ = Time::Frame();
}

}  // namespace gw
