/*
 * Turns a text into placed glyphs in three passes: the text is read into pieces, the pieces are
 * broken into lines, and the lines are aligned in the box. Advances are held in font sizes, so
 * shrinking repeats only the line breaking and never the reading. StripTags runs the same tag
 * reader as the layout, so both agree on what counts as a tag.
 */
#include "engine/render/TextLayout.h"

#include "engine/core/Strings.h"
#include "engine/render/Fonts.h"

namespace gw {
namespace {

constexpr float kEmojiAdvance = 1.2f;
constexpr float kBoldSpacing = 0.03f;
constexpr float kShrinkStep = 0.95f;
// A box made from a text's own measured size must hold that text in spite of rounding.
constexpr float kSlack = 0.01f;
constexpr char32_t kEmojiForm = 0xFE0F;
constexpr char32_t kJoiner = 0x200D;
constexpr std::u32string_view kNeverFirst = U"，。、！？；：）】》」』”’…％,.!?;:)]%";
constexpr std::u32string_view kNeverLast = U"（【《「『“‘([";

struct Piece {
  TextLayout::Glyph glyph;
  char32_t code = 0;
  float advance = 0;  // in font sizes
};

struct Line {
  size_t begin = 0;
  size_t end = 0;
  float width = 0;  // in font sizes
};

// Follows the tags of a rich text.
class Markup {
 public:
  // Steps past the tag at `offset`, if there is a sound one.
  bool Read(std::string_view text, size_t& offset) {
    // Counts both brackets: <color=#RRGGBBAA> takes 17 of the 24 bytes. A lone '<' in plain text
    // thus costs only a short search.
    constexpr size_t kLongestTag = 24;
    if (text[offset] != '<') return false;
    const size_t length = text.substr(offset, kLongestTag).find('>');
    // On failure `offset` stays put, so the caller goes on to read the '<' as an ordinary
    // character. Tags are lowered first, which lets <B> pass too.
    if (length == std::string_view::npos || !Apply(ToLower(text.substr(offset + 1, length - 1)))) return false;
    offset += length + 1;
    return true;
  }

  std::optional<Color> CurrentColor() const { return colors.empty() ? std::nullopt : std::optional(colors.back()); }
  bool IsBold() const { return bold; }

 private:
  bool Apply(const std::string& tag) {
    constexpr std::string_view kColor = "color=";
    if (tag == "b" || tag == "/b") {
      // A flag and not a count: in <b><b>x</b>y the y is no longer bold.
      bold = tag == "b";
    } else if (tag == "/color") {
      // A </color> with nothing to close still counts as a tag and vanishes from the text.
      if (!colors.empty()) colors.pop_back();
    } else {
      const auto color = tag.starts_with(kColor) ? Color::FromHex(tag.substr(kColor.size())) : std::nullopt;
      if (!color) return false;
      colors.push_back(*color);
    }
    return true;
  }

  std::vector<Color> colors;
  bool bold = false;
};

bool IsSpace(char32_t code) { return code <= U' ' || code == U'\u3000'; }
bool IsWordLetter(char32_t code) { return code > U' ' && code < 0x250; }

// Steps past what belongs to the character before `offset` and makes it an emoji; says whether there was any.
bool ReadEmojiTail(std::string_view text, size_t& offset) {
  const size_t start = offset;
  // `offset` follows `next` only when the loop goes round, so a break leaves it before the
  // character that does not belong. A joiner takes the character after it along, whatever that is;
  // one that ends the text is left as a character of its own.
  for (size_t next = offset; next < text.size(); offset = next) {
    const char32_t code = NextCharacter(text, next);
    const bool isSkinTone = code >= 0x1F3FB && code <= 0x1F3FF;
    if (code == kJoiner && next < text.size()) {
      NextCharacter(text, next);
    } else if (code != kEmojiForm && code != U'\u20E3' && !isSkinTone) {
      break;
    }
  }
  return offset != start;
}

std::vector<Piece> ReadPieces(std::string_view text, const TextFormat& format) {
  std::vector<Piece> pieces;
  Markup markup;
  for (size_t offset = 0; offset < text.size();) {
    if (format.rich && markup.Read(text, offset)) continue;
    const size_t start = offset;
    const char32_t code = NextCharacter(text, offset);
    // Dropped so that "\r\n" gives one line break and no extra piece.
    if (code == U'\r') continue;
    const bool mayBeEmoji = code >= 0x2000 && (code < 0x3000 || code > 0xFFFF);
    // The tail has to be read first, and for every character, because it moves `offset`: the bytes
    // cut out below then hold the whole emoji. Without a tail, a character is an emoji only if the
    // text font lacks it and the emoji font has it.
    const bool emoji =
        ReadEmojiTail(text, offset) || (mayBeEmoji && !fonts::HasCharacter(code) && fonts::HasEmoji(code));
    const bool bold = !emoji && (format.bold || markup.IsBold());
    // Control characters are measured as a space. That of a newline is never added up, since lines
    // end before it.
    const float advance = emoji ? kEmojiAdvance : fonts::Advance(std::max(code, U' ')) + (bold ? kBoldSpacing : 0);
    std::string character(code == U'\uFFFD' ? "?" : text.substr(start, offset - start));
    pieces.push_back({{std::move(character), {0, 0}, markup.CurrentColor(), bold, emoji}, code, advance});
  }
  return pieces;
}

bool CanBreakBetween(char32_t left, char32_t right) {
  if (kNeverFirst.find(right) != kNeverFirst.npos || kNeverLast.find(left) != kNeverLast.npos) return false;
  // A space is no word letter, so "ab cd" may break on either side of its space, but not between a
  // and b.
  return !IsWordLetter(left) || !IsWordLetter(right);
}

// As much from `begin` on as fits the width, and at least one character.
Line FitLine(const std::vector<Piece>& pieces, size_t begin, float maxWidth) {
  Line line{begin, begin, 0};
  std::optional<Line> lastBreak;
  for (; line.end < pieces.size() && pieces[line.end].code != U'\n'; ++line.end) {
    const Piece& piece = pieces[line.end];
    // The first piece skips both tests. A line therefore holds at least one character even in a
    // box narrower than that, and BreakLines moves on.
    if (line.end > begin) {
      // Noted before the width test, so that the piece that overflows can itself start the next
      // line. With advances of 0.5 and a width of 2, "ab cde" overflows at d and goes back to the
      // break before c, giving a line of 3 pieces and width 1.5. A word without a break is cut
      // where it overflows.
      if (CanBreakBetween(pieces[line.end - 1].code, piece.code)) lastBreak = line;
      if (line.width + piece.advance > maxWidth) return lastBreak.value_or(line);
    }
    line.width += piece.advance;
  }
  return line;
}

std::vector<Line> BreakLines(const std::vector<Piece>& pieces, float maxWidth) {
  std::vector<Line> lines;
  // There is at least one line, even for an empty text, and the search for the widest line relies
  // on that. "a\n" gives two lines, the second empty.
  for (size_t begin = 0;;) {
    begin = lines.emplace_back(FitLine(pieces, begin, maxWidth)).end;
    if (begin == pieces.size()) return lines;
    // The newline or the one space at the break belongs to neither line; further spaces start the
    // next one.
    if (pieces[begin].code == U'\n' || pieces[begin].code == U' ') ++begin;
  }
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format, Vec2 box) {
  std::vector<Piece> pieces = ReadPieces(text, format);
  const Vec2 limit{box.x > 0 ? box.x + kSlack : INFINITY, box.y > 0 ? box.y + kSlack : INFINITY};
  std::vector<Line> lines;
  // Lines are broken afresh at each size, since a smaller font fits more on a line. The clamp
  // makes the last try use exactly `minSize`: from 32 down to 30 the sizes are 32, 30.4 and 30.
  for (fontSize = format.size;; fontSize = std::max(fontSize * kShrinkStep, format.minSize)) {
    lines = BreakLines(pieces, format.wrap ? limit.x / fontSize : INFINITY);
    size = Vec2{std::ranges::max(lines, {}, &Line::width).width, lines.size() * format.lineHeight} * fontSize;
    // The leading above the first line and below the last may stick out.
    const bool fits = size.x <= limit.x && size.y - (format.lineHeight - 1) * fontSize <= limit.y;
    if (fits || format.minSize <= 0 || fontSize <= format.minSize) break;
  }
  lineCount = static_cast<int>(lines.size());

  const float lineHeight = format.lineHeight * fontSize;
  // Starts half a line above the top of the text, as each line first steps down by a whole one. In
  // a box 100 high, one line of 40 in the middle has its foot at 30, so this gives 90 and the line
  // is centred at 50.
  end.y = (box.y - size.y) * format.align.y + size.y + lineHeight / 2;
  for (const Line& line : lines) {
    end = {(box.x - line.width * fontSize) * format.align.x, end.y - lineHeight};
    for (Piece& piece : std::span(pieces).subspan(line.begin, line.end - line.begin)) {
      piece.glyph.centre = {end.x + piece.advance * fontSize / 2, end.y};
      end.x += piece.advance * fontSize;
      // White space moves the caret but leaves no glyph, so End() also counts trailing spaces.
      if (!IsSpace(piece.code)) glyphs.push_back(std::move(piece.glyph));
    }
  }
}

std::string StripTags(std::string_view text) {
  std::string plain;
  Markup markup;
  for (size_t offset = 0; offset < text.size();) {
    // Going byte by byte is enough, because a '<' never occurs inside a longer UTF-8 sequence.
    if (!markup.Read(text, offset)) plain += text[offset++];
  }
  return plain;
}

}  // namespace gw
