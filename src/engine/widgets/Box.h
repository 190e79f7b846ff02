#pragma once

#include <span>

#include "engine/scene/Node.h"
#include "engine/widgets/Measures.h"

namespace gw {

class Layout;
class Widget;

// The rectangle of a node below a canvas, in canvas units with y upward. Every such node has one.
//
// Layout runs at the end of each frame, over what is shown. It sets the node's local position, which is that of the
// pivot. Code and tweens may move the node too: outside a row, column or grid it then stays where they put it.
class Box final : public Component {
 public:
  // The node's box, which is added when it has none.
  static Box& Of(Node& node);
  // Null when it has none.
  static Box* Find(const Node& node);

  // These four lay the canvas out first, also the hidden nodes above this one.
  Vec2 Size();
  // About the pivot.
  Rect LocalRect();
  // In the canvas, whose origin is the middle of the window.
  Rect WorldRect();
  Vec3 WorldPosition();
  void LayOutNow();

  void SetSize(Vec2 units);
  void SetWidth(float units) { width = Length::Units(units); }
  void SetHeight(float units) { height = Length::Units(units); }
  // How far the box is from where its anchor alone would put it.
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);

  Extent size;
  // These win over `size`.
  std::optional<Length> width, height;
  Vec2 minSize, maxSize;  // 0 sets no limit.
  // The point of the parent that the box keeps to. A box that has one takes no part in a row, column or grid, nor in
  // its parent's size. Without one, and outside those, it is centred.
  std::optional<Anchor> anchor;
  // The box's own point that lies there, and that it turns and scales about. By default the same as the anchor.
  std::optional<Anchor> pivot;
  Edges margin, padding;
  // Its share of the room that is left in a row or column.
  float grow = 0;
  // A scale that layout makes room for, unlike the node's own.
  float zoom = 1;

  // These apply to the box and everything in it.
  float opacity = 1;
  bool grey = false;
  bool clip = false;
  bool ignoresInput = false;
  // Swallows the taps that nothing inside it takes.
  bool blocks = false;

  GW_FIELDS(size, width, height, minSize, maxSize, anchor, pivot, offset_, margin, padding, grow, zoom, opacity, grey,
            clip, ignoresInput, blocks, placedAt_)

  // For widgets and layouts: the results of the last layout.
  const Rect& LaidRect() const { return rect_; }
  Rect InnerRect() const { return {rect_.min + padding.low, rect_.max - padding.high}; }
  Rect LaidWorldRect() const;
  bool IsPlaced() const { return isPlaced_; }
  // Whether the node is a model or an effect, and whether the nodes below it have boxes.
  bool IsModel() const { return isModel_; }
  bool HoldsWidgets() const { return holdsWidgets_; }
  bool CanNarrow() const { return canNarrow_; }
  std::span<Widget* const> Widgets() const { return widgets_; }
  Length Side(Axis axis) const;
  // The room that it asks for, and the room that it takes of `room`; both with its margins.
  float Wanted(Axis axis) const { return wanted_[axis] * zoom + margin.Sum(axis); }
  float Taken(Axis axis, float room) const;
  // Gives it a stretch of its parent's rectangle.
  void Place(Axis axis, Span span);

 private:
  friend class Widget;

  void Awake() override;
  void Gather(const Node& target);
  void Measure(Axis axis);
  float MeasureContent(Axis axis);
  void Arrange(Axis axis);
  void PlaceFreely(Axis axis, Span room);
  void Resize(Axis axis, float length);
  void Finish();
  float Limited(Axis axis, float length) const;
  Vec2 Pivot() const { return pivot.value_or(anchor.value_or(Anchor{})).point; }

  Vec2 offset_;
  // Where layout last put the node: if it is elsewhere now, code has moved it.
  Vec2 placedAt_;
  Vec2 restsAt_, wanted_;
  Rect rect_;
  bool isInFlow_ = false, isPlaced_ = false, isModel_ = false, holdsWidgets_ = true, canNarrow_ = false;
  Layout* layout_ = nullptr;
  std::vector<Widget*> widgets_;
  // During a layout: the shown children, and those of them without an anchor.
  std::vector<Box*> items_, flow_;
};

}  // namespace gw
