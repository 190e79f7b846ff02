/*
 * Sets a text in its box and draws it. Layouts are kept in three settings, for the unwrapped size,
 * the wrapped height and the drawn text, so that measuring does not throw away what drawing has
 * set.
 */
#include "engine/widgets/Text.h"

#include "engine/render/Painter.h"
#include "engine/scene/Registry.h"

namespace gw {
namespace {

// Of its font size: how far a text may shrink to fit.
constexpr float kSmallest = 0.55f;

Color Greyed(Color color) {
  const float light = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  return {light, light, light, color.a};
}

}  // namespace

GW_COMPONENT(Text, .needs = "Box")

const TextLayout& Text::Setting::Of(const std::string& newText, const TextFormat& newFormat, Vec2 newBox) {
  // The format starts empty, so the first call always sets the text.
  if (format != newFormat || box != newBox || text != newText) {
    *this = {newText, newFormat, newBox, TextLayout(newText, newFormat, newBox)};
  }
  return layout;
}

void Text::SetText(float number) { text_ = FormatFloat(number); }

TextFormat Text::Format() const {
  return {.size = fontSize, .bold = bold, .align = align.point, .wrap = wrap, .rich = rich, .lineHeight = lineHeight};
}

std::optional<float> Text::ContentSize(Axis axis) {
  if (axis == kAxisX || !wrap) return natural_.Of(text_, Format(), {0, 0}).Size()[axis];
  // The height follows from the inner width, so a new width sets the text anew.
  return wrapped_.Of(text_, Format(), {GetBox().InnerRect().Size().x, 0}).Size().y;
}

const TextLayout& Text::Typeset() {
  TextFormat format = Format();
  // Only the drawn text may shrink, from a size of 30 down to 16.5; ContentSize measures at the
  // full size.
  format.minSize = fontSize * kSmallest;
  return shown_.Of(text_, format, glm::max(GetBox().InnerRect().Size(), Vec2(0)));
}

void Text::Draw(Painter& painter, const Look& look) {
  const Rect rect = GetBox().InnerRect();
  if (text_.empty() || !painter.IsVisible({rect.min - fontSize, rect.max + fontSize})) return;
  painter.DrawText(Typeset(), rect.min,
                   {color * look.tint, look.grey ? Greyed(outlineColor) : outlineColor, outline, look.grey});
}

}  // namespace gw
