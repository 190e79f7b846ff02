#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace gw {

// Layout treats one axis after the other, so that a height can depend on a width.
enum Axis { kAxisX, kAxisY };

// One side of a box: "240", "auto" (as large as the content), "fill" or "50%" (of the room that the parent offers).
struct Length {
  enum class Kind { Auto, Units, Share };

  static constexpr Length Units(float units) { return {Kind::Units, units}; }
  static constexpr Length Fill() { return {Kind::Share, 1}; }

  Kind kind = Kind::Auto;
  float value = 0;
};

// "width height", or one length for both.
struct Extent {
  Length sides[2];
};

// Space around a rectangle: "all", "vertical horizontal" or "top right bottom left".
struct Edges {
  float Sum(Axis axis) const { return low[axis] + high[axis]; }

  Vec2 low;   // left, bottom
  Vec2 high;  // right, top
};

// A point of a rectangle: "center", "top", "bottom-left" and so on, or "x y" with "0 0" at the bottom left.
struct Anchor {
  Vec2 point{0.5f};
};

// A stretch of one axis.
struct Span {
  float End() const { return start + length; }

  float start = 0, length = 0;
};

void ParseValue(std::string_view text, Length& value);
void ParseValue(std::string_view text, Extent& value);
void ParseValue(std::string_view text, Edges& value);
void ParseValue(std::string_view text, Anchor& value);

}  // namespace gw
