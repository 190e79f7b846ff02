#pragma once

#include "engine/core/Signal.h"
#include "engine/widgets/Box.h"

namespace gw {

class Painter;

struct PointerEvent {
  Vec2 screen;    // In pixels from the bottom left corner.
  Vec2 position;  // In the canvas, like the world positions of widgets.
  Vec2 delta;     // In the canvas, since the last event.
};

// How a box and everything in it is drawn.
struct Look {
  Color tint;
  bool grey = false;
};

// What a box shows or does. The hooks are for the canvases and the pointer to call.
class Widget : public Component {
 public:
  Box& GetBox() const { return Box::Of(GetNode()); }

  // The size of its own content, if it has any. The box's width is settled when the height is asked for.
  virtual std::optional<float> ContentSize(Axis) { return std::nullopt; }
  // Whether it makes do with less width than it asks for.
  virtual bool CanNarrow() const { return false; }
  // Whether the nodes below it are no widgets, and are left to it.
  virtual bool KeepsChildren() const { return false; }

  // Before the box is drawn; then below its children; then above them.
  virtual void Restyle(Painter&, Look&) const {}
  virtual void Draw(Painter&, const Look&) {}
  virtual void DrawOver(Painter&, const Look&) {}

  // A press goes to the topmost box that takes the pointer. It ends as a tap if it is released there, unless a widget
  // further up has taken it over as a drag.
  virtual bool TakesPointer() const { return false; }
  virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnTap(const PointerEvent&) {}
  // Gives whether it used the wheel.
  virtual bool OnWheel(float /*notches*/) { return false; }

 protected:
  // An override calls these too.
  void Awake() override;
  void OnDestroy() override;

  // A point of the canvas in the node's own space.
  Vec2 ToLocal(Vec2 position) const;
};

// A widget that the player operates. Hidden, it is not there; disabled, it looks as ever and does nothing; not
// interactable, it is grey and does nothing.
class Control : public Widget {
 public:
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  void Restyle(Painter& painter, Look& look) const override;
  bool TakesPointer() const override { return true; }
  void OnPointerDown(const PointerEvent&) override { isPressed_ = interactable_; }
  void OnPointerUp(const PointerEvent&) override { isPressed_ = false; }

  // Its size while it is pressed; at 1 it does not darken either.
  float pressedScale = 0.95f;

  GW_FIELDS(interactable_, pressedScale)

 private:
  bool interactable_ = true, isPressed_ = false;
};

// The listeners of a control. They belong to it: their lambda coroutines stop when it is destroyed.
template <class... Args>
class ControlWith : public Control {
 public:
  // Replaces all listeners, also from inside one.
  void SetListener(Callback<Args...> listener) { listeners_.Set({this, std::move(listener)}); }
  void AddListener(Callback<Args...> listener) { listeners_.Add({this, std::move(listener)}); }
  // SetListener(this, &Shop::Buy), or a lambda whose coroutine ends with `owner` rather than with the control.
  template <class Owner, class Function>
  void SetListener(Owner* owner, Function function) {
    listeners_.Set(Callback<Args...>(owner, std::move(function)));
  }
  void ClearListeners() { listeners_.Clear(); }

 protected:
  Signal<Args...> listeners_;
};

}  // namespace gw
