#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

enum class AwardType { Item = 1, Hero, Skill, Troop, NamedItem, Box };

// One entry of an award string, the form in which all rewards travel: "type:id:count|type:id:count".
struct Award {
  AwardType type = AwardType::Item;
  int id = 0;
  int count = 0;
  bool operator==(const Award&) const = default;
};

// "" and "0" hold no award, and empty entries are skipped. An entry short of a field throws std::out_of_range, one
// with a field that is no number std::invalid_argument.
std::vector<Award> ParseAwards(std::string_view text);
// No awards give "".
std::string FormatAwards(std::span<const Award> awards);

}  // namespace gw
