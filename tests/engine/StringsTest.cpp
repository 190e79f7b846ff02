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

TEST(Numbers, RulesRoundHalfToEvenAndSaturate) {
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(3.5f), 4);
  EXPECT_EQ(RoundToInt(1e20), std::numeric_limits<int>::max());
  EXPECT_EQ(Truncate(NAN), 0);
}

}  // namespace
}  // namespace gw
