#pragma once

#include "engine/core/Singleton.h"
#include "engine/render/Drawable.h"
#include "engine/widgets/Widget.h"

namespace gw {

// The top of a tree of widgets. It covers the window and measures 1920 x 1080 units, or more on one side when the
// window has another shape. A canvas inside another is laid out like any box, but drawn and hit in its own order.
class Canvas final : public Widget, public ScreenSpace {
 public:
  static constexpr Vec2 kReferenceSize{1920, 1080};

  static Vec2 Size();
  // Pixels to a unit.
  static float Scale();
  // Between pixels from the bottom left corner and units from the middle.
  static Vec2 FromScreen(Vec2 pixels);
  static Vec2 ToScreen(Vec2 position);

  // A higher one lies on top; among equals, the later in the hierarchy.
  int order = 0;

  GW_FIELDS(order)

 private:
  void Awake() override;
};

// Lays out, draws and searches all canvases.
class Canvases : public Singleton<Canvases> {
 public:
  Canvases();

  void LayOut();
  void Draw(Painter& painter);
  // The topmost box at a point of the canvas that blocks or takes the pointer.
  Ref<Box> HitTest(Vec2 position);
  // Whether the first is drawn over the second: by their canvases' order, then by their places in the tree.
  bool IsDrawnAbove(const Node& upper, const Node& lower) const;

  // At the end of each frame, before it is drawn.
  Signal<> afterLayout;

 private:
  friend Canvas;

  // The shown ones, from the bottom up.
  std::vector<Canvas*> Sorted();

  std::vector<Ref<Canvas>> canvases_;
};

}  // namespace gw
