#pragma once

#include <string>

#include "engine/render/Bitmap.h"

// The text font and the colour emoji font. Each opens at its first use and throws when it is not installed.
namespace gw::fonts {

// Both at once, so that a system without one is told so at the start rather than shown no texts or no pictures.
void OpenFonts();

bool HasCharacter(char32_t character);
bool HasEmoji(char32_t character);

// The width that a character takes, in font sizes.
float Advance(char32_t character);

// White, one line high; `size` is in pixels.
Bitmap RenderText(const std::string& text, int size);
// At the one size that the font has, about 128 pixels.
const Bitmap& RenderEmoji(const std::string& emoji);

}  // namespace gw::fonts
