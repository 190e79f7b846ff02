/*
 * Computes the rectangles of a tree of boxes and moves their nodes to match. Each query lays out
 * the whole tree from its root: Gather collects the boxes that take part, then for each axis
 * Measure works from the leaves up and Arrange from the root down, and Finish writes the
 * positions. The passes share `items_`, `flow_`, `wanted_` and `rect_`, so they have to run in
 * that order.
 */
#include "engine/widgets/Box.h"

#include "engine/render/Drawable.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Layout.h"

namespace gw {
namespace {

constexpr Axis kAxes[] = {kAxisX, kAxisY};

bool LeadsTo(const Node& node, const Node& target) {
  for (const Node* above = &target; above; above = above->Parent().Get()) {
    if (above == &node) return true;
  }
  return false;
}

// The outermost canvas; for a tree that is in none, its outermost box.
Node& LayoutRoot(Node& node) {
  // The walk goes on to the top instead of stopping at the first canvas, since a canvas inside
  // another is laid out as part of the outer one.
  Node* box = &node;
  Node* canvas = nullptr;
  for (Node* above = &node; above; above = above->Parent().Get()) {
    if (Box::Find(*above)) box = above;
    if (above->GetComponent<Canvas>()) canvas = above;
  }
  return canvas ? *canvas : *box;
}

}  // namespace

GW_COMPONENT(Box, .isImplied = true)

Box* Box::Find(const Node& node) {
  for (const auto& component : node.RawComponents()) {
    if (Box* box = dynamic_cast<Box*>(component.get())) return box;
  }
  return nullptr;
}

Box& Box::Of(Node& node) {
  Box* box = Find(node);
  return box ? *box : *node.AddComponent<Box>();
}

void Box::Awake() {
  isModel_ = IsDrawable(GetNode());
  if (zoom != 1) GetNode().SetLocalScale(Vec3(zoom));
}

Vec2 Box::Size() { return LocalRect().Size(); }

Rect Box::LocalRect() {
  LayOutNow();
  return rect_;
}

Rect Box::WorldRect() {
  LayOutNow();
  return LaidWorldRect();
}

Vec3 Box::WorldPosition() {
  LayOutNow();
  return GetNode().Position();
}

Rect Box::LaidWorldRect() const {
  // Starts inside out, so that the first corner sets both ends. All four corners are needed
  // because a turned box can have its extremes at any of them.
  Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vec2& corner : {rect_.min, rect_.max, {rect_.min.x, rect_.max.y}, {rect_.max.x, rect_.min.y}}) {
    const Vec2 point(GetNode().WorldMatrix() * glm::vec4(corner, 0, 1));
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds;
}

void Box::SetSize(Vec2 units) {
  SetWidth(units.x);
  SetHeight(units.y);
}

Vec2 Box::Offset() const {
  Vec2 offset = offset_;
  const Vec3 position = GetNode().LocalPosition();
  for (const Axis axis : kAxes) {
    // A position that differs from `placedAt_` was set by other code and becomes the new offset.
    // With a rest at 100 and an offset of 10, layout puts the node at 110; if a tween then moves
    // it to 150, the offset is 50. In a flow the move is ignored and the stored offset counts.
    if (!isInFlow_ && position[axis] != placedAt_[axis]) offset[axis] = position[axis] - restsAt_[axis];
  }
  return offset;
}

void Box::SetOffset(Vec2 offset) {
  offset_ = offset;
  placedAt_ = restsAt_ + offset;
  GetNode().SetLocalPosition({placedAt_, GetNode().LocalPosition().z});
}

Length Box::Side(Axis axis) const {
  const Length side = (axis == kAxisX ? width : height).value_or(size.sides[axis]);
  // A node that only groups others stands for its parent.
  const bool isGroup = widgets_.empty() && !anchor && !isInFlow_;
  return side.kind == Length::Kind::Auto && isGroup ? Length::Fill() : side;
}

float Box::Limited(Axis axis, float length) const {
  // The minimum is applied last and so wins: a length of 100 with a maximum of 30 and a minimum of
  // 50 gives 50.
  return std::max(maxSize[axis] > 0 ? std::min(length, maxSize[axis]) : length, minSize[axis]);
}

float Box::Taken(Axis axis, float room) const {
  const Length side = Side(axis);
  if (side.kind == Length::Kind::Share) return room * side.value;
  // Only widths give way to the room; a height keeps what it wants even where that overflows.
  return axis == kAxisX && canNarrow_ && room > 0 ? std::min(Wanted(axis), room) : Wanted(axis);
}

// Sizes are measured from the leaves up and handed out from the top down: first all widths, then all heights.
void Box::LayOutNow() {
  Box& root = Of(LayoutRoot(GetNode()));
  const bool isCanvas = static_cast<bool>(root.GetComponent<Canvas>());
  root.Gather(GetNode());
  // Widths are final for the whole tree before any height is measured, so the height of content
  // may depend on its width.
  for (const Axis axis : kAxes) {
    root.Measure(axis);
    root.Resize(axis, isCanvas ? Canvas::Size()[axis] : root.wanted_[axis]);
    root.Arrange(axis);
  }
  if (isCanvas) root.GetNode().SetPosition(Vec3(0));
  root.isPlaced_ = true;
  // The root skips its own Finish, which would move it to its rest position plus offset.
  for (Box* item : root.items_) item->Finish();
}

void Box::Gather(const Node& target) {
  // Cleared before the early return, so that a box which no longer holds widgets keeps no pointers
  // from an earlier layout.
  items_.clear();
  flow_.clear();
  holdsWidgets_ = !isModel_ && std::ranges::none_of(widgets_, &Widget::KeepsChildren);
  if (!holdsWidgets_) return;
  for (const auto& child : GetNode().RawChildren()) {
    // Hidden children take no room, except those on the way to the target, which need a rectangle
    // because the caller asked for one.
    if (child->IsDoomed() || (!child->ActiveSelf() && !LeadsTo(*child, target))) continue;
    Box& item = *items_.emplace_back(&Of(*child));
    if (!item.anchor) flow_.push_back(&item);
    item.isInFlow_ = layout_ && !item.anchor;
    item.Gather(target);
  }
}

void Box::Measure(Axis axis) {
  // Children come first, as the content is measured from what they want.
  for (Box* item : items_) item->Measure(axis);
  const Length side = Side(axis);
  wanted_[axis] = Limited(axis, side.kind == Length::Kind::Units ? side.value : MeasureContent(axis));
  if (axis == kAxisY) return;
  canNarrow_ = side.kind != Length::Kind::Units && !anchor &&
               (std::ranges::any_of(widgets_, &Widget::CanNarrow) || std::ranges::any_of(flow_, &Box::CanNarrow));
}

float Box::MeasureContent(Axis axis) {
  if (layout_) return layout_->Measure(axis, flow_) + padding.Sum(axis);
  float content = 0;
  for (const Box* item : flow_) content = std::max(content, item->Wanted(axis));
  for (Widget* widget : widgets_) {
    // A sprite behind other boxes takes their size, whereas a text keeps its own.
    if (flow_.empty() || widget->CanNarrow()) content = std::max(content, widget->ContentSize(axis).value_or(0));
  }
  return content + padding.Sum(axis);
}

void Box::Arrange(Axis axis) {
  const Rect inner = InnerRect();
  const Span room{inner.min[axis], inner.Size()[axis]};
  if (layout_) layout_->Arrange(axis, flow_, room);
  for (Box* item : items_) {
    // An anchored box is placed in the full rectangle, past the padding; the others get the room
    // inside it.
    if (!item->isInFlow_) item->PlaceFreely(axis, item->anchor ? Span{rect_.min[axis], rect_.Size()[axis]} : room);
    item->Arrange(axis);
  }
}

void Box::PlaceFreely(Axis axis, Span room) {
  const float taken = Taken(axis, room.length);
  const float along = anchor.value_or(Anchor{}).point[axis];
  const bool hangsByPivot = anchor && Side(axis).kind != Length::Kind::Share;
  // In a room of 200 from 0, a box of 50 anchored at 1 starts at 150 with the default pivot, and
  // at 200 with a pivot of 0, wholly outside. A share ignores the pivot here: half of that room at
  // anchor 1 runs from 100 to 200.
  Place(axis, {room.start + room.length * along - taken * (hangsByPivot ? Pivot()[axis] : along), taken});
}

void Box::Place(Axis axis, Span span) {
  const float room = span.length - margin.Sum(axis);
  // The rectangle is in units before zoom: a span of 120 with margins of 10 leaves 100, which at
  // zoom 2 is a length of 50. With a pivot of 0.5 the node rests 60 from the start of the span. A
  // size limit shrinks the box about that point without moving it.
  const float length = Limited(axis, room / zoom);
  Resize(axis, length);
  restsAt_[axis] = span.start + margin.low[axis] + room * Pivot()[axis];
}

void Box::Resize(Axis axis, float length) {
  // The pivot is the origin of the rectangle: a length of 100 with a pivot of 0.25 runs from -25
  // to 75.
  rect_.min[axis] = -length * Pivot()[axis];
  rect_.max[axis] = rect_.min[axis] + length;
}

void Box::Finish() {
  // Takes over a move made by other code before SetOffset overwrites `placedAt_`, the value by
  // which such a move is noticed.
  SetOffset(Offset());
  isPlaced_ = true;
  for (Box* item : items_) item->Finish();
}

}  // namespace gw
