/*
 * Finds the text font and the emoji font through fontconfig, opens them through SDL_ttf, and tells
 * which characters they cover, how wide a character is and what a text or an emoji looks like in
 * white. Measuring has a font object of its own that stays at one large size, because RenderText
 * changes the size of its font at every call. Opened fonts, measured widths and emoji images live
 * in static variables that later calls share.
 */
#include "engine/render/Fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

namespace gw::fonts {
namespace {

constexpr const char* kTextFamily = "WenQuanYi Micro Hei";
constexpr const char* kEmojiFamily = "Noto Color Emoji";
constexpr int kMeasuringSize = 256;
constexpr size_t kMaxKeptEmoji = 128;
constexpr SDL_Color kWhite{255, 255, 255, 255};

std::string FindFile(const char* family) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr);
  FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, nullptr);
  FcFontSet* found = FcFontList(config, pattern, wanted);
  FcChar8* file = nullptr;
  if (found && found->nfont > 0) FcPatternGetString(found->fonts[0], FC_FILE, 0, &file);
  // The string belongs to the pattern inside `found`, so it is copied before the set is destroyed.
  // Without a match the path is empty, which Open turns into an exception.
  std::string path = file ? reinterpret_cast<const char*>(file) : "";
  if (found) FcFontSetDestroy(found);
  FcObjectSetDestroy(wanted);
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return path;
}

// Stays open until the program ends.
TTF_Font* Open(const char* family, int size) {
  if (!TTF_WasInit()) TTF_Init();
  const std::string file = FindFile(family);
  if (file.empty()) throw std::runtime_error(fmt::format("The font \"{}\" is not installed", family));
  TTF_Font* font = TTF_OpenFont(file.c_str(), size);
  if (!font) throw std::runtime_error(fmt::format("The font file {} cannot be opened: {}", file, TTF_GetError()));
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  return font;
}

TTF_Font* MeasuringFont() {
  static TTF_Font* const font = Open(kTextFamily, kMeasuringSize);
  return font;
}

TTF_Font* EmojiFont() {
  // A font of bitmaps takes the index of a bitmap size in place of a size.
  static TTF_Font* const font = Open(kEmojiFamily, 0);
  return font;
}

}  // namespace

void OpenFonts() {
  MeasuringFont();
  EmojiFont();
}

bool HasCharacter(char32_t character) { return TTF_GlyphIsProvided32(MeasuringFont(), character) != 0; }

bool HasEmoji(char32_t character) { return TTF_GlyphIsProvided32(EmojiFont(), character) != 0; }

float Advance(char32_t character) {
  if (character >= U'一' && character <= U'龥') return 1;
  static std::unordered_map<char32_t, float> advances;
  const auto [entry, isNew] = advances.try_emplace(character);
  if (isNew) {
    // This start value counts as a width of 1 should the call set none. An advance of 128 pixels
    // gives 128 / 256 = 0.5.
    int advance = kMeasuringSize;
    TTF_GlyphMetrics32(MeasuringFont(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

Bitmap RenderText(const std::string& text, int size) {
  static TTF_Font* const font = Open(kTextFamily, kMeasuringSize);
  TTF_SetFontSize(font, std::max(size, 1));
  return Bitmap::Take(TTF_RenderUTF8_Blended(font, text.c_str(), kWhite));
}

const Bitmap& RenderEmoji(const std::string& emoji) {
  static std::unordered_map<std::string, Bitmap> kept;
  if (const auto found = kept.find(emoji); found != kept.end()) return found->second;
  // Emptying the map ends the references returned before, so a caller may hold one only until it
  // asks for another emoji.
  if (kept.size() >= kMaxKeptEmoji) kept.clear();
  return kept[emoji] = Bitmap::Take(TTF_RenderUTF8_Blended(EmojiFont(), emoji.c_str(), kWhite));
}

}  // namespace gw::fonts
