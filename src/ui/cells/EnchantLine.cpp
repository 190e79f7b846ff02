/*
 * Splits a piece's enchant string at ';' into lines by position and formats a line's stat for
 * display.
 */
#include "ui/cells/EnchantLine.h"

#include "config/ConfigManager.h"
#include "engine/core/Strings.h"

namespace gw {

std::vector<std::optional<EnchantLine>> EnchantLine::Parse(std::string_view encInfo, size_t count) {
  std::vector<std::optional<EnchantLine>> lines;
  for (const std::string& entry : Split(encInfo, ';')) {
    auto& line = lines.emplace_back();
    // An empty entry still takes its place, so later lines keep their positions.
    if (entry.empty()) continue;
    const std::vector<int> fields = ParseInts(entry, ':');
    line = EnchantLine{fields.at(0), static_cast<PropType>(fields.at(1)), fields.at(2), fields.at(3)};
  }
  // Pads but never cuts: three entries with a `count` of 2 stay three.
  lines.resize(std::max(lines.size(), count));
  return lines;
}

std::string EnchantLine::StatName() const { return Config().GetAttributeStr(stat); }

std::string EnchantLine::ValueText() const {
  return Config().IsPerAttribute(stat) ? FormatFixed(value / 10.0f, 1) + "%" : std::to_string(value);
}

}  // namespace gw
