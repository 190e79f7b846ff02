/*
 * Draws and searches the trees of boxes under each canvas and starts their layout once a frame.
 * Canvases keeps the list that Canvas::Awake adds to; Sorted picks the shown ones and orders them
 * from the bottom up. Draw walks that order and HitTest walks it backwards, each going down
 * through the boxes with the same maps, so what is drawn on top is also hit first.
 */
#include "engine/widgets/Canvas.h"

#include <ranges>

#include "engine/render/Painter.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Input.h"

namespace gw {
namespace {

// Canvas units to a world unit, for an effect that is in no ModelView.
constexpr float kModelUnit = 100;

Affine LocalMap(const Node& node) {
  // Keeps the x and y parts of the turned axes, which flattens the node onto the canvas. A quarter
  // turn about y leaves no width and a determinant of 0, which callers check before they draw or
  // invert.
  const glm::mat3 turn = glm::mat3_cast(node.LocalRotation());
  const Vec3 scale = node.LocalScale();
  return {Vec2(turn[0]) * scale.x, Vec2(turn[1]) * scale.y, Vec2(node.LocalPosition())};
}

Affine ParentMap(const Node& node) {
  const Mat4& world = node.Parent()->WorldMatrix();
  return {Vec2(world[0]), Vec2(world[1]), Vec2(world[3])};
}

// The box of a child that is drawn and hit as part of its parent's canvas.
Box* ShownBox(const Node& child) {
  Box* box = child.ActiveSelf() && !child.IsDoomed() ? Box::Find(child) : nullptr;
  if (!box || !box->IsPlaced()) return nullptr;
  // A box with a canvas of its own is left out here because Canvases draws and searches it
  // separately, in its own order.
  return std::ranges::any_of(box->Widgets(), [](Widget* widget) { return dynamic_cast<Canvas*>(widget); }) ? nullptr
                                                                                                           : box;
}

void DrawBox(Painter& painter, Box& box, Look look) {
  const Painter::Scope scope(painter);
  painter.transform = painter.transform * LocalMap(box.GetNode());
  painter.opacity *= box.opacity;
  // Returning here skips everything below as well, since opacity and transform multiply down the
  // tree: 0.5 inside 0.5 draws at 0.25.
  if (painter.opacity <= 0 || painter.transform.Determinant() == 0) return;
  if (box.IsModel()) return DrawFlat(painter, box.GetNode(), kModelUnit);
  // `look` is a copy, so the grey reaches this box and those below it but not its siblings.
  look.grey |= box.grey;
  auto widgets = box.Widgets() | std::views::filter(&Widget::IsEnabled);
  for (Widget* widget : widgets) widget->Restyle(painter, look);
  // The clip comes before the first Draw, so it holds for the box's own widgets as well as its
  // children.
  if (box.clip) painter.Clip(box.LaidRect());
  for (Widget* widget : widgets) widget->Draw(painter, look);
  for (const auto& child : box.GetNode().RawChildren()) {
    if (Box* item = box.HoldsWidgets() ? ShownBox(*child) : nullptr) DrawBox(painter, *item, look);
  }
  for (Widget* widget : widgets) widget->DrawOver(painter, look);
}

// `point` is in the parent's space.
Box* HitBox(Box& box, Vec2 point) {
  const Affine map = LocalMap(box.GetNode());
  if (box.ignoresInput || map.Determinant() == 0) return nullptr;
  point = map.Inverse() * point;
  const bool isInside = box.LaidRect().Contains(point);
  // Without a clip the search goes on, because children may reach outside their parent's
  // rectangle.
  if (box.clip && !isInside) return nullptr;
  // Last child first, the reverse of drawing. The box itself is considered only after its
  // children, which lie over it.
  for (const auto& child : box.GetNode().RawChildren() | std::views::reverse) {
    Box* item = box.HoldsWidgets() ? ShownBox(*child) : nullptr;
    if (Box* hit = item ? HitBox(*item, point) : nullptr) return hit;
  }
  return isInside && (box.blocks || std::ranges::any_of(box.Widgets(), &Widget::TakesPointer)) ? &box : nullptr;
}

// The indexes that lead from the top of the scene to the node.
std::vector<std::ptrdiff_t> HierarchyPlace(const Node& node) {
  if (!node.Parent()) return {};
  std::vector<std::ptrdiff_t> place = HierarchyPlace(*node.Parent());
  const auto& siblings = node.Parent()->RawChildren();
  // Places compare index by index: {0, 2} comes before {0, 2, 1}, and that before {0, 3}. A parent
  // is thus drawn under its descendants, and those under its next sibling.
  place.push_back(std::ranges::find(siblings, &node, &std::unique_ptr<Node>::get) - siblings.begin());
  return place;
}

// Canvases are drawn in this order, from the bottom up.
std::pair<int, std::vector<std::ptrdiff_t>> DrawingKey(const Canvas& canvas) {
  return {canvas.order, HierarchyPlace(canvas.GetNode())};
}

bool IsInDoomedTree(const Node& node) { return node.IsDoomed() || (node.Parent() && IsInDoomedTree(*node.Parent())); }

float OpacityAbove(const Node& node) {
  // A canvas inside another is not reached through DrawBox from above, so the opacity of its
  // ancestors is gathered here, up to the first one without a box.
  const Box* above = Box::Find(*node.Parent());
  return above ? above->opacity * OpacityAbove(above->GetNode()) : 1;
}

}  // namespace

GW_COMPONENT(Canvas, .needs = "Box")

float Canvas::Scale() {
  // The tighter side decides: a window of 1920 x 1200 has scale 1 and measures 1920 x 1200 units.
  // Counting at least one pixel a side keeps the scale above 0, as Size and FromScreen divide by
  // it.
  const Vec2 room = glm::max(ScreenSize(), Vec2(1)) / kReferenceSize;
  return std::min(room.x, room.y);
}

Vec2 Canvas::Size() { return ScreenSize() / Scale(); }
Vec2 Canvas::FromScreen(Vec2 pixels) { return (pixels - ScreenSize() / 2.0f) / Scale(); }
Vec2 Canvas::ToScreen(Vec2 position) { return position * Scale() + ScreenSize() / 2.0f; }

void Canvas::Awake() {
  Widget::Awake();
  Box& box = GetBox();
  for (Length& side : box.size.sides) {
    // A side that is still Auto would shrink to its content; a canvas without an anchor fills its
    // room instead.
    if (side.kind == Length::Kind::Auto && !box.anchor) side = Length::Fill();
  }
  Canvases::Instance().canvases_.emplace_back(this);
  Input::Instance();
}

Canvases::Canvases() {
  Engine::On(Phase::Layout).Add(this, [this] {
    // Listeners of `afterLayout` run second, so they see this frame's rectangles.
    LayOut();
    afterLayout();
  });
  RenderSystem::Instance().onDrawOverlay.Add(this, &Canvases::Draw);
}

void Canvases::LayOut() {
  // Canvases that are gone leave null references, which must be dropped before the loop follows
  // each one.
  std::erase(canvases_, nullptr);
  for (const Ref<Canvas>& canvas : canvases_) {
    // LayOutNow starts from the outermost canvas anyway, so calling it for inner ones would repeat
    // the work.
    const bool isOutermost = !canvas->GetNode().Parent()->GetComponentInParent<Canvas>();
    if (isOutermost && canvas->IsActiveAndEnabled()) canvas->GetBox().LayOutNow();
  }
}

std::vector<Canvas*> Canvases::Sorted() {
  std::vector<Canvas*> shown;
  for (const Ref<Canvas>& canvas : canvases_) {
    if (canvas && canvas->IsActiveAndEnabled() && !IsInDoomedTree(canvas->GetNode())) shown.push_back(canvas.Get());
  }
  std::ranges::sort(shown, {}, [](const Canvas* canvas) { return DrawingKey(*canvas); });
  return shown;
}

bool Canvases::IsDrawnAbove(const Node& upper, const Node& lower) const {
  const Ref<Canvas> upperCanvas = upper.GetComponentInParent<Canvas>();
  const Ref<Canvas> lowerCanvas = lower.GetComponentInParent<Canvas>();
  if (!upperCanvas || !lowerCanvas) return false;
  if (upperCanvas != lowerCanvas) return DrawingKey(*upperCanvas) > DrawingKey(*lowerCanvas);
  return HierarchyPlace(upper) > HierarchyPlace(lower);
}

void Canvases::Draw(Painter& painter) {
  for (Canvas* canvas : Sorted()) {
    const Painter::Scope scope(painter);
    // Read from right to left: the parent's space goes to canvas units, then to pixels about the
    // middle of the window. The canvas's own position and scale are added by DrawBox.
    painter.transform = Affine::From(ScreenSize() / 2.0f, Vec2(Canvas::Scale())) * ParentMap(canvas->GetNode());
    painter.opacity = OpacityAbove(canvas->GetNode());
    DrawBox(painter, canvas->GetBox(), {});
  }
}

Ref<Box> Canvases::HitTest(Vec2 position) {
  const std::vector<Canvas*> canvases = Sorted();
  for (Canvas* canvas : canvases | std::views::reverse) {
    const Affine map = ParentMap(canvas->GetNode());
    // The inverse of the parent's map brings the point into the space HitBox expects. A flattened
    // parent has no inverse, and its canvas is passed over.
    if (Box* hit = map.Determinant() != 0 ? HitBox(canvas->GetBox(), map.Inverse() * position) : nullptr) return hit;
  }
  return {};
}

}  // namespace gw
