#pragma once

#include "engine/core/Singleton.h"
#include "engine/widgets/Widget.h"

namespace gw {

class InputField;
struct DisplayEvent;

// The pointer and the keyboard. Widgets get their share from here; the rest of the game asks each frame.
class Input : public Singleton<Input> {
 public:
  Input();

  // In pixels from the bottom left corner.
  static Vec2 PointerPosition() { return Instance().pointer_; }
  // Where the last press came down. A slow frame may also bring moves after it, so that the pointer is elsewhere.
  static Vec2 PressPosition() { return Instance().pressPixel_; }
  // The frame in which the last press came down; -1 before the first.
  static int64_t PressFrame() { return Instance().pressFrame_; }
  // Where the last release came up. A quick click comes down and up within one frame, and the moves that follow it
  // may come in that frame too, so that by the frame's end the pointer has left what was clicked.
  static Vec2 ReleasePosition() { return Instance().releasePixel_; }
  static bool IsPointerHeld() { return Instance().isHeld_; }
  // Whether a pointer at `pixels` has gone far enough from the last press to make a drag of it; nearer, the press is
  // still a tap. The same distance decides for widgets and for anything that follows a press by itself.
  static bool IsFarFromPress(Vec2 pixels);
  // Whether the last press came down on a widget, as the widgets were then: the widget it reached may have hidden
  // itself or opened something else since.
  static bool WasPressOnWidget() { return Instance().isPressOnWidget_; }
  // Whether a widget there blocks the pointer or takes it.
  static bool IsPointerOverWidget() { return IsOverWidget(PointerPosition()); }
  static bool IsOverWidget(Vec2 pixels);

  // In this frame.
  static bool WasPointerPressed();
  static bool WasPointerReleased();
  static bool WasBackPressed();
  // In notches, positive away from the player; 0 over a widget.
  static float Wheel();

  // The box whose widgets get a press that hits `hit`; none when a cover swallows it.
  static Ref<Box> Receiver(Ref<Box> hit);

  // A button or toggle was tapped; before its listeners run.
  Signal<Control&> onControlTapped;

 private:
  friend InputField;

  void Handle(const DisplayEvent& event);
  PointerEvent MoveTo(Vec2 pixels);
  void Press(const PointerEvent& event);
  void Drag(PointerEvent event);
  void BeginDrag(const PointerEvent& event);
  void Release(const PointerEvent& event);
  void Turn(float notches);

  Vec2 pointer_, pressPixel_, releasePixel_, pressedAt_;
  bool isHeld_ = false, isPressOnWidget_ = false;
  int64_t pressFrame_ = -1, releaseFrame_ = -1, backFrame_ = -1, wheelFrame_ = -1;
  float wheel_ = 0;
  Ref<Box> hit_, pressed_;
  Ref<Widget> dragged_;
  Ref<InputField> focus_;
};

}  // namespace gw
