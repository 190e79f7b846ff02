#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace gw {

// What decides where the characters go. Lengths are in the units of the box.
struct TextFormat {
  float size = 32;
  bool bold = false;
  // Where the text sits in its box: x from 0 (left) to 1 (right), y from 0 (bottom) to 1 (top).
  Vec2 align{0.5f, 0.5f};
  // Breaks lines at the width of the box.
  bool wrap = false;
  // Above 0: the text shrinks, down to this size, until it fits the box.
  float minSize = 0;
  // Reads <color=#RRGGBB>, <color=#RRGGBBAA> and <b>. A broken tag is shown as it stands.
  bool rich = true;
  // The height of a line, in sizes.
  float lineHeight = 1.25f;

  bool operator==(const TextFormat&) const = default;
};

// A text set in a box. Needs no window. Keep it while text, format and box stay the same.
class TextLayout {
 public:
  struct Glyph {
    std::string character;  // UTF-8; an emoji may be several code points
    Vec2 centre;            // from the bottom left corner of the box
    std::optional<Color> color;
    bool bold = false;
    bool emoji = false;
  };

  TextLayout() = default;
  // A side of the box that is 0 sets no limit; the text is then aligned about that edge.
  TextLayout(std::string_view text, const TextFormat& format, Vec2 box = {0, 0});

  // The width of the longest line and the height of all lines.
  Vec2 Size() const { return size; }
  // The size after shrinking.
  float FontSize() const { return fontSize; }
  int LineCount() const { return lineCount; }
  // The middle of a caret behind the last character.
  Vec2 End() const { return end; }
  // Without white space.
  const std::vector<Glyph>& Glyphs() const { return glyphs; }

 private:
  std::vector<Glyph> glyphs;
  Vec2 size{0, 0};
  Vec2 end{0, 0};
  float fontSize = 0;
  int lineCount = 0;
};

// What a reader sees of a rich text.
std::string StripTags(std::string_view text);

}  // namespace gw
