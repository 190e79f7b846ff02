#pragma once

#include "engine/widgets/Widget.h"

namespace gw {

// Moves its content, which hangs at the top left of a clipping viewport, by drag and wheel.
class ScrollView final : public Widget {
 public:
  Ref<Node> Content() const { return &scrollContent_->GetNode(); }

  // The content's local position: (0, 0) at the beginning, y rising as a list scrolls down, x falling as it scrolls to
  // the right. Moving the content's node does the same as setting it.
  Vec2 Position() const { return scrollContent_->Offset(); }
  // What is shown is kept within the content at the end of each frame, but the wish is remembered: it holds again
  // when a list that was emptied is refilled.
  void SetPosition(Vec2 position);
  void ScrollToStart() { SetPosition({0, 0}); }
  // From 0 at the beginning to 1 at the end.
  Vec2 Progress() const;
  // Scrolls no further than is needed to show all of a node of the content.
  void Reveal(Node& node);

  // Hears the position at the end of each frame in which it changed. Replaces all listeners.
  void SetListener(Callback<Vec2> listener) { listeners_.Set({this, std::move(listener)}); }

  bool TakesPointer() const override { return true; }
  bool TakesDrag(Vec2 direction) const override;
  void OnPointerDown(const PointerEvent&) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { isHeld_ = false; }
  bool OnWheel(float notches) override;
  void DrawOver(Painter& painter, const Look& look) override;

  bool horizontal = false, vertical = true;
  // The bar shows while there is more than fits.
  Color barColor{1, 1, 1, 0.35f};

  GW_FIELDS(horizontal, vertical, barColor, scrollContent_)

 private:
  void Awake() override;
  void Update() override;
  void Settle();
  Vec2 ViewSize() const;
  // How far it can scroll.
  Vec2 Range() const;
  Vec2 Clamped(Vec2 position) const;
  void ScrollBy(Vec2 step);

  Ref<Box> scrollContent_;
  Vec2 wished_, settled_, reported_, velocity_, dragged_;
  bool isHeld_ = false;
  Signal<Vec2> listeners_;
};

}  // namespace gw
