#pragma once

#include <fmt/format.h>

#include "engine/render/TextLayout.h"
#include "engine/widgets/Widget.h"

namespace gw {

// Understands line breaks, <color=#RRGGBB> and <b>. A text that does not fit its box shrinks.
class Text final : public Widget {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text) { text_ = text; }
  void SetText(std::integral auto number) { text_ = fmt::to_string(number); }
  // The shortest form: 5.5, 10.
  void SetText(float number);
  void SetColor(Color value) { color = value; }

  // The text as it is set in the box.
  const TextLayout& Typeset();

  std::optional<float> ContentSize(Axis axis) override;
  bool CanNarrow() const override { return true; }
  void Draw(Painter& painter, const Look& look) override;

  float fontSize = 30;
  Color color;
  bool bold = false;
  Anchor align;
  // Breaks lines at the width of the box.
  bool wrap = false;
  // Off for what a player typed.
  bool rich = true;
  float lineHeight = 1.25f;
  float outline = 0;
  Color outlineColor{0, 0, 0, 1};

  GW_FIELDS(text_, fontSize, color, bold, align, wrap, rich, lineHeight, outline, outlineColor)

 private:
  // Sets the text anew only when something has changed.
  struct Setting {
    const TextLayout& Of(const std::string& newText, const TextFormat& newFormat, Vec2 newBox);

    std::string text;
    std::optional<TextFormat> format;
    Vec2 box;
    TextLayout layout;
  };

  TextFormat Format() const;

  std::string text_;
  Setting natural_, wrapped_, shown_;
};

}  // namespace gw
