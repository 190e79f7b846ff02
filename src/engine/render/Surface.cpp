#include "engine/render/Surface.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

namespace gw {
namespace {

SDL_Color ToBytes(Color color) {
  const auto byte = [](float value) { return static_cast<Uint8>(value > 0 ? std::min(value, 1.f) * 255 + 0.5f : 0); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

size_t Bytes(const Surface::Texture& texture) { return sizeof(Bitmap::Pixel) * texture.size.x * texture.size.y; }

size_t RecipeHash(std::span<const float> recipe) {
  return std::hash<std::string_view>{}({reinterpret_cast<const char*>(recipe.data()), recipe.size_bytes()});
}

bool IsSameRecipe(std::span<const float> one, std::span<const float> other) {
  return one.size() == other.size() && std::memcmp(one.data(), other.data(), one.size_bytes()) == 0;
}

// SDL counts rows from the top.
SDL_Rect Snapped(Vec2 min, Vec2 max, int height) {
  const glm::ivec2 from(glm::floor(min + 0.5f));
  const glm::ivec2 to(glm::floor(max + 0.5f));
  return {from.x, height - to.y, std::max(to.x - from.x, 0), std::max(to.y - from.y, 0)};
}

// Never empty, so that a sliver of a texture still has a texel to show.
SDL_Rect Texels(const Surface::Texture& texture, Vec2 from, Vec2 to) {
  const Vec2 size(texture.size);
  const Vec2 min = glm::min(from * size, size - 1.f);
  return Snapped(min, glm::max(to * size, min + 1.f), texture.size.y);
}

void Tint(SDL_Texture* texture, SDL_Color color) {
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
}

// To blend a triangle, SDL paints it on a scratch surface the size of its bounds. An opaque one can do without.
void FillInSoftware(SDL_Renderer* renderer, std::span<const SDL_Vertex> vertices) {
  const auto isOpaque = [](const SDL_Vertex& vertex) { return vertex.color.a == SDL_ALPHA_OPAQUE; };
  for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
    const bool blends = !std::ranges::all_of(vertices.first(3), isOpaque);
    SDL_SetRenderDrawBlendMode(renderer, blends ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), 3, nullptr, 0);
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

}  // namespace

Surface::Surface(glm::ivec2 size, size_t budget) : size(size), budget(budget) {
  memory = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888);
  if (memory) renderer = SDL_CreateSoftwareRenderer(memory);
  if (renderer) return;
  SDL_FreeSurface(memory);
  throw std::runtime_error(fmt::format("Cannot draw a picture of {} x {}: {}", size.x, size.y, SDL_GetError()));
}

Surface::Surface(SDL_Window* window) : renderer(SDL_CreateRenderer(window, -1, 0)) {
  if (!renderer) throw std::runtime_error(fmt::format("Cannot draw in the window: {}", SDL_GetError()));
  SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
}

Surface::~Surface() {
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(memory);
}

size_t Surface::TurnHash::operator()(const Turn& turn) const {
  size_t hash = std::hash<const void*>{}(turn.source);
  const auto mix = [&hash](size_t value) { hash = (hash ^ value) * 0x100000001b3; };
  for (int i = 0; i < 4; ++i) mix(turn.part[i]);
  mix(std::hash<float>{}(turn.extent.x));
  mix(std::hash<float>{}(turn.extent.y));
  mix(std::hash<double>{}(turn.angle));
  mix(turn.flip);
  return hash;
}

size_t Surface::MeshBytes(const Mesh& mesh) {
  return mesh.recipe.size() * sizeof(float) + mesh.vertices.size() * sizeof(SDL_Vertex);
}

void Surface::ForgetTurned(std::list<Turned>::iterator kept) {
  turnedBytes -= sizeof(Bitmap::Pixel) * kept->size.x * kept->size.y;
  SDL_DestroyTexture(kept->handle);
  turnedByTurn.erase(kept->turn);
  turned.erase(kept);
}

void Surface::ForgetTexture(std::list<KeptTexture>::iterator kept) {
  gone.insert(kept->texture.handle);
  keptBytes -= Bytes(kept->texture);
  SDL_DestroyTexture(kept->texture.handle);
  byKey.erase(kept->texture.key);
  textures.erase(kept);
}

void Surface::ForgetTurnsOfGone() {
  if (gone.empty()) return;
  for (auto kept = turned.begin(); kept != turned.end();) {
    const auto next = std::next(kept);
    if (gone.contains(kept->turn.source)) ForgetTurned(kept);
    kept = next;
  }
  gone.clear();
}

void Surface::BeginFrame() {
  // A frame left between BeginStill and EndStill, as by an exception, leaves draws that point at what goes now.
  isHolding = false;
  held.clear();
  std::erase_if(fleeting, [this](const Key& key) {
    const auto found = byKey.find(key);
    if (found != byKey.end() && found->second->frame == frame) return false;
    if (found != byKey.end()) ForgetTexture(found->second);
    return true;
  });
  while (keptBytes > budget) ForgetTexture(std::prev(textures.end()));
  ForgetTurnsOfGone();
  std::swap(valuesNow, valuesBefore);
  valuesNow.clear();
  const glm::ivec2 before = size;
  SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
  // Kept triangles count their rows from the top.
  if (size != before) {
    meshes.clear();
    meshesByRecipe.clear();
    keptMeshBytes = 0;
  }
  // Triangles and turns not drawn in the last frame are seldom drawn again unchanged.
  ++frame;
  while (!turned.empty() && (turnedBytes > budget / kTurnedShare || turned.back().frame + 1 < frame)) {
    ForgetTurned(std::prev(turned.end()));
  }
  std::swap(turnsNow, turnsBefore);
  turnsNow.clear();
  for (; !meshes.empty() && (keptMeshBytes > budget / kMeshShare || meshes.back().frame + 1 < frame);
       meshes.pop_back()) {
    keptMeshBytes -= MeshBytes(meshes.back());
    const auto [first, last] = meshesByRecipe.equal_range(RecipeHash(meshes.back().recipe));
    for (auto entry = first; entry != last; ++entry) {
      if (&*entry->second == &meshes.back()) {
        meshesByRecipe.erase(entry);
        break;
      }
    }
  }
  isClipped = false;
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void Surface::Present() { SDL_RenderPresent(renderer); }

SDL_Surface* Surface::ReadSurface() {
  SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24);
  if (copy) SDL_RenderReadPixels(renderer, nullptr, copy->format->format, copy->pixels, copy->pitch);
  return copy;
}

Bitmap Surface::Read() { return Bitmap::Take(ReadSurface()); }

void Surface::SavePng(const std::filesystem::path& file) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> copy(ReadSurface(), SDL_FreeSurface);
  if (!copy || IMG_SavePNG(copy.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

const Surface::Texture* Surface::Find(const Key& key) {
  const auto found = byKey.find(key);
  if (found == byKey.end()) return nullptr;
  textures.splice(textures.begin(), textures, found->second);
  found->second->frame = frame;
  return &found->second->texture;
}

void Surface::Drop(const Key& key) {
  // One handed out in this frame is wanted, and may still be drawn, by the caller or by the still part.
  const auto found = byKey.find(key);
  if (found == byKey.end() || found->second->frame == frame) return;
  ForgetTexture(found->second);
  ForgetTurnsOfGone();
}

bool Surface::IsSteady(const Key& key, int64_t value) {
  const auto [now, isFirst] = valuesNow.try_emplace(key, value);
  if (!isFirst && now->second != value) now->second = kUnsteady;
  const auto before = valuesBefore.find(key);
  return now->second == value && before != valuesBefore.end() && before->second == value;
}

const Surface::Texture& Surface::Keep(const Key& key, const Bitmap& image, bool isFleeting) {
  if (image.Empty()) return Keep(key, Bitmap({1, 1}), isFleeting);
  if (isFleeting) fleeting.push_back(key);
  const glm::ivec2 pixels = image.Size();
  SDL_Texture* handle =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels.x, pixels.y);
  std::vector<Bitmap::Pixel> texels = image.Straight();
  for (Bitmap::Pixel& texel : texels) std::swap(texel.r, texel.b);
  SDL_UpdateTexture(handle, nullptr, texels.data(), pixels.x * sizeof(Bitmap::Pixel));
  SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
  keptBytes += Bytes(textures.emplace_front(Texture{key, handle, pixels}, frame).texture);
  byKey[key] = textures.begin();
  return textures.front().texture;
}

void Surface::SetClip(Vec2 min, Vec2 max) {
  isClipped = true;
  clipMin = min;
  clipMax = max;
  if (isHolding) {
    Note('C', min, max);
    Hold({.draw = [this, min, max] { SetClip(min, max); }, .isClip = true});
    return;
  }
  const SDL_Rect clip = Snapped(min, max, size.y);
  SDL_RenderSetClipRect(renderer, &clip);
}

void Surface::NoteBytes(const void* data, size_t bytes) {
  const auto* first = static_cast<const std::byte*>(data);
  stillNow.insert(stillNow.end(), first, first + bytes);
}

void Surface::Hold(Held draw) {
  draw.noted = stillNow.size();
  held.push_back(std::move(draw));
}

void Surface::HoldTriangles(Held draw) {
  const std::span<const SDL_Vertex> vertices = draw.kept ? std::span(*draw.kept) : std::span(draw.vertices);
  draw.bounds = {Vec2(INFINITY), Vec2(-INFINITY)};
  for (size_t first = 0; first + 2 < vertices.size(); first += 3) {
    Bounds& part = draw.parts.emplace_back(Vec2(INFINITY), Vec2(-INFINITY));
    for (const SDL_Vertex& vertex : vertices.subspan(first, 3)) {
      const Vec2 position = Vec2(vertex.position.x, vertex.position.y) + draw.shift;
      part = {glm::min(part.min, position), glm::max(part.max, position)};
    }
    draw.bounds = {glm::min(draw.bounds.min, part.min), glm::max(draw.bounds.max, part.max)};
  }
  Hold(std::move(draw));
}

void Surface::BeginStill() {
  if (!memory || !keepsStill) return;
  isHolding = true;
  stillNow.clear();
  Note(size, isClipped);
  std::optional<std::pair<Vec2, Vec2>> clip;
  if (isClipped) {
    Note(clipMin, clipMax);
    clip.emplace(clipMin, clipMax);
  }
  // The texture and the rectangles were cut by the clip of their frame, though the first draw, whose record holds it,
  // may be one drawn again in every frame.
  if (clip != heldClip) ForgetStill();
  heldClip = clip;
}

namespace {

// Pixels that a draw may touch beyond its bounds, as copies and triangles are snapped to whole pixels.
constexpr float kMargin = 2;

bool Meets(const Vec2& min, const Vec2& max, const SDL_Rect& rect) {
  return max.x + kMargin > rect.x && min.x - kMargin < rect.x + rect.w && max.y + kMargin > rect.y &&
         min.y - kMargin < rect.y + rect.h;
}

bool IsWithin(const Vec2& min, const Vec2& max, const SDL_Rect& rect) {
  return min.x - kMargin >= rect.x && max.x + kMargin <= rect.x + rect.w && min.y - kMargin >= rect.y &&
         max.y + kMargin <= rect.y + rect.h;
}

SDL_Rect Union(const SDL_Rect& one, const SDL_Rect& other) {
  SDL_Rect both;
  SDL_UnionRect(&one, &other, &both);
  return both;
}

}  // namespace

SDL_Rect Surface::Inside() const {
  SDL_Rect inside{0, 0, size.x, size.y};
  if (heldClip) {
    const SDL_Rect clip = Snapped(heldClip->first, heldClip->second, size.y);
    SDL_IntersectRect(&inside, &clip, &inside);
  }
  return inside;
}

Surface::Bounds Surface::Reach(const Held& draw, const SDL_Rect& inside) {
  return {glm::max(draw.bounds.min, Vec2(inside.x, inside.y) + kMargin),
          glm::min(draw.bounds.max, Vec2(inside.x + inside.w, inside.y + inside.h) - kMargin)};
}

bool Surface::Enclose(const std::vector<Held>& draws, const std::vector<bool>& changed,
                      std::vector<Redrawn>& rects) const {
  const SDL_Rect inside = Inside();
  // Room for a change to grow and shrink without leaving its rectangle, as pulsing ripples do.
  const auto around = [&](const Bounds& bounds, float room) {
    const Vec2 min = glm::floor(bounds.min - room), max = glm::ceil(bounds.max + room);
    const SDL_Rect rect{static_cast<int>(min.x), static_cast<int>(min.y), static_cast<int>(max.x - min.x),
                        static_cast<int>(max.y - min.y)};
    SDL_Rect clipped;
    return SDL_IntersectRect(&rect, &inside, &clipped) ? clipped : SDL_Rect{inside.x, inside.y, 0, 0};
  };
  for (size_t index = 0; index < draws.size(); ++index) {
    if (changed[index] && Meets(draws[index].bounds.min, draws[index].bounds.max, inside)) {
      const Vec2 extent = draws[index].bounds.max - draws[index].bounds.min;
      rects.push_back({around(draws[index].bounds, kMargin + 2 + std::max(extent.x, extent.y) / 4), index});
    }
  }
  // Rectangles that meet are made one, and one that cuts a copy that a clip must not cut takes it in whole, until
  // neither is left.
  for (bool isDone = false; !isDone;) {
    isDone = true;
    for (size_t one = 0; one < rects.size(); ++one) {
      for (size_t other = one + 1; other < rects.size();) {
        if (SDL_HasIntersection(&rects[one].rect, &rects[other].rect)) {
          rects[one] = {Union(rects[one].rect, rects[other].rect), std::min(rects[one].first, rects[other].first)};
          rects.erase(rects.begin() + static_cast<ptrdiff_t>(other));
          isDone = false;
        } else {
          ++other;
        }
      }
    }
    for (Redrawn& rect : rects) {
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
  for (const Redrawn& rect : rects) area += int64_t{rect.rect.w} * rect.rect.h;
  return area * 3 < int64_t{size.x} * size.y;
}

void Surface::ForgetStill() {
  for (const Redrawn& rect : redrawn) SDL_DestroyTexture(rect.under);
  redrawn.clear();
  stillChanged.clear();
}

bool Surface::DrawStill(const std::vector<Held>& draws, const std::vector<bool>& changed, std::vector<Redrawn>& rects) {
  int width = 0, height = 0;
  if (still) SDL_QueryTexture(still, nullptr, nullptr, &width, &height);
  if (glm::ivec2(width, height) != size) {
    SDL_DestroyTexture(still);
    still = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
  }
  if (!still) return false;
  const auto drawOnStill = [&] {
    SDL_SetRenderTarget(renderer, still);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    if (heldClip) {
      const SDL_Rect clip = Snapped(heldClip->first, heldClip->second, size.y);
      SDL_RenderSetClipRect(renderer, &clip);
    }
  };
  drawOnStill();
  // As BeginFrame leaves the surface.
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  SDL_SetTextureBlendMode(still, SDL_BLENDMODE_NONE);
  std::ranges::sort(rects, {}, &Redrawn::first);
  auto next = rects.begin();
  for (size_t index = 0; index < draws.size(); ++index) {
    for (; next != rects.end() && next->first == index; ++next) {
      next->under =
          SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, next->rect.w, next->rect.h);
      if (!next->under) break;
      SDL_SetTextureBlendMode(next->under, SDL_BLENDMODE_NONE);
      SDL_SetRenderTarget(renderer, next->under);
      SDL_RenderCopy(renderer, still, &next->rect, nullptr);
      drawOnStill();
    }
    if (!changed[index]) DrawHeld(draws[index], nullptr);
  }
  SDL_SetRenderTarget(renderer, nullptr);
  ++stillsDrawn;
  if (next == rects.end()) return true;
  for (const Redrawn& rect : rects) SDL_DestroyTexture(rect.under);
  return false;
}

void Surface::EndStill() {
  if (!std::exchange(isHolding, false)) return;
  const std::vector<Held> draws = std::exchange(held, {});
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
    changed[index] = index >= notedBefore.size() || !std::ranges::equal(noted(index), notedLast(index));
  }
  notedBefore.clear();
  for (const Held& draw : draws) notedBefore.push_back(draw.noted);
  std::swap(stillNow, stillBefore);

  // A change that stays within the rectangles of the texture needs nothing new. One that leaves them widens them.
  const SDL_Rect inside = Inside();
  const auto fits = [&](size_t index) {
    const auto [min, max] = Reach(draws[index], inside);
    return !Meets(draws[index].bounds.min, draws[index].bounds.max, inside) ||
           std::ranges::any_of(
               redrawn, [&](const Redrawn& rect) { return index >= rect.first && IsWithin(min, max, rect.rect); });
  };
  // While what changes is among the draws left out of the texture, it holds: those of them that came the same this
  // time are drawn again with the others, as a pulse that skips a frame would otherwise draw it anew twice.
  bool isSame = !stillChanged.empty() && stillChanged.size() == changed.size();
  for (size_t index = 0; isSame && index < changed.size(); ++index) isSame = stillChanged[index] || !changed[index];
  if (isSame) changed = stillChanged;
  bool isKept = isSame;
  for (size_t index = 0; isKept && index < draws.size(); ++index) isKept = !changed[index] || fits(index);
  if (!isKept) {
    // A clip is not moved, so with one all must hold.
    const bool canKeep = std::ranges::any_of(changed, std::logical_not()) &&
                         (std::ranges::none_of(draws, &Held::isClip) || std::ranges::none_of(changed, std::identity()));
    std::vector<Redrawn> rects;
    if (isSame) {
      for (const Redrawn& rect : redrawn) rects.push_back({rect.rect, rect.first});
    }
    ForgetStill();
    isKept = canKeep && Enclose(draws, changed, rects) && DrawStill(draws, changed, rects);
    if (isKept) {
      stillChanged = changed;
      redrawn = std::move(rects);
    }
  }
  if (!isKept) {
    ForgetStill();
    for (const Held& draw : draws) DrawHeld(draw, nullptr);
    return;
  }
  // Beyond the clip it began in, the still part drew nothing.
  SDL_RenderSetClipRect(renderer, &inside);
  SDL_RenderCopy(renderer, still, nullptr, nullptr);
  for (const Redrawn& rect : redrawn) {
    SDL_RenderSetClipRect(renderer, &rect.rect);
    SDL_RenderCopy(renderer, rect.under, nullptr, &rect.rect);
    for (size_t index = rect.first; index < draws.size(); ++index) {
      if (Meets(draws[index].bounds.min, draws[index].bounds.max, rect.rect)) DrawHeld(draws[index], &rect.rect);
    }
  }
  if (isClipped) {
    SetClip(clipMin, clipMax);
  } else {
    SDL_RenderSetClipRect(renderer, nullptr);
  }
}

void Surface::DrawHeld(const Held& draw, const SDL_Rect* within) {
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
  if (draw.shift != Vec2(0)) {
    moved.assign(vertices.begin(), vertices.end());
    for (SDL_Vertex& vertex : moved) {
      vertex.position.x += draw.shift.x;
      vertex.position.y += draw.shift.y;
    }
    vertices = moved;
  }
  // SDL tints textured triangles by their vertices alone, but blends them as the last copy of the texture left it.
  if (draw.texture) SDL_SetTextureBlendMode(draw.texture->handle, SDL_BLENDMODE_BLEND);
  Draw(vertices, draw.texture);
}

void Surface::Copy(const Texture& texture, Vec2 from, Vec2 to, const Affine& quad, Color color, bool additive) {
  if (isHolding) {
    Note('T', texture.handle, texture.key.subject, texture.key.size, texture.key.variant, from, to, quad, color,
         additive);
    const Vec2 corners[] = {quad * Vec2(0), quad * Vec2(1, 0), quad * Vec2(0, 1), quad * Vec2(1)};
    Vec2 low = corners[0], high = corners[0];
    for (const Vec2& corner : corners) {
      low = glm::min(low, corner);
      high = glm::max(high, corner);
    }
    // SDL copies texels one for one only when it neither scales, turns nor mirrors.
    const SDL_Rect source = Texels(texture, from, to);
    const SDL_Rect target = Snapped(low, high, size.y);
    const bool isOneForOne =
        quad.x.y == 0 && quad.y.x == 0 && quad.x.x > 0 && quad.y.y > 0 && source.w == target.w && source.h == target.h;
    Hold({.draw = [=, this] { Copy(texture, from, to, quad, color, additive); },
          .bounds = {{low.x, size.y - high.y}, {high.x, size.y - low.y}},
          .cutsCleanly = isOneForOne});
    return;
  }
  const SDL_Color bytes = ToBytes(color);
  if (bytes.a == 0) return;
  const SDL_BlendMode blending = additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  SDL_SetTextureBlendMode(texture.handle, blending);
  Tint(texture.handle, bytes);
  const SDL_Rect source = Texels(texture, from, to);

  // Whole pixels keep text sharp and leave no seam between slices and tiles.
  if (quad.x.y == 0 && quad.y.x == 0) {
    const Vec2 opposite = quad * Vec2(1);
    const SDL_Rect target = Snapped(glm::min(quad.origin, opposite), glm::max(quad.origin, opposite), size.y);
    const int flip = (quad.x.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (quad.y.y < 0 ? SDL_FLIP_VERTICAL : 0);
    if (SDL_RectEmpty(&target)) return;
    SDL_RenderCopyEx(renderer, texture.handle, &source, &target, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }

  // The processor's triangles are not filtered, so it turns what is not sheared as a whole.
  constexpr float kNoShear = 0.05f;
  const Vec2 extent = quad.Scale();
  if (memory && std::abs(glm::dot(quad.x, quad.y)) < kNoShear * extent.x * extent.y) {
    const Vec2 centre = quad * Vec2(0.5f);
    const SDL_FRect target{centre.x - extent.x / 2, size.y - centre.y - extent.y / 2, extent.x, extent.y};
    const double angle = -glm::degrees(std::atan2(quad.x.y, quad.x.x));
    const SDL_RendererFlip flip = quad.Determinant() < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    if (!CopyTurned(texture, source, target, angle, flip, bytes, blending)) {
      SDL_RenderCopyExF(renderer, texture.handle, &source, &target, angle, nullptr, flip);
    }
    return;
  }

  const auto corner = [&](float x, float y) {
    return Vertex{quad * Vec2(x, y), color, glm::mix(from, to, Vec2(x, y))};
  };
  Draw(Converted(std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)}),
       &texture);
}

bool Surface::CopyTurned(const Texture& texture, const SDL_Rect& source, const SDL_FRect& target, double angle,
                         int flip, SDL_Color color, int blending) {
  const Turn key{texture.handle, {source.x, source.y, source.w, source.h}, {target.w, target.h}, angle, flip};
  // SDL turns a copy around the centre of the target and puts it where the target's corner goes, truncated to whole
  // pixels. A kept turn is that copy made in a texture of the bounds of the turned target with room all round, the
  // corner at `margin`.
  const glm::ivec2 whole(static_cast<int>(target.w), static_cast<int>(target.h));
  const double turn = glm::radians(angle);
  const glm::dvec2 along = glm::abs(glm::dvec2(std::cos(turn), std::sin(turn)));
  const glm::ivec2 bounds = glm::ivec2(glm::ceil(glm::dvec2(along.x * target.w + along.y * target.h,
                                                            along.y * target.w + along.x * target.h))) +
                            2;
  const glm::ivec2 margin = (bounds - whole) / 2;
  auto found = turnedByTurn.find(key);
  if (!keepsTurns) {
    if (found == turnedByTurn.end())
      turnsNow.insert(key);
    else
      found->second->frame = frame;
    return false;
  }
  if (found == turnedByTurn.end()) {
    if (turnsNow.insert(key).second && !turnsBefore.contains(key)) return false;
    SDL_Texture* handle =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, bounds.x, bounds.y);
    if (!handle) return false;
    SDL_Rect clip;
    const bool isClipped = SDL_RenderIsClipEnabled(renderer);
    SDL_RenderGetClipRect(renderer, &clip);
    // It may come while the still part is drawn into its own texture.
    SDL_Texture* const drawnOn = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, handle);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    SDL_RenderClear(renderer);
    // Without blending the turned texels go in as they are; they are blended, coloured and faded when copied, as SDL
    // does with its own turned copy.
    SDL_SetTextureBlendMode(texture.handle, SDL_BLENDMODE_NONE);
    Tint(texture.handle, {255, 255, 255, SDL_ALPHA_OPAQUE});
    const SDL_FRect inside{static_cast<float>(margin.x), static_cast<float>(margin.y), target.w, target.h};
    SDL_RenderCopyExF(renderer, texture.handle, &source, &inside, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetRenderTarget(renderer, drawnOn);
    SDL_RenderSetClipRect(renderer, isClipped ? &clip : nullptr);
    ++turnsKept;
    turned.push_front({key, handle, bounds, frame});
    turnedBytes += sizeof(Bitmap::Pixel) * bounds.x * bounds.y;
    found = turnedByTurn.emplace(key, turned.begin()).first;
  }
  turned.splice(turned.begin(), turned, found->second);
  Turned& kept = turned.front();
  kept.frame = frame;
  SDL_SetTextureBlendMode(kept.handle, static_cast<SDL_BlendMode>(blending));
  Tint(kept.handle, color);
  const glm::ivec2 corner = glm::ivec2(static_cast<int>(target.x), static_cast<int>(target.y)) - margin;
  const SDL_Rect placed{corner.x, corner.y, bounds.x, bounds.y};
  SDL_RenderCopy(renderer, kept.handle, nullptr, &placed);
  return true;
}

std::vector<SDL_Vertex> Surface::Converted(std::span<const Vertex> vertices) const {
  std::vector<SDL_Vertex> converted;
  converted.reserve(vertices.size());
  for (const auto& [position, color, uv] : vertices) {
    converted.push_back({{position.x, size.y - position.y}, ToBytes(color), {uv.x, 1 - uv.y}});
  }
  return converted;
}

void Surface::Draw(std::span<const SDL_Vertex> vertices, const Texture* texture) {
  if (memory && !texture) return FillInSoftware(renderer, vertices);
  SDL_RenderGeometry(renderer, texture ? texture->handle : nullptr, vertices.data(), vertices.size(), nullptr, 0);
}

void Surface::Triangles(std::span<const Vertex> vertices, const Texture* texture) {
  if (!isHolding) return DrawHeld({.vertices = Converted(vertices), .texture = texture}, nullptr);
  Note('V', texture ? texture->handle : nullptr, vertices.size());
  NoteBytes(vertices.data(), vertices.size_bytes());
  HoldTriangles({.vertices = Converted(vertices), .texture = texture, .cutsCleanly = !texture});
}

void Surface::KeptTriangles(std::span<const float> recipe, Vec2 origin,
                            const std::function<std::vector<Vertex>()>& build) {
  if (isHolding) {
    Note('K', recipe.size(), origin);
    NoteBytes(recipe.data(), recipe.size_bytes());
  }
  const size_t hash = RecipeHash(recipe);
  const auto [first, last] = meshesByRecipe.equal_range(hash);
  const auto found =
      std::find_if(first, last, [&](const auto& entry) { return IsSameRecipe(entry.second->recipe, recipe); });
  if (found == last) {
    ++meshesBuilt;
    meshes.push_front({{recipe.begin(), recipe.end()}, origin, Converted(build()), frame});
    keptMeshBytes += MeshBytes(meshes.front());
    meshesByRecipe.emplace(hash, meshes.begin());
  } else {
    meshes.splice(meshes.begin(), meshes, found->second);
  }
  Mesh& mesh = meshes.front();
  mesh.frame = frame;
  // The kept triangles count their rows from the top.
  const Vec2 shift(origin.x - mesh.origin.x, mesh.origin.y - origin.y);
  if (isHolding) return HoldTriangles({.kept = &mesh.vertices, .shift = shift});
  DrawHeld({.kept = &mesh.vertices, .shift = shift}, nullptr);
}

void Surface::Fill(Vec2 min, Vec2 max, Color color) {
  if (isHolding) {
    Note('F', min, max, color);
    Hold({.draw = [=, this] { Fill(min, max, color); }, .bounds = {{min.x, size.y - max.y}, {max.x, size.y - min.y}}});
    return;
  }
  const SDL_Color bytes = ToBytes(color);
  const SDL_Rect target = Snapped(min, max, size.y);
  if (SDL_RectEmpty(&target)) return;
  SDL_SetRenderDrawColor(renderer, bytes.r, bytes.g, bytes.b, bytes.a);
  SDL_RenderFillRect(renderer, &target);
}

}  // namespace gw
