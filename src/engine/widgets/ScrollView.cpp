/*
 * Scrolls a content box by setting its offset. Drag, wheel and fling go through ScrollBy, which
 * clamps at once; SetPosition takes a wish as it is, and Settle clamps it after the layout and
 * tells the listeners. While the view is held, Update turns the drags into a speed, which runs
 * down after the release.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Canvas.h"

namespace gw {
namespace {

constexpr float kWheelStep = 120;
// The share of a fling's speed that is left after a second, and the speed at which it ends.
constexpr float kGlide = 0.03f, kRestSpeed = 20;
constexpr float kBarWidth = 6, kShortestBar = 40;

}  // namespace

GW_COMPONENT(ScrollView, .needs = "Box")

void ScrollView::Awake() {
  Widget::Awake();
  Canvases::Instance().afterLayout.Add(this, &ScrollView::Settle);
}

Vec2 ScrollView::ViewSize() const { return Box::Of(*Content()->Parent()).LaidRect().Size(); }

// An axis that is switched off has range 0, so Clamped holds it at 0. A content 1000 high in a
// view of 300 gives 700.
Vec2 ScrollView::Range() const {
  return glm::max(scrollContent_->LaidRect().Size() - ViewSize(), Vec2(0)) * Vec2(horizontal, vertical);
}

Vec2 ScrollView::Clamped(Vec2 position) const { return glm::clamp(position, {-Range().x, 0}, {0, Range().y}); }

Vec2 ScrollView::Progress() const {
  return {Clamp01(Fraction(-Position().x, Range().x)), Clamp01(Fraction(Position().y, Range().y))};
}

void ScrollView::SetPosition(Vec2 position) {
  wished_ = settled_ = position;
  velocity_ = {};
  scrollContent_->SetOffset(position);
}

void ScrollView::ScrollBy(Vec2 step) {
  // The clamped position becomes the wish, so a pull past the end leaves nothing to undo.
  wished_ = settled_ = Clamped(Position() + step);
  scrollContent_->SetOffset(settled_);
}

void ScrollView::Reveal(Node& node) {
  const Rect wanted = Box::Of(node).WorldRect();
  const Rect view = Box::Of(*Content()->Parent()).LaidWorldRect();
  Vec2 step = glm::max(view.min - wanted.min, Vec2(0)) + glm::min(view.max - wanted.max, Vec2(0));
  // Converts a displacement, not a point: the difference drops the node's translation.
  step = ToLocal(step) - ToLocal({0, 0});
  SetPosition(Clamped(Position() + step));
}

void ScrollView::Settle() {
  if (!GetNode().ActiveInHierarchy() || !scrollContent_) return;
  // The content was moved from outside, so its place becomes the new wish and a fling ends.
  if (Position() != settled_) SetPosition(Position());
  // The wish itself stays unclamped: with a wish of 500, an emptied list settles at 0 and a
  // refilled one at 500 again.
  settled_ = Clamped(wished_);
  scrollContent_->SetOffset(settled_);
  if (std::exchange(reported_, settled_) != settled_) listeners_(settled_);
}

void ScrollView::Update() {
  const float seconds = Time::UnscaledDeltaTime();
  if (seconds <= 0) return;
  if (isHeld_) {
    velocity_ = glm::mix(velocity_, std::exchange(dragged_, {}) / seconds, 0.5f);
  } else if (glm::length(velocity_) > kRestSpeed && Position() == settled_) {
    ScrollBy(velocity_ * seconds);
    // The power makes the loss independent of the frame rate: half a second leaves the square root
    // of 0.03, about 17%.
    velocity_ *= std::pow(kGlide, seconds);
  }
}

// A list inside another one leaves the drags across it to that one.
bool ScrollView::TakesDrag(Vec2 direction) const {
  if (std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical) return true;
  return !GetNode().Parent()->GetComponentInParent<ScrollView>() && Range() != Vec2(0);
}

void ScrollView::OnPointerDown(const PointerEvent&) {
  isHeld_ = true;
  velocity_ = dragged_ = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Vec2 step = ToLocal(event.position) - ToLocal(event.position - event.delta);
  dragged_ += step;
  ScrollBy(step);
}

bool ScrollView::OnWheel(float notches) {
  velocity_ = {};
  ScrollBy(Range().y > 0 ? Vec2(0, -notches * kWheelStep) : Vec2(notches * kWheelStep, 0));
  return Range() != Vec2(0);
}

void ScrollView::DrawOver(Painter& painter, const Look&) {
  const Rect rect = GetBox().LaidRect();
  for (const Axis axis : {kAxisX, kAxisY}) {
    if (Range()[axis] < 1) continue;
    const float track = rect.Size()[axis] - 4 * kBarWidth;
    // With 300 of 1200 in view and a box of 300, the track is 276 and the bar 69; at half progress
    // it starts 12 + 207 * 0.5 = 115.5 from the edge.
    const float length = std::max(track * ViewSize()[axis] / (ViewSize()[axis] + Range()[axis]), kShortestBar);
    const float lead = 2 * kBarWidth + (track - length) * Progress()[axis];
    const Vec2 from = axis == kAxisX ? rect.min + Vec2(lead, kBarWidth) : rect.max - Vec2(kBarWidth, lead);
    painter.DrawLine(from, from + (axis == kAxisX ? Vec2(length, 0) : Vec2(0, -length)), kBarWidth, barColor);
  }
}

}  // namespace gw
