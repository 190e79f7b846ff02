/*
 * Paints a sprite's layers onto a bitmap of the wanted size, the first layer at the bottom. Each
 * layer is rendered from its source, shrunk, recoloured, outlined, faded and then placed. A layer
 * that uses another sprite calls Rasterise again for that sprite.
 */
#include "engine/render/SpriteData.h"

#include <SDL_image.h>

#include "engine/render/Fonts.h"

namespace gw {
namespace {

using Kind = SpriteLayer::Kind;

Bitmap RenderSvg(const std::string& document, glm::ivec2 pixels) {
  // The stream reads the document's own memory, so the document has to outlive it.
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(SDL_RWFromConstMem(document.data(), document.size()),
                                                                  SDL_RWclose);
  // The decoder keeps the drawing's shape, so one side may come out short: ask again for what covers both.
  Bitmap image = Bitmap::Take(IMG_LoadSizedSVG_RW(stream.get(), pixels.x, 0));
  if (image.Size().y >= pixels.y) return image;
  // The first decoding has moved the stream on. For a 100 by 50 drawing in a room of 64 by 64, the
  // first try gives 64 by 32 and this one 128 by 64.
  SDL_RWseek(stream.get(), 0, RW_SEEK_SET);
  return Bitmap::Take(IMG_LoadSizedSVG_RW(stream.get(), 0, pixels.y));
}

Bitmap RenderSource(const SpriteLayer& layer, glm::ivec2 room) {
  if (layer.kind == Kind::Emoji) return fonts::RenderEmoji(layer.source);
  if (layer.kind == Kind::Text) return fonts::RenderText(layer.source, room.y);
  if (layer.kind == Kind::Svg) return RenderSvg(layer.source, room);
  return Rasterise(layer.used, room);
}

// Drawings fill their room. An emoji keeps its shape unless it is scaled unevenly; a text only ever shrinks.
Vec2 ShownSize(const SpriteLayer& layer, Vec2 source, Vec2 sprite) {
  const Vec2 room = sprite * layer.scale;
  if (layer.kind == Kind::Emoji) return source * std::min(sprite.x / source.x, sprite.y / source.y) * layer.scale;
  // The layer's scale is not applied here, because it already went into the height passed to
  // RenderText. A text 200 wide in a sprite 100 wide is halved.
  if (layer.kind == Kind::Text) return source * std::min(1.f, sprite.x / source.x);
  return room;
}

// Rotates the colour about the grey axis, so greys stay as they are; 120 degrees takes red to
// green.
glm::vec3 TurnHue(glm::vec3 color, float degrees) {
  const glm::vec3 grey = glm::normalize(glm::vec3(1));
  const float cosine = std::cos(glm::radians(degrees));
  return color * cosine + glm::cross(grey, color) * std::sin(glm::radians(degrees)) +
         grey * glm::dot(grey, color) * (1 - cosine);
}

// Black stays black and white stays white; a middle tone becomes the colour.
glm::vec3 Colorized(glm::vec3 color, Color target) {
  constexpr float kMiddle = 0.6f;
  const float light = Luminance(color);
  const glm::vec3 middle{target.r, target.g, target.b};
  // A lightness of 0.3 gives half the target colour; 0.8 lies halfway between the target and
  // white.
  return light < kMiddle ? middle * light / kMiddle : glm::mix(middle, glm::vec3(1), (light - kMiddle) / (1 - kMiddle));
}

void Recolor(Bitmap& image, const SpriteLayer& layer) {
  const glm::vec3 tint{layer.tint.r, layer.tint.g, layer.tint.b};
  if (layer.hue == 0 && !layer.colorize && tint == glm::vec3(1)) return;
  image.Recolor([&](glm::vec4 pixel) {
    glm::vec3 color = layer.hue == 0 ? glm::vec3(pixel) : TurnHue(pixel, layer.hue);
    if (layer.colorize) color = Colorized(color, *layer.colorize);
    return glm::vec4(color * tint, pixel.a);
  });
}

void DrawLayer(Bitmap& canvas, const SpriteLayer& layer, float pixelsPerUnit) {
  const Vec2 pixels = canvas.Size();
  Bitmap image = RenderSource(layer, glm::max(glm::round(pixels * layer.scale), 1.f));
  if (image.Empty()) return;
  const Vec2 shown = glm::max(glm::round(ShownSize(layer, image.Size(), pixels)), 1.f);
  image = image.Shrunk(shown);
  // What shrinking leaves over is made up when the layer is placed.
  const Vec2 stretch = shown / Vec2(image.Size());
  Recolor(image, layer);
  if (layer.outline.width > 0) {
    // Divided by the stretch that follows: 4 units at 0.5 pixels each with a stretch of 2 need a
    // radius of 1 here, to appear as 2.
    const float radius = layer.outline.width * pixelsPerUnit / stretch.y;
    image = image.Padded(std::ceil(radius));
    image.Outline(radius, layer.outline.color);
  }
  // Comes after the outline so that the outline fades with the layer.
  if (layer.tint.a < 1) image.Recolor([&](glm::vec4 pixel) { return pixel * glm::vec4(1, 1, 1, layer.tint.a); });

  // Sprites count upward and bitmap rows downward, hence the flipped height here and the negated
  // angle below.
  const Vec2 centre = pixels * Vec2{layer.at.x, 1 - layer.at.y};
  Affine placement = Affine::From(centre, stretch * Vec2{layer.flip ? -1 : 1, 1}, -layer.rotate) *
                     Affine::From(Vec2(image.Size()) / -2.f);
  // Whole pixels keep a layer that is neither turned nor stretched from being blurred.
  placement.origin = glm::round(placement.origin);
  canvas.Draw(image, placement);
}

}  // namespace

Bitmap Rasterise(const SpriteData& sprite, glm::ivec2 pixels) {
  Bitmap canvas(pixels);
  // Needs a height above 0, which SpriteLibrary::Build checks.
  const float pixelsPerUnit = pixels.y / sprite.size.y;
  for (const SpriteLayer& layer : sprite.layers) DrawLayer(canvas, layer, pixelsPerUnit);
  if (sprite.outline.width > 0) canvas.Outline(sprite.outline.width * pixelsPerUnit, sprite.outline.color);
  return canvas;
}

}  // namespace gw
