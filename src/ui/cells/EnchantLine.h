#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/PropType.h"

namespace gw {

// One line of a piece's `encInfo`: "set:stat:value:largest value".
struct EnchantLine {
  // The lines by position, at least `count`; an empty entry has none.
  static std::vector<std::optional<EnchantLine>> Parse(std::string_view encInfo, size_t count);

  std::string StatName() const;
  // "35", or for a stat in per mille "12.5%".
  std::string ValueText() const;

  int enchantId = 0;
  PropType stat{};
  int value = 0, largest = 0;
};

}  // namespace gw
