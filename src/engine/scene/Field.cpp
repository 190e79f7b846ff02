/*
 * Turns attribute text into field values and the text of a field list into names. The vector
 * overloads share one template that differs only in the count of numbers.
 */
#include "engine/scene/Field.h"

namespace gw {
namespace {

template <int count>
void ParseVector(std::string_view text, glm::vec<count, float>& value) {
  const std::vector<std::string> words = Words(text);
  // This also refuses a text without words, which would make the modulo below divide by zero.
  if (words.size() != 1 && words.size() != count) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {} numbers", text, count));
  }
  // With one word the index is always 0, so "2" becomes (2, 2, 2).
  for (int i = 0; i < count; ++i) value[i] = ParseFloat(words[i % words.size()]);
}

}  // namespace

void ParseValue(std::string_view text, bool& value) {
  if (text != "true" && text != "false") throw std::invalid_argument(fmt::format("\"{}\" is not true or false", text));
  value = text == "true";
}

void ParseValue(std::string_view text, int& value) { value = ParseInt(text); }
void ParseValue(std::string_view text, int64_t& value) { value = ParseInt64(text); }
void ParseValue(std::string_view text, float& value) { value = ParseFloat(text); }
void ParseValue(std::string_view text, std::string& value) { value = ReplaceAll(text, "\\n", "\n"); }
void ParseValue(std::string_view text, Vec2& value) { ParseVector(text, value); }
void ParseValue(std::string_view text, Vec3& value) { ParseVector(text, value); }

void ParseValue(std::string_view text, Color& value) {
  const auto color = Color::FromHex(text);
  if (!color) throw std::invalid_argument(fmt::format("\"{}\" is not a colour", text));
  value = *color;
}

std::vector<std::string> FieldNames(std::string_view list) {
  std::vector<std::string> names = Words(ReplaceAll(list, ",", " "));
  for (std::string& name : names) {
    // Drops a single underscore, so "keys_, objects_" gives "keys" and "objects", in the order in
    // which the visitor gets the fields.
    if (name.ends_with('_')) name.pop_back();
  }
  return names;
}

}  // namespace gw
