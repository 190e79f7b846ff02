#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

namespace gw {

struct SpriteOutline {
  float width = 0;  // in the units of the sprite's size
  Color color{0.16f, 0.11f, 0.13f, 1};
};

struct SpriteLayer;

// A sprite with all its parameters filled in.
struct SpriteData {
  std::string name;
  std::string address;
  Vec2 size{0, 0};
  Vec2 pivot{0.5f, 0.5f};
  SliceBorders slice;
  SpriteOutline outline;
  std::vector<SpriteLayer> layers;
};

struct SpriteLayer {
  enum class Kind { Emoji, Svg, Text, Use };

  Kind kind = Kind::Emoji;
  std::string source;  // the emoji, the SVG document or the text
  SpriteData used;
  Vec2 at{0.5f, 0.5f};
  Vec2 scale{1, 1};
  float rotate = 0;
  bool flip = false;
  Color tint{1, 1, 1, 1};
  std::optional<Color> colorize;
  float hue = 0;
  SpriteOutline outline;
};

Bitmap Rasterise(const SpriteData& sprite, glm::ivec2 pixels);

}  // namespace gw
