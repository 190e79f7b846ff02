#include "engine/render/ChangeRects.h"

#include <SDL.h>

namespace gw {
namespace {

SDL_Rect Union(const SDL_Rect& one, const SDL_Rect& other) {
  SDL_Rect both;
  SDL_UnionRect(&one, &other, &both);
  return both;
}

// The part of a draw's bounds within `inside` less the margin, where a clip cuts it as it did without the
// rectangles; turned inside out for a sliver at its edge, which still lies within a rectangle that reaches that edge.
PixelBounds Reach(const HeldDraw& draw, const SDL_Rect& inside) {
  return {glm::max(draw.bounds.min, Vec2(inside.x, inside.y) + kMargin),
          glm::min(draw.bounds.max, Vec2(inside.x + inside.w, inside.y + inside.h) - kMargin)};
}

}  // namespace

bool ChangeRects::IsSameChange(std::vector<bool>& now) const {
  bool isSame = !changed.empty() && changed.size() == now.size();
  for (size_t index = 0; isSame && index < now.size(); ++index) isSame = changed[index] || !now[index];
  if (isSame) now = changed;
  return isSame;
}

bool ChangeRects::Fit(const std::vector<HeldDraw>& draws, const std::vector<bool>& now, const SDL_Rect& inside) const {
  const auto fits = [&](size_t index) {
    const auto [min, max] = Reach(draws[index], inside);
    return !Meets(draws[index].bounds.min, draws[index].bounds.max, inside) ||
           std::ranges::any_of(rects,
                               [&](const Rect& rect) { return index >= rect.first && IsWithin(min, max, rect.rect); });
  };
  for (size_t index = 0; index < draws.size(); ++index) {
    if (now[index] && !fits(index)) return false;
  }
  return true;
}

bool ChangeRects::Enclose(const std::vector<HeldDraw>& draws, const std::vector<bool>& now, const SDL_Rect& inside,
                          glm::ivec2 size, bool fromThese, std::vector<Rect>& grown) const {
  if (fromThese) {
    for (const Rect& rect : rects) grown.push_back({rect.rect, rect.first});
  }
  // Room for a change to grow and shrink without leaving its rectangle, as pulsing ripples do.
  const auto around = [&](const PixelBounds& bounds, float room) {
    const Vec2 min = glm::floor(bounds.min - room), max = glm::ceil(bounds.max + room);
    const SDL_Rect rect{static_cast<int>(min.x), static_cast<int>(min.y), static_cast<int>(max.x - min.x),
                        static_cast<int>(max.y - min.y)};
    SDL_Rect clipped;
    return SDL_IntersectRect(&rect, &inside, &clipped) ? clipped : SDL_Rect{inside.x, inside.y, 0, 0};
  };
  for (size_t index = 0; index < draws.size(); ++index) {
    if (now[index] && Meets(draws[index].bounds.min, draws[index].bounds.max, inside)) {
      const Vec2 extent = draws[index].bounds.max - draws[index].bounds.min;
      grown.push_back({around(draws[index].bounds, kMargin + 2 + std::max(extent.x, extent.y) / 4), index});
    }
  }
  // Rectangles that meet are made one, and one that cuts a copy that a clip must not cut takes it in whole, until
  // neither is left.
  for (bool isDone = false; !isDone;) {
    isDone = true;
    for (size_t one = 0; one < grown.size(); ++one) {
      for (size_t other = one + 1; other < grown.size();) {
        if (SDL_HasIntersection(&grown[one].rect, &grown[other].rect)) {
          grown[one] = {Union(grown[one].rect, grown[other].rect), std::min(grown[one].first, grown[other].first)};
          grown.erase(grown.begin() + static_cast<ptrdiff_t>(other));
          isDone = false;
        } else {
          ++other;
        }
      }
    }
    for (Rect& rect : grown) {
      for (size_t index = rect.first + 1; index < draws.size(); ++index) {
        const auto [min, max] = Reach(draws[index], inside);
        if (draws[index].cutsCleanly || !Meets(min, max, rect.rect) || IsWithin(min, max, rect.rect)) continue;
        const SDL_Rect wider = Union(rect.rect, around(draws[index].bounds, kMargin));
        isDone = isDone && SDL_RectEquals(&wider, &rect.rect);
        rect.rect = wider;
      }
    }
  }
  int64_t area = 0;
  for (const Rect& rect : grown) area += int64_t{rect.rect.w} * rect.rect.h;
  return area * 3 < int64_t{size.x} * size.y;
}

void ChangeRects::Take(std::vector<bool> now, std::vector<Rect> drawn) {
  changed = std::move(now);
  rects = std::move(drawn);
}

void ChangeRects::Forget() {
  for (const Rect& rect : rects) SDL_DestroyTexture(rect.under);
  rects.clear();
  changed.clear();
}

}  // namespace gw
