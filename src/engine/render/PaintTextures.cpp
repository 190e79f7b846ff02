/*
 * Makes the textures for sprites, characters and emoji, and finds them again. Each of the three
 * functions builds a key from what decides the pixels, returns the kept texture if the surface has
 * one, and otherwise makes a bitmap, recolours or outlines it as asked, and hands it to the
 * surface to keep. The rounding of sizes and tints lets nearly equal requests share a key.
 */
#include "engine/render/PaintTextures.h"

#include "engine/render/Fonts.h"
#include "engine/render/SpriteData.h"

namespace gw {
namespace {

constexpr float kLargestText = 512;

glm::vec4 Whitened(glm::vec4 color) { return {1, 1, 1, color.a}; }

}  // namespace

uint8_t TintByte(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255)); }

glm::u8vec3 TintBytes(Color color) { return {TintByte(color.r), TintByte(color.g), TintByte(color.b)}; }

glm::vec4 Greyed(glm::vec4 color) { return {glm::vec3(Luminance(color)), color.a}; }

float RoundUpToStep(float pixels, int stepsPerDoubling) {
  // With 8 steps per doubling, 100 pixels become 2 to the power of 54 / 8, about 107.6. Rounding
  // up means that a texture is shrunk rather than enlarged.
  return std::exp2(std::ceil(std::log2(std::max(pixels, 2.f)) * stepsPerDoubling) / stepsPerDoubling);
}

int TextPixels(float size) {
  return std::lround(size <= kLargestExactText ? std::max(size, 1.f) : std::min(RoundUpToStep(size, 8), kLargestText));
}

const Surface::Texture& SpriteTexture(Surface& surface, Sprite sprite, int longSide, const SpriteLook& look) {
  const Surface::Key key{reinterpret_cast<uintptr_t>(sprite.Data()), longSide, look.Key()};
  if (const auto* kept = surface.Find(key)) return *kept;
  const Vec2 shape = sprite.Size() / std::max(sprite.Size().x, sprite.Size().y);
  // The longer side gets `longSide` pixels and the other its share, but at least one: a sprite of
  // 400 by 1 at 100 becomes 100 by 1.
  Bitmap image = Rasterise(*sprite.Data(), glm::max(glm::round(shape * static_cast<float>(longSide)), 1.f));
  // Greying comes before the tint, which would otherwise lose its own colour.
  if (look.colours != kPlain) image.Recolor(look.colours == kGrey ? Greyed : Whitened);
  if (look.tint != glm::u8vec3(UINT8_MAX) || look.alpha != UINT8_MAX) {
    const glm::vec4 tint = glm::vec4(glm::vec3(look.tint), look.alpha) / 255.f;
    image.Recolor([tint](glm::vec4 color) { return color * tint; });
  }
  // A fade that held, and so went into the texture, seldom comes back to the same alpha once it moves on.
  return surface.Keep(key, image, look.alpha != UINT8_MAX);
}

const Surface::Texture& CharacterTexture(Surface& surface, const std::string& character, int pixels, int steps) {
  // kCharacter is the last variant, so adding steps to it cannot run into another one.
  const Surface::Key key{std::hash<std::string>{}(character), pixels, kCharacter + steps};
  if (const auto* kept = surface.Find(key)) return *kept;
  Bitmap image = fonts::RenderText(character, pixels);
  const float radius = steps / kSpreadSteps;
  if (steps > 0 && !image.Empty()) {
    // The outline grows outwards and needs room: 3 steps are a radius of 0.75 and take one pixel
    // of padding.
    image = image.Padded(std::ceil(radius));
    image.Outline(radius, {1, 1, 1, 1});
  }
  return surface.Keep(key, image);
}

const Surface::Texture& EmojiTexture(Surface& surface, const std::string& emoji, int pixels, bool grey) {
  const Surface::Key key{std::hash<std::string>{}(emoji), pixels, grey ? kGreyEmoji : kEmoji};
  if (const auto* kept = surface.Find(key)) return *kept;
  const Bitmap& full = fonts::RenderEmoji(emoji);
  // These are whole numbers, so multiplying comes first: 136 by 128 at 64 pixels gives 68 by 64,
  // while dividing first would lose the proportion.
  Bitmap image = full.Shrunk(full.Size() * pixels / std::max(full.Size().y, 1));
  if (grey) image.Recolor(Greyed);
  return surface.Keep(key, image);
}

}  // namespace gw
