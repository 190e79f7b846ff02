/*
 * Puts textures, triangles and fills on an SDL renderer, over a surface in memory or in a window,
 * and turns positions counted from the bottom into SDL's rows from the top. BeginFrame ages the
 * caches and clears the picture, and Present, Read or SavePng come after the drawing. Between
 * BeginStill and EndStill each draw notes its values and is held by StillGround, which draws it at
 * the end. `memory` is null for a window, which rules out the still part and the turned copies.
 */
#include "engine/render/Surface.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <optional>

#include "engine/render/StillGround.h"

namespace gw {
namespace {

SDL_Color ToBytes(Color color) {
  // A half gives 128 and anything above 1 gives 255; negative values and NaN fail the test and
  // give 0.
  const auto byte = [](float value) { return static_cast<Uint8>(value > 0 ? std::min(value, 1.f) * 255 + 0.5f : 0); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// Never empty, so that a sliver of a texture still has a texel to show.
SDL_Rect Texels(const Surface::Texture& texture, Vec2 from, Vec2 to) {
  const Vec2 size(texture.size);
  // On a texture 64 wide, from = to = 1 gives texel 63 to 64 instead of nothing.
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
  // Fill sets no blend mode of its own and counts on this one.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

}  // namespace

Surface::Surface(glm::ivec2 size, size_t budget)
    : size(size), textures(budget), meshes(budget / kMeshShare), turns(budget / kTurnedShare) {
  memory = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888);
  if (memory) renderer = SDL_CreateSoftwareRenderer(memory);
  if (!renderer) {
    // The destructor does not run when a constructor throws, so the surface is freed here.
    SDL_FreeSurface(memory);
    throw std::runtime_error(fmt::format("Cannot draw a picture of {} x {}: {}", size.x, size.y, SDL_GetError()));
  }
  still = NewStillGround();
}

Surface::Surface(SDL_Window* window)
    : renderer(SDL_CreateRenderer(window, -1, 0)),
      textures(kDefaultBudget),
      meshes(kDefaultBudget / kMeshShare),
      turns(kDefaultBudget / kTurnedShare) {
  if (!renderer) throw std::runtime_error(fmt::format("Cannot draw in the window: {}", SDL_GetError()));
  // The renderer's output, which on a dense screen can have more pixels than the window's size
  // says.
  SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
  still = NewStillGround();
}

Surface::~Surface() {
  // The software renderer draws into `memory`, so it goes first.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(memory);
}

std::unique_ptr<StillGround> Surface::NewStillGround() {
  return std::make_unique<StillGround>(
      renderer, [this](std::span<const SDL_Vertex> vertices, Vec2 shift, const Texture* texture) {
        DrawTriangles(vertices, shift, texture);
      });
}

bool Surface::IsHolding() const { return still->IsHolding(); }

int Surface::StillsDrawn() const { return still->Drawn(); }

void Surface::BeginFrame() {
  // Comes first, since held draws point at textures and triangles that the caches below may let
  // go.
  still->Abandon();
  textures.BeginFrame();
  // Turned copies are asked for by the handle of their texture, so those of textures that went
  // must go before SDL gives the same address to another.
  turns.Forget(textures.Gone());
  textures.ClearGone();
  const glm::ivec2 before = size;
  SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
  // Kept triangles hold rows counted with the old height: y = 10 is row 90 at height 100 but 190
  // at 200.
  if (size != before) meshes.Clear();
  turns.BeginFrame();
  meshes.BeginFrame();
  isClipped = false;
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void Surface::Present() { SDL_RenderPresent(renderer); }

// The caller owns the copy; null when SDL cannot make one.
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

void Surface::Drop(const Key& key) {
  textures.Drop(key);
  turns.Forget(textures.Gone());
  textures.ClearGone();
}

void Surface::SetClip(Vec2 min, Vec2 max) {
  // Set even while holding, so that EndStill can put back the last clip asked for.
  isClipped = true;
  clipMin = min;
  clipMax = max;
  if (IsHolding()) {
    still->Note('C', min, max);
    still->Hold({.draw = [this, min, max] { SetClip(min, max); }, .isClip = true});
    return;
  }
  ApplyClip();
}

void Surface::ApplyClip() {
  const SDL_Rect clip = Snapped(clipMin, clipMax, size.y);
  SDL_RenderSetClipRect(renderer, isClipped ? &clip : nullptr);
}

void Surface::BeginStill() {
  // Without Begin nothing is held, so the draws go straight out and EndStill does nothing.
  if (!memory || !keepsStill) return;
  std::optional<std::pair<Vec2, Vec2>> clip;
  if (isClipped) clip.emplace(clipMin, clipMax);
  still->Begin(size, clip);
}

void Surface::EndStill() {
  // After a copy from the texture the renderer has the clip of the beginning, not the last one
  // set; a plain replay has already set that.
  if (still->End()) ApplyClip();
}

void Surface::Copy(const Texture& texture, Vec2 from, Vec2 to, const Affine& quad, Color color, bool additive) {
  if (IsHolding()) {
    // The letter keeps the kinds of draws apart. The key is noted beside the handle, as SDL may
    // give a new texture the address of one that went.
    still->Note('T', texture.handle, texture.key.subject, texture.key.size, texture.key.variant, from, to, quad, color,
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
    still->Hold({.draw = [=, this] { Copy(texture, from, to, quad, color, additive); },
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
    // On a mirrored quad the origin is not the lowest corner, so the corners are sorted and the
    // mirroring goes into `flip`.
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
  // The dot product over both lengths is the cosine between the sides; below 0.05 they stand
  // within about 3 degrees of square.
  if (memory && std::abs(glm::dot(quad.x, quad.y)) < kNoShear * extent.x * extent.y) {
    const Vec2 centre = quad * Vec2(0.5f);
    const SDL_FRect target{centre.x - extent.x / 2, size.y - centre.y - extent.y / 2, extent.x, extent.y};
    // SDL turns clockwise, so a quad turned 30 degrees the other way gives -30. The angle follows
    // the x side, which leaves any mirroring to the vertical flip.
    const double angle = -glm::degrees(std::atan2(quad.x.y, quad.x.x));
    const SDL_RendererFlip flip = quad.Determinant() < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    if (!turns.Copy(renderer, texture.handle, source, target, angle, flip, bytes, blending, keepsTurns)) {
      SDL_RenderCopyExF(renderer, texture.handle, &source, &target, angle, nullptr, flip);
    }
    return;
  }

  // Sheared quads, and all turned ones in a window, become two triangles that share the diagonal
  // from (0, 0) to (1, 1).
  const auto corner = [&](float x, float y) {
    return Vertex{quad * Vec2(x, y), color, glm::mix(from, to, Vec2(x, y))};
  };
  Draw(Converted(std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)}),
       &texture);
}

std::vector<SDL_Vertex> Surface::Converted(std::span<const Vertex> vertices) const {
  std::vector<SDL_Vertex> converted;
  converted.reserve(vertices.size());
  for (const auto& [position, color, uv] : vertices) {
    // Both y and v are flipped: at height 600, y = 150 becomes 450, and v = 0.25 becomes 0.75.
    converted.push_back({{position.x, size.y - position.y}, ToBytes(color), {uv.x, 1 - uv.y}});
  }
  return converted;
}

void Surface::Draw(std::span<const SDL_Vertex> vertices, const Texture* texture) {
  if (memory && !texture) return FillInSoftware(renderer, vertices);
  SDL_RenderGeometry(renderer, texture ? texture->handle : nullptr, vertices.data(), vertices.size(), nullptr, 0);
}

void Surface::DrawTriangles(std::span<const SDL_Vertex> vertices, Vec2 shift, const Texture* texture) {
  if (shift != Vec2(0)) {
    // Moved in a copy, as the span may be triangles that the mesh cache keeps for later frames.
    moved.assign(vertices.begin(), vertices.end());
    for (SDL_Vertex& vertex : moved) {
      vertex.position.x += shift.x;
      vertex.position.y += shift.y;
    }
    vertices = moved;
  }
  // SDL tints textured triangles by their vertices alone, but blends them as the last copy of the texture left it.
  if (texture) SDL_SetTextureBlendMode(texture->handle, SDL_BLENDMODE_BLEND);
  Draw(vertices, texture);
}

void Surface::Triangles(std::span<const Vertex> vertices, const Texture* texture) {
  if (!IsHolding()) return DrawTriangles(Converted(vertices), {0, 0}, texture);
  still->Note('V', texture ? texture->handle : nullptr, vertices.size());
  still->NoteBytes(vertices.data(), vertices.size_bytes());
  // Only the pointer to the texture is held, so it must last until EndStill.
  still->HoldTriangles({.vertices = Converted(vertices), .texture = texture, .cutsCleanly = !texture});
}

void Surface::KeptTriangles(std::span<const float> recipe, Vec2 origin,
                            const std::function<std::vector<Vertex>()>& build) {
  if (IsHolding()) {
    // With the origin noted, a mesh that only moved still counts as changed.
    still->Note('K', recipe.size(), origin);
    still->NoteBytes(recipe.data(), recipe.size_bytes());
  }
  // Asked for while holding too, so the cache sees the recipe in this frame even when the draw
  // ends up coming from the still texture.
  const auto [vertices, shift] = meshes.Find(recipe, origin, [&] { return Converted(build()); });
  if (IsHolding()) return still->HoldTriangles({.kept = vertices, .shift = shift});
  DrawTriangles(*vertices, shift, nullptr);
}

void Surface::Fill(Vec2 min, Vec2 max, Color color) {
  if (IsHolding()) {
    still->Note('F', min, max, color);
    // Bounds count from the top: at height 600, y from 100 to 150 becomes 450 to 500.
    still->Hold(
        {.draw = [=, this] { Fill(min, max, color); }, .bounds = {{min.x, size.y - max.y}, {max.x, size.y - min.y}}});
    return;
  }
  const SDL_Color bytes = ToBytes(color);
  const SDL_Rect target = Snapped(min, max, size.y);
  if (SDL_RectEmpty(&target)) return;
  SDL_SetRenderDrawColor(renderer, bytes.r, bytes.g, bytes.b, bytes.a);
  SDL_RenderFillRect(renderer, &target);
}

}  // namespace gw
