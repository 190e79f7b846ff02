#include "engine/core/Strings.h"

#include <gmock/gmock.h>

#include "engine/core/Numbers.h"

namespace gw {
namespace {

using testing::ElementsAre;

TEST(Strings, SplitKeepsEmptyPieces) {
  EXPECT_THAT(Split("", '|'), ElementsAre(""));
  EXPECT_THAT(Split("a||b|", '|'), ElementsAre("a", "", "b", ""));
}

TEST(Strings, ParsingRefusesAnythingButOneNumber) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseFloat("-0.5"), -0.5f);
  for (const char* junk : {"", "12x", "1.5", "+-1", "1 2", "2147483648"}) EXPECT_FALSE(TryParseInt(junk)) << junk;
  for (const char* junk : {"", "1,5", "nan", "inf"}) EXPECT_FALSE(TryParseFloat(junk)) << junk;
  EXPECT_THROW(ParseInt("twelve"), std::invalid_argument);
}

TEST(Strings, DisplayedNumbersRoundTiesAwayFromZero) {
  EXPECT_EQ(FormatFixed(2.5f, 0), "3");
  EXPECT_EQ(FormatFixed(1.15f, 1), "1.2");
  EXPECT_EQ(FormatFixed(-0.01f, 1), "0.0");
  EXPECT_EQ(FormatTrimmed(19.96f, 1), "20");
  EXPECT_EQ(FormatFloat(10), "10");
}

TEST(Strings, SubstituteLeavesOtherBracesAndItsValuesAlone) {
  EXPECT_EQ(Substitute("{1}/{0} {2} {x} {} {", "{1}", 7), "7/{1} {2} {x} {} {");
}

TEST(Strings, StepsByCharacterAndSurvivesBrokenBytes) {
  EXPECT_THAT(Characters("a英\xE8z"), ElementsAre("a", "英", "\xE8", "z"));
  EXPECT_EQ(Utf16Length("英雄🐉"), 4);
}

TEST(Strings, LongerFormsSurrogatesAndNumbersBeyondUnicodeAreBroken) {
  for (const char* broken : {"\xC0\xAF", "\xE0\x80\xAF", "\xF0\x80\x80\xAF", "\xED\xA0\x80", "\xED\xBF\xBF",
                             "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80", "\xE8\x8B", "\x80", "\xFF"}) {
    size_t offset = 0;
    EXPECT_EQ(NextCharacter(broken, offset), U'\uFFFD') << testing::PrintToString(broken);
    EXPECT_FALSE(IsValidUtf8(broken)) << testing::PrintToString(broken);
  }
  for (const char* valid :
       {"", "/", "\xC2\x80", "\xE0\xA0\x80", "\xED\x9F\xBF", "\xEE\x80\x80", "\xF4\x8F\xBF\xBF", "\xEF\xBF\xBD"}) {
    EXPECT_TRUE(IsValidUtf8(valid)) << testing::PrintToString(valid);
  }
}

TEST(Strings, AVisibleWordHoldsNothingThatHidesOrTurnsText) {
  const struct {
    const char* text;
    bool isVisible;
  } cases[] = {
      {"abcd", true},
      {"白砾领主", true},
      {"\"O'Neil\"", true},
      {"<a>&\\", true},
      {"🐉龙", true},
      {"\u2764\uFE0F", true},                      // heart and the selector that colours it
      {"1\uFE0F\u20E3", true},                     // a keycap
      {"\U0001F3F3\uFE0F\u200D\U0001F308", true},  // flag, selector, joiner, rainbow
      {"\U0001F43B\u200D\u2744\uFE0F", true},      // joiner between two pictures
      {"\U0001F44D\U0001F3FD", true},              // a skin tone
      {"ab\u200Bcd", false},                       // zero width space
      {"ab\u200Dcd", false},                       // a joiner between letters
      {"a\u200D🐉", false},                        // or before a picture from a letter
      {"🐉\u200D", false},                         // or at the end
      {"ab\uFE0Fcd", false},                       // a selector after a letter
      {"1\uFE0F", false},                          // a keycap's selector without its keycap
      {"ab\u202Ecd", false},                       // right-to-left override
      {"\u2066ab\u2069", false},                   // an isolate
      {"\u200Eab", false},                         // a direction mark
      {"ab\u061C", false},                         // the Arabic letter mark
      {"\uFEFFab", false},                         // byte order mark
      {"ab\u2028cd", false},                       // line separator
      {"ab\u2029", false},                         // paragraph separator
      {"ab\u00ADcd", false},                       // soft hyphen
      {"a\u034F", false},                          // grapheme joiner
      {"\u2060ab", false},                         // word joiner
      {"\u3164", false},                           // a Hangul filler
      {"a\u3000b", false},                         // an ideographic space
      {"a b", false},
      {"a\u00A0b", false},
      {"a\tb", false},
      {"ab\x7F", false},        // DEL
      {"ab\xC2\x85", false},    // next line, a C1 control
      {"ab\U000E0041", false},  // a tag
      {"\uFFFD", false},
      {"\xED\xA0\x80", false},
      {"a\xC0\xAF", false},
      // By Unicode category: format characters of several scripts, private use, unassigned, no characters.
      {"\u0600ab", false},
      {"\u06DDab", false},
      {"\u070Fab", false},
      {"ab\U000110BD", false},
      {"\U00013430ab", false},
      {"ab\uE000", false},
      {"ab\u0378", false},
      {"ab\uFDD0", false},
      {"ab\U0001FFFE", false},
      {"a\u1680b", false},                                   // the Ogham space
      {"\u2800", false},                                     // a blank braille cell
      {"cafe\u0301", true},                                  // an accent after its letter
      {"\u0301ab", false},                                   // but not first
      {"\u20E3", false},                                     // nor a keycap without its key
      {"\U0001F468\u200D\U0001F469\u200D\U0001F467", true},  // a family
      {"\U0001F468\U0001F3FD\u200D\U0001F4BB", true},        // a skin tone before a joiner
  };
  for (const auto& [text, isVisible] : cases) EXPECT_EQ(IsVisibleWord(text), isVisible) << text;
}

TEST(Strings, NamesAreStoredComposedAndComparedFolded) {
  using namespace std::string_literals;
  EXPECT_EQ(NormalForm("cafe\u0301"), "caf\u00E9");
  EXPECT_EQ(NormalForm("\uFF41\u212B"), "\uFF41\u00C5");  // a full-width letter stays; the angstrom sign is a letter
  EXPECT_EQ(NormalForm("a\0b"s), "a\0b"s);
  EXPECT_EQ(NormalForm("a\xFF"), "a\xFF");  // no UTF-8: as it came, for the checks to refuse
  EXPECT_EQ(FoldedForm("\uFF21\uFF44\uFF4D\uFF29\uFF4E"), "admin");
  EXPECT_EQ(FoldedForm("CAFE\u0301"), "caf\u00E9");
  EXPECT_EQ(FoldedForm("Stra\u00DFe"), "strasse");
  EXPECT_EQ(FoldedForm("\u767D\u7825"), "\u767D\u7825");
  EXPECT_EQ(FoldedForm("\u2764\uFE0F"), "\u2764");  // what shows nothing is left out
  EXPECT_EQ(FoldedForm("a\xFF"), "a\xFF");
}

TEST(Numbers, RulesRoundHalfToEvenAndSaturate) {
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(3.5f), 4);
  EXPECT_EQ(RoundToInt(1e20), std::numeric_limits<int>::max());
  EXPECT_EQ(Truncate(NAN), 0);
}

TEST(Numbers, CheckedArithmeticGivesNothingWhereTheResultWouldNotFit) {
  constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
  EXPECT_EQ(CheckedSum(kMost - 1, 1), kMost);
  EXPECT_EQ(CheckedSum(kMost, 1), std::nullopt);
  EXPECT_EQ(CheckedSum(int64_t{1} << 40, -(int64_t{1} << 40)), 0);  // wide arguments, a result that fits
  EXPECT_EQ(CheckedProduct(46340, 46340), 2'147'395'600);
  EXPECT_EQ(CheckedProduct(65536, 32768), std::nullopt);
  EXPECT_EQ(CheckedProduct(kLeast, -1), std::nullopt);
  EXPECT_EQ(CheckedProduct<int64_t>(kMost, 2), int64_t{kMost} * 2);
}

}  // namespace
}  // namespace gw
