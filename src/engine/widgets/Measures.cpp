/*
 * Turns attribute texts into measures with overloads of ParseValue that build on one another: an
 * extent is read as lengths, edges and unnamed anchors as plain numbers. An extent or edges with
 * the wrong count of parts throw std::invalid_argument.
 */
#include "engine/widgets/Measures.h"

#include <map>

#include "engine/scene/Field.h"

namespace gw {

void ParseValue(std::string_view text, Length& value) {
  if (text == "auto" || text.empty()) {
    value = {};
  } else if (text == "fill") {
    value = Length::Fill();
  } else if (text.ends_with('%')) {
    value = {Length::Kind::Share, ParseFloat(text.substr(0, text.size() - 1)) / 100};
  } else {
    value = Length::Units(ParseFloat(text));
  }
}

void ParseValue(std::string_view text, Extent& value) {
  const std::vector<std::string> words = Words(text);
  if (words.empty() || words.size() > 2) throw std::invalid_argument("a size is one or two lengths");
  // A single word is both the front and the back, so "240" sets both sides.
  ParseValue(words.front(), value.sides[kAxisX]);
  ParseValue(words.back(), value.sides[kAxisY]);
}

void ParseValue(std::string_view text, Edges& value) {
  std::vector<float> sides;
  ParseValue(text, sides);
  const size_t count = sides.size();
  if (count != 1 && count != 2 && count != 4) throw std::invalid_argument("edges are one, two or four numbers");
  // The remainders fill in what was left out: with "4 8", 3 % 2 and 1 % 2 pick 8 for left and
  // right, while 2 % 2 picks 4 for the bottom, as for the top.
  value = {.low = {sides[3 % count], sides[2 % count]}, .high = {sides[1 % count], sides[0]}};
}

void ParseValue(std::string_view text, Anchor& value) {
  static const std::map<std::string_view, Vec2> named = {
      {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
      {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
      {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
  };
  const auto point = named.find(text);
  if (point == named.end()) return ParseValue(text, value.point);
  value.point = point->second;
}

}  // namespace gw
