#pragma once

#include <cstdint>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/Surface.h"

namespace gw {

// The textures that a Painter keeps on the surface, and the keys that they are found by.

// The variants of a texture. A character's is kCharacter plus its spread in quarter pixels.
enum TextureVariant { kPlain, kGrey, kWhite, kEmoji, kGreyEmoji, kCharacter };

constexpr float kLargestExactText = 64;
constexpr float kSpreadSteps = 4;

// How a sprite's texture is made: its colours, and a tint multiplied into it, alpha too. The processor's renderer
// copies such a texture far quicker than it tints or fades a copy.
struct SpriteLook {
  TextureVariant colours = kPlain;
  glm::u8vec3 tint{UINT8_MAX};
  uint8_t alpha = UINT8_MAX;

  int64_t Key() const {
    return colours | int64_t{tint.r} << 8 | int64_t{tint.g} << 16 | int64_t{tint.b} << 24 | int64_t{alpha} << 32;
  }
};

// In whole steps of 1/255, as the renderer applies a tint.
uint8_t TintByte(float value);
glm::u8vec3 TintBytes(Color color);
glm::vec4 Greyed(glm::vec4 color);
float RoundUpToStep(float pixels, int stepsPerDoubling);

const Surface::Texture& SpriteTexture(Surface& surface, Sprite sprite, int longSide, const SpriteLook& look);
// The pixels that text of a size is rasterised at.
int TextPixels(float size);
// A character `pixels` high, spread by `steps` quarter pixels.
const Surface::Texture& CharacterTexture(Surface& surface, const std::string& character, int pixels, int steps);
const Surface::Texture& EmojiTexture(Surface& surface, const std::string& emoji, int pixels, bool grey);

}  // namespace gw
