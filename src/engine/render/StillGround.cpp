/*
 * Draws a held back run of draws again with as little work as it can. Between Begin and End, Note
 * gathers the bytes that describe a draw and Hold closes its record, so the bytes must come before
 * their Hold. End compares the records with those of the last frame. Draws that did not change
 * come from one texture, and each rectangle around a change is then drawn anew from what lay under
 * it. When that cannot be done, End replays everything in order.
 */
#include "engine/render/StillGround.h"

#include <SDL.h>

#include <algorithm>

namespace gw {

StillGround::StillGround(SDL_Renderer* renderer, DrawTriangles drawTriangles)
    : renderer(renderer), drawTriangles(std::move(drawTriangles)) {}

// The textures go with the renderer.
StillGround::~StillGround() = default;

void StillGround::Begin(glm::ivec2 surfaceSize, std::optional<std::pair<Vec2, Vec2>> clip) {
  isHolding = true;
  size = surfaceSize;
  stillNow.clear();
  Note(size, clip.has_value());
  if (clip) Note(clip->first, clip->second);
  // The texture and the rectangles were cut by the clip of their frame, though the first draw, whose record holds it,
  // may be one drawn again in every frame.
  if (clip != heldClip) changes.Forget();
  heldClip = clip;
}

// The records of the last finished frame stay, so the next one is compared with the last that
// reached End.
void StillGround::Abandon() {
  isHolding = false;
  held.clear();
}

// Records are compared byte by byte, so a noted pointer counts by its address, not by what it
// points at.
void StillGround::NoteBytes(const void* data, size_t bytes) {
  const auto* first = static_cast<const std::byte*>(data);
  stillNow.insert(stillNow.end(), first, first + bytes);
}

void StillGround::Hold(HeldDraw draw) {
  // The end of this record is where the next begins: with ends at 40 and 100, the second draw owns
  // bytes 40 to 99.
  draw.noted = stillNow.size();
  held.push_back(std::move(draw));
}

void StillGround::HoldTriangles(HeldDraw draw) {
  const std::span<const SDL_Vertex> vertices = draw.kept ? std::span(*draw.kept) : std::span(draw.vertices);
  draw.bounds = {Vec2(INFINITY), Vec2(-INFINITY)};
  // Vertices short of a whole triangle get no part: 7 give parts for 0 to 2 and 3 to 5. DrawHeld
  // counts on part n being the vertices 3n to 3n + 2.
  for (size_t first = 0; first + 2 < vertices.size(); first += 3) {
    PixelBounds& part = draw.parts.emplace_back(Vec2(INFINITY), Vec2(-INFINITY));
    for (const SDL_Vertex& vertex : vertices.subspan(first, 3)) {
      const Vec2 position = Vec2(vertex.position.x, vertex.position.y) + draw.shift;
      part = {glm::min(part.min, position), glm::max(part.max, position)};
    }
    draw.bounds = {glm::min(draw.bounds.min, part.min), glm::max(draw.bounds.max, part.max)};
  }
  Hold(std::move(draw));
}

SDL_Rect StillGround::Inside() const {
  SDL_Rect inside{0, 0, size.x, size.y};
  if (heldClip) {
    const SDL_Rect clip = Snapped(heldClip->first, heldClip->second, size.y);
    SDL_IntersectRect(&inside, &clip, &inside);
  }
  return inside;
}

std::vector<bool> StillGround::Changed(const std::vector<HeldDraw>& draws) {
  const auto noted = [&](size_t index) {
    const size_t begin = index == 0 ? 0 : draws[index - 1].noted;
    return std::span(stillNow).subspan(begin, draws[index].noted - begin);
  };
  const auto notedLast = [&](size_t index) {
    const size_t begin = index == 0 ? 0 : notedBefore[index - 1];
    return std::span(stillBefore).subspan(begin, notedBefore[index] - begin);
  };
  // The first draw's record begins with the size and clip, so a change of those changes it.
  std::vector<bool> changed(draws.size());
  for (size_t index = 0; index < draws.size(); ++index) {
    // Draws are matched by their place in the order, so one put in at the front sets all behind it
    // against another draw's record.
    changed[index] = index >= notedBefore.size() || !std::ranges::equal(noted(index), notedLast(index));
  }
  notedBefore.clear();
  for (const HeldDraw& draw : draws) notedBefore.push_back(draw.noted);
  std::swap(stillNow, stillBefore);
  return changed;
}

bool StillGround::End() {
  // Cleared before anything is drawn, as held draws call back into the surface, which would hold
  // them again instead.
  if (!std::exchange(isHolding, false)) return false;
  const std::vector<HeldDraw> draws = std::exchange(held, {});
  std::vector<bool> changed = Changed(draws);

  // A change that stays within the rectangles of the texture needs nothing new. One that leaves them widens them.
  const SDL_Rect inside = Inside();
  const bool isSame = changes.IsSameChange(changed);
  bool isKept = isSame && changes.Fit(draws, changed, inside);
  if (!isKept) {
    // A clip is not moved, so with one all must hold.
    const bool canKeep =
        std::ranges::any_of(changed, std::logical_not()) &&
        (std::ranges::none_of(draws, &HeldDraw::isClip) || std::ranges::none_of(changed, std::identity()));
    std::vector<ChangeRects::Rect> rects;
    const bool isEnclosed = canKeep && changes.Enclose(draws, changed, inside, size, isSame, rects);
    changes.Forget();
    isKept = isEnclosed && DrawStill(draws, changed, rects);
    if (isKept) changes.Take(std::move(changed), std::move(rects));
  }
  if (!isKept) {
    changes.Forget();
    for (const HeldDraw& draw : draws) DrawHeld(draw, nullptr);
    return false;
  }
  // Beyond the clip it began in, the still ground drew nothing.
  SDL_RenderSetClipRect(renderer, &inside);
  SDL_RenderCopy(renderer, still, nullptr, nullptr);
  for (const ChangeRects::Rect& rect : changes.All()) {
    SDL_RenderSetClipRect(renderer, &rect.rect);
    // The still texture already shows later draws that did not change, so the rectangle goes back
    // to what lay under its first change and takes whatever reaches into it from there on, in
    // order.
    SDL_RenderCopy(renderer, rect.under, nullptr, &rect.rect);
    for (size_t index = rect.first; index < draws.size(); ++index) {
      if (Meets(draws[index].bounds.min, draws[index].bounds.max, rect.rect)) DrawHeld(draws[index], &rect.rect);
    }
  }
  return true;
}

bool StillGround::DrawStill(const std::vector<HeldDraw>& draws, const std::vector<bool>& changed,
                            std::vector<ChangeRects::Rect>& rects) {
  int width = 0, height = 0;
  if (still) SDL_QueryTexture(still, nullptr, nullptr, &width, &height);
  if (glm::ivec2(width, height) != size) {
    SDL_DestroyTexture(still);
    still = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
  }
  if (!still) return false;
  // Run again after each rectangle's texture has been the target, since SDL drops the clip when a
  // texture becomes the target.
  const auto drawOnStill = [&] {
    SDL_SetRenderTarget(renderer, still);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    if (heldClip) {
      const SDL_Rect clip = Snapped(heldClip->first, heldClip->second, size.y);
      SDL_RenderSetClipRect(renderer, &clip);
    }
  };
  drawOnStill();
  // As Surface::BeginFrame leaves the surface.
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  SDL_SetTextureBlendMode(still, SDL_BLENDMODE_NONE);
  // Once sorted, one pass over the draws takes each copy just before its rectangle's first change:
  // with firsts 2 and 5, the second copy holds the unchanged ones of draws 0 to 4.
  std::ranges::sort(rects, {}, &ChangeRects::Rect::first);
  auto next = rects.begin();
  for (size_t index = 0; index < draws.size(); ++index) {
    for (; next != rects.end() && next->first == index; ++next) {
      next->under =
          SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, next->rect.w, next->rect.h);
      // Leaves `next` on this rectangle for good, as later indices no longer match its first, so
      // the test after the loop sees the failure.
      if (!next->under) break;
      SDL_SetTextureBlendMode(next->under, SDL_BLENDMODE_NONE);
      SDL_SetRenderTarget(renderer, next->under);
      SDL_RenderCopy(renderer, still, &next->rect, nullptr);
      drawOnStill();
    }
    if (!changed[index]) DrawHeld(draws[index], nullptr);
  }
  SDL_SetRenderTarget(renderer, nullptr);
  ++drawn;
  if (next == rects.end()) return true;
  for (const ChangeRects::Rect& rect : rects) SDL_DestroyTexture(rect.under);
  return false;
}

void StillGround::DrawHeld(const HeldDraw& draw, const SDL_Rect* within) {
  // Such a draw takes no heed of `within`; the clip that End has set cuts it.
  if (draw.draw) return draw.draw();
  std::span<const SDL_Vertex> vertices = draw.kept ? std::span(*draw.kept) : std::span(draw.vertices);
  if (within) {
    // Only the triangles that reach into it, by their bounds where they are drawn.
    picked.clear();
    for (size_t part = 0; part < draw.parts.size(); ++part) {
      if (Meets(draw.parts[part].min, draw.parts[part].max, *within)) {
        picked.insert(picked.end(), vertices.begin() + 3 * part, vertices.begin() + 3 * part + 3);
      }
    }
    vertices = picked;
  }
  drawTriangles(vertices, draw.shift, draw.texture);
}

}  // namespace gw
