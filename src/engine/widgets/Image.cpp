/*
 * Draws a sprite or a plain rectangle into its laid-out box, over an optional track, and tells the
 * layout what size the picture wants.
 */
#include "engine/widgets/Image.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Registry.h"

namespace gw {

GW_COMPONENT(Image, .needs = "Box", .isImplied = true)

float Image::Fill() const { return Clamp01(fill_); }

void Image::SetNativeSize() {
  if (sprite_) GetBox().SetSize(sprite_.Size());
}

// A picture that was given one side keeps its shape.
std::optional<float> Image::ContentSize(Axis axis) {
  if (!sprite_) return std::nullopt;
  const Vec2 native = sprite_.Size();
  const Axis other = axis == kAxisX ? kAxisY : kAxisX;
  const Length given = GetBox().Side(other);
  const SliceBorders slice = sprite_.Slice();
  const bool isFrame = slice.left + slice.bottom > 0;
  // A 200 by 100 sprite whose box is given a height of 50 wants a width of 200 * 50 / 100 = 100.
  return given.kind == Length::Kind::Units && !isFrame ? native[axis] * given.value / native[other] : native[axis];
}

void Image::Draw(Painter& painter, const Look& look) {
  Rect rect = GetBox().LaidRect();
  painter.DrawSprite(track, rect, {.tint = look.tint, .grey = look.grey});
  if (solid) {
    const Axis axis = fillFrom == FillFrom::Bottom || fillFrom == FillFrom::Top ? kAxisY : kAxisX;
    // At a fill of 0.25, a width of 200 leaves 150 empty, taken off the right end when filling
    // from the left.
    const float empty = rect.Size()[axis] * (1 - Fill());
    fillFrom == FillFrom::Right || fillFrom == FillFrom::Top ? rect.min[axis] += empty : rect.max[axis] -= empty;
    return painter.FillRect(rect, color * look.tint);
  }
  if (!sprite_) return;
  const Painter::Scope scope(painter);
  if (mode == Mode::Cover) {
    painter.Clip(rect);
    // The larger ratio wins, so a 100 by 100 sprite in a 200 by 100 box is drawn 200 by 200 about
    // the centre and clipped. The rectangle then has the sprite's shape, so Stretch does not
    // distort it.
    const Vec2 room = rect.Size() / sprite_.Size();
    const Vec2 half = sprite_.Size() * std::max(room.x, room.y) / 2.0f;
    rect = {rect.Center() - half, rect.Center() + half};
  }
  painter.DrawSprite(sprite_, rect,
                     {.tint = color * look.tint,
                      .mode = mode == Mode::Fit    ? SpriteMode::Fit
                              : mode == Mode::Tile ? SpriteMode::Tile
                                                   : SpriteMode::Stretch,
                      .grey = grey_ || look.grey,
                      .additive = additive,
                      .fill = Fill(),
                      .fillFrom = fillFrom});
}

}  // namespace gw
