#pragma once

#include "engine/widgets/Widget.h"

namespace gw {

// Reports what the pointer does on its box. With an `onDrag` listener it keeps drags from the scroll view around it.
class PointerListener final : public Widget {
 public:
  Signal<const PointerEvent&> onDown, onDrag, onUp, onTap;

  bool TakesPointer() const override { return true; }
  bool TakesDrag(Vec2) const override { return !onDrag.IsEmpty(); }
  void OnPointerDown(const PointerEvent& event) override { onDown(event); }
  void OnDrag(const PointerEvent& event) override { onDrag(event); }
  void OnPointerUp(const PointerEvent& event) override { onUp(event); }
  void OnTap(const PointerEvent& event) override { onTap(event); }
};

}  // namespace gw
