/*
 * Ties widgets to their box and gives controls their grey and pressed looks. Awake enters a widget
 * in its box's list, and OnDestroy takes it out again.
 */
#include "engine/widgets/Widget.h"

#include "engine/render/Painter.h"
#include "engine/widgets/Layout.h"

namespace gw {
namespace {

constexpr Color kPressedTint{0.82f, 0.82f, 0.82f, 1};

}  // namespace

void Widget::Awake() {
  Box& box = GetBox();
  box.widgets_.push_back(this);
  if (auto* layout = dynamic_cast<Layout*>(this)) box.layout_ = layout;
}

void Widget::OnDestroy() {
  Box& box = GetBox();
  std::erase(box.widgets_, this);
  // Another layout may have taken the place since, and then stays.
  if (box.layout_ == this) box.layout_ = nullptr;
}

Vec2 Widget::ToLocal(Vec2 position) const {
  const Mat4& world = GetNode().WorldMatrix();
  return Affine{Vec2(world[0]), Vec2(world[1]), Vec2(world[3])}.Inverse() * position;
}

void Control::Restyle(Painter& painter, Look& look) const {
  look.grey |= !interactable_;
  if (!isPressed_ || pressedScale == 1) return;
  const Vec2 middle = GetBox().LaidRect().Center();
  // Scales about the middle: at 0.95, a middle of 100 maps to 5 + 95 = 100.
  painter.transform = painter.transform * Affine::From(middle * (1 - pressedScale), Vec2(pressedScale));
  look.tint = look.tint * kPressedTint;
}

}  // namespace gw
