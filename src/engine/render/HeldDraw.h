#pragma once

#include <SDL_rect.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/render/TextureCache.h"

struct SDL_Vertex;

namespace gw {

// Pixels of the surface counted from the top, as SDL counts them.
struct PixelBounds {
  Vec2 min;
  Vec2 max;
};

// A draw held back in the still ground, the end of what it is made of in the ground's record, and the pixels that it
// may touch: within `bounds`, and for triangles, within the bounds of one of them; none for a clip.
struct HeldDraw {
  std::function<void()> draw;  // a fill, a copy or a clip; otherwise triangles:
  std::vector<SDL_Vertex> vertices;
  const std::vector<SDL_Vertex>* kept = nullptr;  // or those kept, moved by `shift`, in SDL's sense
  Vec2 shift{0, 0};
  const Texture* texture = nullptr;
  size_t noted = 0;
  PixelBounds bounds;
  std::vector<PixelBounds> parts;
  bool isClip = false;
  // Whether it draws the same pixels within a clip as without one. SDL maps the texels of a scaled, turned or mirrored
  // copy, and of textured triangles, anew for the part of it that a clip leaves, so a clip must not cut one.
  bool cutsCleanly = true;
};

// Pixels that a draw may touch beyond its bounds, as copies and triangles are snapped to whole pixels.
constexpr float kMargin = 2;

inline bool Meets(const Vec2& min, const Vec2& max, const SDL_Rect& rect) {
  return max.x + kMargin > rect.x && min.x - kMargin < rect.x + rect.w && max.y + kMargin > rect.y &&
         min.y - kMargin < rect.y + rect.h;
}

inline bool IsWithin(const Vec2& min, const Vec2& max, const SDL_Rect& rect) {
  return min.x - kMargin >= rect.x && max.x + kMargin <= rect.x + rect.w && min.y - kMargin >= rect.y &&
         max.y + kMargin <= rect.y + rect.h;
}

// The whole pixels between two corners counted from the bottom, as SDL counts them, from the top.
inline SDL_Rect Snapped(Vec2 min, Vec2 max, int height) {
  const glm::ivec2 from(glm::floor(min + 0.5f));
  const glm::ivec2 to(glm::floor(max + 0.5f));
  return {from.x, height - to.y, std::max(to.x - from.x, 0), std::max(to.y - from.y, 0)};
}

}  // namespace gw
