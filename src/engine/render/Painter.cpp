/*
 * Draws sprites, text, emoji and shapes on a Surface through a current transform, opacity and
 * clip, with the vertical axis pointing up. A draw that cannot show is dropped early; the others
 * get a kept texture or mesh and go to the surface in pixels. DrawSprite chooses between a radial,
 * tiled, sliced or plain picture, and the last three end in DrawPart. A Scope saves the transform,
 * opacity and clip and puts them back when it ends, so scopes must end in the reverse order of
 * their start.
 */
#include "engine/render/Painter.h"

#include <numbers>

#include "engine/render/Mesh.h"
#include "engine/render/PaintTextures.h"
#include "engine/render/Surface.h"
#include "engine/render/TextLayout.h"

namespace gw {
namespace {

constexpr float kLargestRaster = 2048;
constexpr float kBoldSpread = 0.014f;  // in font sizes
constexpr float kEmojiHeight = 1.1f;   // in font sizes

// The kinds of mesh that the surface keeps.
enum MeshKind { kPolygon, kOpenRibbon, kClosedRibbon };

// What a mesh is made from, for the surface to keep it: all but the transform's origin.
std::vector<float> Recipe(MeshKind kind, float width, std::span<const Vec2> points, const Affine& transform,
                          Color color) {
  // The kind comes first, so that an open and a closed ribbon through the same points differ. With
  // the two axes of the transform, a triangle makes 6 + 4 + 6 = 16 numbers.
  std::vector<float> recipe{static_cast<float>(kind), width, color.r, color.g, color.b, color.a};
  recipe.reserve(recipe.size() + 4 + 2 * points.size());
  const auto add = [&recipe](Vec2 pair) { recipe.insert(recipe.end(), {pair.x, pair.y}); };
  add(transform.x);
  add(transform.y);
  std::ranges::for_each(points, add);
  return recipe;
}

// `texelSize` is the side of one texel in the units before the transform.
void CopyCentred(Surface& surface, const Surface::Texture& texture, const Affine& transform, Vec2 centre,
                 float texelSize, Color color) {
  const Vec2 size = Vec2(texture.size) * texelSize;
  surface.Copy(texture, Vec2(0), Vec2(1), transform * Affine::From(centre - size / 2.f, size), color);
}

}  // namespace

struct Painter::Box {
  Box(Vec2 min, Vec2 max) : min(min), max(max) {}
  Box(const Rect& rect) : min(rect.min), max(rect.max) {}

  Vec2 Size() const { return max - min; }
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  Vec2 FractionOf(Vec2 point) const { return (point - min) / Size(); }
  // Asked this way round, a box with a NaN in it counts as empty too.
  bool Empty() const { return !(max.x > min.x && max.y > min.y); }
  // Boxes that lie apart give a maximum below the minimum, which Empty recognises.
  Box Within(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

  // The part of a bar that shows: from the right, a fill of 0.25 of a box from 0 to 8 leaves 6 to
  // 8. The radial directions keep the whole box, as DrawRadial does their cutting.
  Box Filled(FillFrom from, float fill) const {
    if (from == FillFrom::Left) return {min, At({fill, 1})};
    if (from == FillFrom::Bottom) return {min, At({1, fill})};
    if (from == FillFrom::Right) return {At({1 - fill, 0}), max};
    if (from == FillFrom::Top) return {At({0, 1 - fill}), max};
    return *this;
  }

  Vec2 min;
  Vec2 max;
};

// A sprite made ready for one draw.
struct Painter::Picture {
  const Surface::Texture& texture;
  // The white shape laid over the picture during a flash, or null without one.
  const Surface::Texture* white;
  // Refers to the caller's paint, so a Picture must not outlive the draw.
  const SpritePaint& paint;
  Box visible;
  // What is left of the tint for the copy.
  Color tint;
};

Painter::Scope::Scope(Painter& painter)
    : painter(painter),
      transform(painter.transform),
      opacity(painter.opacity),
      clipMin(painter.clipMin),
      clipMax(painter.clipMax) {}

Painter::Scope::~Scope() {
  painter.transform = transform;
  painter.opacity = opacity;
  // Goes through SetClip because the surface has to learn of the change as well.
  painter.SetClip(clipMin, clipMax);
}

Painter::Painter(Surface& surface) : surface(surface), clipMin(0) {
  surface.BeginFrame();
  // The clip starts as the whole surface, whose size is read after its frame has begun.
  clipMax = Size();
}

Vec2 Painter::Size() const { return surface.Size(); }

void Painter::BeginStill() { surface.BeginStill(); }

void Painter::EndStill() { surface.EndStill(); }

Color Painter::Faded(Color color) const { return {color.r, color.g, color.b, color.a * opacity}; }

Painter::Box Painter::Bounds(const Box& local) const {
  const Vec2 half = local.Size() / 2.f;
  const Vec2 centre = transform * (local.min + half);
  // Adding the absolute reach of both axes covers a turned box: a square of 2 by 2 turned by 45
  // degrees reaches about 1.41 from its centre each way.
  const Vec2 reach = glm::abs(transform.x * half.x) + glm::abs(transform.y * half.y);
  return {centre - reach, centre + reach};
}

bool Painter::Touches(const Box& pixels) const {
  // A clip thinner than a pixel shows nothing. The sum is finite only if both sides are, which
  // keeps endless or undefined sizes from reaching the textures.
  return opacity > 0 && clipMax.x - clipMin.x >= 1 && clipMax.y - clipMin.y >= 1 &&
         !pixels.Within({clipMin, clipMax}).Empty() && std::isfinite(pixels.Size().x + pixels.Size().y);
}

bool Painter::IsVisible(const Rect& rect) const { return Touches(Bounds(rect)); }

void Painter::Clip(const Rect& rect) {
  // A new clip is cut to the current one, so it can shrink it but not widen it; a Scope brings the
  // wider one back. A turned rectangle clips to the upright box around it.
  const Box clip = Bounds(rect).Within({clipMin, clipMax});
  SetClip(clip.min, clip.max);
}

void Painter::SetClip(Vec2 min, Vec2 max) {
  if (min == clipMin && max == clipMax) return;
  surface.SetClip(clipMin = min, clipMax = max);
}

void Painter::DrawSprite(Sprite sprite, const Rect& rect, const SpritePaint& paint) {
  Box box = rect;
  // The test of the fill is written so that a NaN is refused as well.
  if (!sprite || box.Empty() || !(paint.fill > 0) || paint.tint.a <= 0 || !IsVisible(rect)) return;
  if (paint.mode == SpriteMode::Fit) {
    // The tighter axis sets the size: a sprite of 200 by 100 in a box of 100 by 100 has room for
    // 0.5 and 1, so it is drawn 100 by 50 in the middle.
    const Vec2 room = box.Size() / sprite.Size();
    const Vec2 half = sprite.Size() * std::min(room.x, room.y) / 2.f;
    box = {box.At(Vec2(0.5f)) - half, box.At(Vec2(0.5f)) + half};
  }
  const float fill = std::min(paint.fill, 1.f);
  const Box visible = box.Filled(paint.fillFrom, fill);
  const bool clockwise = paint.fillFrom == FillFrom::Clockwise;
  const SliceBorders slice = sprite.Slice();

  // A partial radial fill comes before the mode, so it takes neither tiles nor slices. A full one
  // falls through to the usual ways. The sign of the last argument carries the direction.
  if (fill < 1 && (clockwise || paint.fillFrom == FillFrom::CounterClockwise)) {
    DrawRadial(Rasterised(sprite, box.Size(), visible, paint), box, clockwise ? fill : -fill);
  } else if (paint.mode == SpriteMode::Tile) {
    DrawTiled(sprite, box, visible, paint);
  } else if (paint.mode == SpriteMode::Stretch && slice.left + slice.right + slice.bottom + slice.top > 0) {
    DrawSliced(sprite, box, visible, paint);
  } else {
    DrawPart(Rasterised(sprite, box.Size(), visible, paint), {Vec2(0), Vec2(1)}, box);
  }
}

// Chooses the size and the look of the texture for a sprite drawn `size` large, and leaves in the
// tint what the copy still has to apply.
Painter::Picture Painter::Rasterised(Sprite sprite, Vec2 size, const Box& visible, const SpritePaint& paint) {
  const Vec2 native = sprite.Size();
  const Vec2 scale = size * transform.Scale() / native;
  // A sprite pulled into a thin bar does not need its length in both directions.
  const float even = std::min(std::max(scale.x, scale.y), 2 * std::sqrt(scale.x * scale.y));
  // A sprite of 100 by 100 drawn 400 by 4 pixels has scales of 4 and 0.04, so `even` is 0.8 and
  // asks for 80 pixels instead of 400. The steps let a sprite that changes its size slowly keep
  // its texture for a while.
  const int longSide =
      std::ceil(std::min(RoundUpToStep(even * std::max(native.x, native.y), sizeSteps), kLargestRaster));
  SpriteLook look{.colours = paint.grey ? kGrey : kPlain};
  Color tint = paint.tint;
  // A tint that changes stays with the copy, since every new value would need a texture of its
  // own.
  if (paint.isTintSteady) {
    look.tint = TintBytes(tint);
    tint = {1, 1, 1, tint.a};
    // An alpha that fades changes every frame, and is left to the copy; one that holds goes into the texture too.
    const Surface::Key faded{reinterpret_cast<uintptr_t>(sprite.Data()), longSide, look.Key()};
    // DrawPart multiplies the flash by the alpha left in the tint, so during a flash the alpha
    // must stay there; moved into the texture, it would leave the white at full strength.
    if (TintByte(tint.a) < UINT8_MAX && paint.flash <= 0 && surface.IsSteady(faded, TintByte(tint.a))) {
      // The key was made before the alpha is set, so it names the texture without the fade, which
      // the faded one now replaces.
      surface.Drop(faded);
      look.alpha = TintByte(tint.a);
      tint.a = 1;
    }
  }
  return {SpriteTexture(surface, sprite, longSide, look),
          paint.flash > 0 ? &SpriteTexture(surface, sprite, longSide, {.colours = kWhite}) : nullptr, paint, visible,
          tint};
}

// Draws the `part` of the texture, in fractions, over `box`, cut to what is visible. The texture
// is cut by the same fractions, so a fill uncovers the picture instead of squeezing it: of a box
// from 0 to 10 visible up to 4, the first 0.4 of the part is copied.
void Painter::DrawPart(const Picture& picture, const Box& part, const Box& box) {
  const Box shown = box.Within(picture.visible);
  if (shown.Empty()) return;
  const Vec2 from = part.At(box.FractionOf(shown.min));
  const Vec2 to = part.At(box.FractionOf(shown.max));
  const Affine quad = transform * Affine::From(shown.min, shown.Size());
  const Color color = Faded(picture.tint);
  surface.Copy(picture.texture, from, to, quad, color, picture.paint.additive);
  if (picture.white) surface.Copy(*picture.white, from, to, quad, {1, 1, 1, color.a * picture.paint.flash});
}

void Painter::DrawSliced(Sprite sprite, const Box& box, const Box& visible, const SpritePaint& paint) {
  const SliceBorders slice = sprite.Slice();
  const Vec2 low{slice.left, slice.bottom};
  const Vec2 high{slice.right, slice.top};
  // Borders that do not fit shrink alike on both axes, which keeps corners round.
  const Vec2 room = box.Size() / (low + high);
  // Borders of 20 and 20 in a width of 30 have room for 0.75, so all corners shrink to that, on
  // the other axis too. Without borders on an axis the division gives infinity, which the minimum
  // ignores.
  const float shrink = std::min({1.f, room.x, room.y});
  // The corners are drawn at this scale, so it decides the raster size, however far the middle is
  // stretched.
  const Picture picture = Rasterised(sprite, sprite.Size() * shrink, visible, paint);
  // `cuts` are fractions of the texture and `edges` the matching places in the box. A border of
  // zero makes empty cells, which DrawPart skips.
  const Vec2 cuts[] = {Vec2(0), low / sprite.Size(), 1.f - high / sprite.Size(), Vec2(1)};
  const Vec2 edges[] = {box.min, box.min + low * shrink, box.max - high * shrink, box.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      DrawPart(picture, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
               {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}});
    }
  }
}

void Painter::DrawTiled(Sprite sprite, const Box& box, const Box& visible, const SpritePaint& paint) {
  const Vec2 tile = paint.tileSize.x > 0 && paint.tileSize.y > 0 ? paint.tileSize : sprite.Size();
  const Vec2 pixels = tile * transform.Scale();
  // Tiles under a pixel would show no picture and could run into huge numbers of copies.
  if (std::min(pixels.x, pixels.y) < 1) return;
  const Picture picture = Rasterised(sprite, tile, visible, paint);
  // Rounded up, so the last tiles may stick out, and DrawPart cuts them to the visible part: tiles
  // of 30 in a width of 100 make 4 columns, the last showing 10.
  const glm::ivec2 count(glm::ceil(box.Size() / tile));
  for (int y = 0; y < count.y; ++y) {
    for (int x = 0; x < count.x; ++x) {
      const Box cell{box.min + tile * Vec2(x, y), box.min + tile * Vec2(x + 1, y + 1)};
      if (Touches(Bounds(cell))) DrawPart(picture, {Vec2(0), Vec2(1)}, cell);
    }
  }
}

// A fan of triangles from the middle to the edge, an eighth of a turn each; clockwise for positive `turns`.
void Painter::DrawRadial(const Picture& picture, const Box& box, float turns) {
  // The corners of the square lie at odd eighths of a turn, so with these steps no triangle cuts
  // across one.
  constexpr float kEighth = 0.125f;
  const auto vertex = [&](Vec2 uv) { return Surface::Vertex{transform * box.At(uv), Faded(picture.tint), uv}; };
  const auto onEdge = [&](float turn) {
    const float angle = std::copysign(turn, turns) * 2 * std::numbers::pi_v<float>;
    const Vec2 direction{std::sin(angle), std::cos(angle)};
    // Dividing by the larger component moves the point from the circle to the edge of the square.
    // A turn of 0.125 gives equal components and so (1, 1), the top right corner; a turn of 0 is
    // the middle of the top.
    return vertex(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  std::vector<Surface::Vertex> fan;
  // The last triangle ends at the exact turn: 0.3 gives ends at 0.125, 0.25 and 0.3.
  for (float turn = 0; turn < std::abs(turns); turn += kEighth) {
    fan.insert(fan.end(), {vertex(Vec2(0.5f)), onEdge(turn), onEdge(std::min(turn + kEighth, std::abs(turns)))});
  }
  surface.Triangles(fan, &picture.texture);
}

void Painter::DrawText(const TextLayout& text, Vec2 corner, const TextPaint& paint) {
  const float size = text.FontSize();
  const auto forEachVisible = [&](const auto& draw) {
    for (const TextLayout::Glyph& glyph : text.Glyphs()) {
      const Vec2 centre = corner + glyph.centre;
      // The tested box reaches a whole font size from the centre each way, twice the font size
      // across, which leaves room for strokes beyond the character's own square.
      if (Touches(Bounds({centre - size, centre + size}))) draw(glyph, centre, glyph.bold ? size * kBoldSpread : 0);
    }
  };
  const auto shown = [&](Color color, float alpha) {
    const glm::vec4 plain{color.r, color.g, color.b, color.a * alpha};
    const glm::vec4 result = paint.grey ? Greyed(plain) : plain;
    return Faded({result.r, result.g, result.b, result.a});
  };
  // All outlines first, or one would cover its neighbour's strokes.
  if (paint.outline > 0) {
    forEachVisible([&](const TextLayout::Glyph& glyph, Vec2 centre, float spread) {
      if (glyph.emoji) return;
      DrawGlyph(glyph.character, centre, size, spread + paint.outline, shown(paint.outlineColor, paint.color.a));
    });
  }
  forEachVisible([&](const TextLayout::Glyph& glyph, Vec2 centre, float spread) {
    if (glyph.emoji) return DrawEmoji(glyph.character, centre, size, paint.grey, paint.color.a * opacity);
    // A glyph's own colour is faded by the alpha of the text. The colour of the text already holds
    // that alpha, so it is multiplied by 1 rather than faded twice.
    const Color color = glyph.color ? shown(*glyph.color, paint.color.a) : shown(paint.color, 1);
    DrawGlyph(glyph.character, centre, size, spread, color);
  });
}

void Painter::DrawGlyph(const std::string& character, Vec2 centre, float size, float spread, Color color) {
  const float scale = transform.Scale().y;
  const int pixels = TextPixels(size * scale);
  // The spread turns from local units into quarter pixels, rounded up so that a thin one is not
  // lost: bold text of 20 pixels spreads by 0.28, which is 1.12 quarters and becomes 2.
  const int steps = std::ceil(spread / size * pixels * kSpreadSteps);
  // Up to this size a texel covers exactly one pixel, which keeps small text sharp. Larger text is
  // scaled from its stepped raster: 100 pixels are drawn from 108, each texel 100 / 108 wide.
  const bool oneToOne = size * scale <= kLargestExactText;
  CopyCentred(surface, CharacterTexture(surface, character, pixels, steps), transform, centre,
              oneToOne ? 1 / scale : size / pixels, color);
}

void Painter::DrawEmoji(const std::string& emoji, Vec2 centre, float size, bool grey, float alpha) {
  const int pixels = TextPixels(size * kEmojiHeight * transform.Scale().y);
  const Surface::Texture& texture = EmojiTexture(surface, emoji, pixels, grey);
  // The height is divided by the texture's real one, so the emoji is 1.1 font sizes high whatever
  // size its raster came out at. The alpha passed in already includes the opacity.
  CopyCentred(surface, texture, transform, centre, size * kEmojiHeight / texture.size.y, {1, 1, 1, alpha});
}

void Painter::FillRect(const Rect& rect, Color color) {
  const Box box = rect;
  if (box.Empty() || color.a <= 0 || !IsVisible(rect)) return;
  // The surface fills upright rectangles, so a turned or skewed one goes as a polygon, its corners
  // in order around the box.
  if (transform.x.y != 0 || transform.y.x != 0) {
    return FillPolygon(std::array{box.min, box.At({1, 0}), box.max, box.At({0, 1})}, color);
  }
  const Box pixels = Bounds(box).Within({clipMin, clipMax});
  surface.Fill(pixels.min, pixels.max, Faded(color));
}

void Painter::FillPolygon(std::span<const Vec2> points, Color color) {
  // Given the clip itself, this tests just the opacity and the size of the clip, not where the
  // points lie.
  if (!Touches({clipMin, clipMax})) return;
  const Color faded = Faded(color);
  // The faded colour is part of the recipe, so a change of opacity builds the mesh anew, while a
  // shape that merely moves finds its kept one. The origin travels separately for that reason.
  surface.KeptTriangles(Recipe(kPolygon, 0, points, transform, faded), transform.origin,
                        [&] { return PolygonMesh(points, transform, faded); });
}

void Painter::DrawLine(Vec2 from, Vec2 to, float width, Color color) {
  DrawPolyline(std::array{from, to}, width, color);
}

void Painter::DrawPolyline(std::span<const Vec2> points, float width, Color color, bool closed) {
  if (!Touches({clipMin, clipMax})) return;
  const Color faded = Faded(color);
  // Closed and open paths have kinds of their own, as `closed` changes the triangles but would not
  // show in the other numbers.
  surface.KeptTriangles(Recipe(closed ? kClosedRibbon : kOpenRibbon, width, points, transform, faded), transform.origin,
                        [&] { return RibbonMesh(points, width, closed, transform, faded); });
}

}  // namespace gw
