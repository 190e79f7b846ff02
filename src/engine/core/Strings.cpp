#include "engine/core/Strings.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <utf8proc.h>

namespace gw {
namespace {

constexpr std::string_view whiteSpace = " \t\r\n";

constexpr char32_t kJoiner = 0x200D, kKeycap = 0x20E3;
constexpr char32_t kFirstSkinTone = 0x1F3FB, kLastSkinTone = 0x1F3FF;
// Symbols that show as an empty cell or stand for what could not be read.
constexpr char32_t kBlankSymbols[] = {0x2800, 0xFFFC, 0xFFFD};

// Controls, format characters, private use, unassigned numbers, surrogates and separators, and whatever Unicode
// says to draw as nothing (fillers, variation selectors, the grapheme joiner), though it be a letter or a mark.
bool IsUnseen(char32_t character) {
  switch (utf8proc_category(static_cast<utf8proc_int32_t>(character))) {
    case UTF8PROC_CATEGORY_CC:
    case UTF8PROC_CATEGORY_CF:
    case UTF8PROC_CATEGORY_CO:
    case UTF8PROC_CATEGORY_CN:
    case UTF8PROC_CATEGORY_CS:
    case UTF8PROC_CATEGORY_ZS:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP: return true;
    default:
      return utf8proc_get_property(static_cast<utf8proc_int32_t>(character))->ignorable ||
             std::ranges::count(kBlankSymbols, character) > 0;
  }
}

// A mark sits on the character before it; a name's first has none.
bool IsMark(char32_t character) {
  const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
  return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC || category == UTF8PROC_CATEGORY_ME;
}

// Pictures that a variation selector or a joiner may follow. Skin tones are no pictures of their own, but one may
// stand between a person and the joiner.
bool IsEmoji(char32_t character) {
  return utf8proc_get_property(static_cast<utf8proc_int32_t>(character))->boundclass ==
             UTF8PROC_BOUNDCLASS_EXTENDED_PICTOGRAPHIC ||
         (character >= kFirstSkinTone && character <= kLastSkinTone);
}

bool IsKeycapBase(char32_t character) {
  return (character >= U'0' && character <= U'9') || character == U'#' || character == U'*';
}

// Emoji are built of several code points: a variation selector asks for the coloured picture, a joiner glues two
// pictures into one, as in a rainbow flag. Beside letters they are invisible, so they are kept only inside an emoji.
bool BuildsEmoji(const std::vector<char32_t>& characters, size_t i) {
  const char32_t before = i > 0 ? characters[i - 1] : 0;
  const char32_t after = i + 1 < characters.size() ? characters[i + 1] : 0;
  if (characters[i] == 0xFE0E || characters[i] == 0xFE0F)
    return IsEmoji(before) || (IsKeycapBase(before) && after == kKeycap);
  return characters[i] == kJoiner && (IsEmoji(before) || before == 0xFE0F) && IsEmoji(after);
}

// The text through utf8proc with the given options. A text that is not UTF-8 by our reading comes back as it is, so
// that nothing the checks would refuse is mended into something else first.
std::string Mapped(std::string_view text, int options) {
  if (!IsValidUtf8(text)) return std::string(text);
  utf8proc_uint8_t* mapped = nullptr;
  const utf8proc_ssize_t length =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), static_cast<utf8proc_ssize_t>(text.size()),
                   &mapped, static_cast<utf8proc_option_t>(options));
  const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(mapped, &std::free);
  if (length < 0) return std::string(text);
  return {reinterpret_cast<const char*>(mapped), static_cast<size_t>(length)};
}

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <class Number>
Number Parse(std::string_view text, std::string_view kind) {
  if (const auto value = TryParse<Number>(text)) return *value;
  throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, kind));
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  while (!(text = Trim(text)).empty()) {
    words.emplace_back(text.substr(0, text.find_first_of(whiteSpace)));
    text.remove_prefix(words.back().size());
  }
  return words;
}

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(whiteSpace);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

std::string BlankFault(std::string_view text) { return Trim(text).empty() ? "must not be empty or only spaces" : ""; }

std::string SecretFault(std::string_view text) {
  if (std::string blank = BlankFault(text); !blank.empty()) return blank;
  if (Trim(text).size() != text.size()) return "must not have white space around it";
  const bool isControl =
      std::ranges::any_of(text, [](unsigned char character) { return character < ' ' || character == 0x7F; });
  return isControl ? "must not hold a control character" : "";
}

std::string BooleanFault(std::string_view text) {
  constexpr std::string_view words[] = {"true", "false", "yes", "no", "on", "off", "1", "0"};
  return std::ranges::count(words, ToLower(text)) > 0 ? "" : "must be true or false";
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }
std::optional<int64_t> TryParseInt64(std::string_view text) { return TryParse<int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return TryParse<float>(text); }

int ParseInt(std::string_view text) { return Parse<int>(text, "an integer"); }
int64_t ParseInt64(std::string_view text) { return Parse<int64_t>(text, "an integer"); }
float ParseFloat(std::string_view text) { return Parse<float>(text, "a number"); }

std::vector<int> ParseInts(std::string_view text, char separator) {
  std::vector<int> numbers;
  for (const std::string& piece : Split(text, separator)) numbers.push_back(ParseInt(piece));
  return numbers;
}

std::string FormatFloat(float value) { return fmt::to_string(value == 0 ? 0.0f : value); }

std::string FormatFixed(float value, int decimals) {
  // Rounds the decimal number that the float stands for: 1.15f lies a hair below 1.15 and must still show 1.2.
  double scaled = value * std::pow(10.0, decimals);
  const std::string shifted = fmt::format("{}e{}", value, decimals);
  if (const auto exact = TryParse<double>(shifted)) scaled = *exact;
  const double rounded = std::round(scaled) / std::pow(10.0, decimals);
  return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string FormatTrimmed(float value, int decimals) {
  std::string text = FormatFixed(value, decimals);
  if (text.find('.') == text.npos) return text;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

std::string SubstituteAll(std::string_view pattern, std::span<const std::string> values) {
  std::string result;
  for (size_t open; (open = pattern.find('{')) != pattern.npos;) {
    result.append(pattern.substr(0, open));
    pattern.remove_prefix(open);
    const size_t close = pattern.find_first_not_of("0123456789", 1);
    const bool isPlaceholder = close != pattern.npos && pattern[close] == '}';
    const auto index = isPlaceholder ? TryParse<size_t>(pattern.substr(1, close - 1)) : std::nullopt;
    const bool isKnown = index && *index < values.size();
    result.append(isKnown ? values[*index] : "{");
    pattern.remove_prefix(isKnown ? close + 1 : 1);
  }
  return result.append(pattern);
}

char32_t NextCharacter(std::string_view text, size_t& offset) {
  constexpr char32_t broken = 0xFFFD;
  const auto lead = static_cast<unsigned char>(text.at(offset++));
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return broken;
  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if (offset == text.size() || (text[offset] & 0xC0) != 0x80) return broken;
    character = character << 6 | (text[offset++] & 0x3F);
  }
  // A longer form than the character needs, a UTF-16 surrogate or a number beyond Unicode is no character: each
  // could pass a check in one reading and mean something else in another.
  constexpr char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
  return character < shortest[length] || isSurrogate || character > 0x10FFFF ? broken : character;
}

bool IsValidUtf8(std::string_view text) {
  for (size_t offset = 0; offset < text.size();) {
    const size_t start = offset;
    // U+FFFD written out is a character; the same value from a broken byte is not.
    if (NextCharacter(text, offset) == 0xFFFD && text.substr(start, offset - start) != "\xEF\xBF\xBD") return false;
  }
  return true;
}

std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> characters;
  for (size_t offset = 0; offset < text.size();) {
    const size_t start = offset;
    NextCharacter(text, offset);
    characters.emplace_back(text.substr(start, offset - start));
  }
  return characters;
}

int Utf16Length(std::string_view text) {
  int length = 0;
  for (size_t offset = 0; offset < text.size();) length += NextCharacter(text, offset) > 0xFFFF ? 2 : 1;
  return length;
}

bool IsVisibleWord(std::string_view text) {
  if (!IsValidUtf8(text)) return false;
  std::vector<char32_t> characters;
  for (size_t offset = 0; offset < text.size();) characters.push_back(NextCharacter(text, offset));
  if (!characters.empty() && IsMark(characters.front())) return false;
  for (size_t i = 0; i < characters.size(); ++i) {
    if (IsUnseen(characters[i]) && !BuildsEmoji(characters, i)) return false;
  }
  return true;
}

std::string NormalForm(std::string_view text) { return Mapped(text, UTF8PROC_STABLE | UTF8PROC_COMPOSE); }

std::string FoldedForm(std::string_view text) {
  return Mapped(text, UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_COMPAT | UTF8PROC_CASEFOLD | UTF8PROC_IGNORE);
}

}  // namespace gw
