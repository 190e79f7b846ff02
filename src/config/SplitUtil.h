#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace gw {

struct SplitItem {
  int id = 0;
  int num = 0;
  bool operator==(const SplitItem&) const = default;
};

// The packed lists of the tables' cells. An entry short of a field throws std::out_of_range, and one with a field that
// is not a number std::invalid_argument; both name the list.
class SplitUtil {
 public:
  // "id:num|id:num"; only "0" is the empty list.
  static std::vector<SplitItem> Get(std::string_view text);
  // The same for "type:id:num|...".
  static std::vector<SplitItem> Get2(std::string_view text);

  // The `count` integers from field `first` on of `entry`, a part of the list `whole`, with ":" between its fields.
  static std::vector<int> Fields(std::string_view entry, int first, int count, std::string_view whole);
  // For the cells in which "" means nothing, as "0" does.
  static bool IsNone(std::string_view text) { return text.empty() || text == "0"; }

  // A level's three stars as a number from 0 to 7, the first star highest. Anything out of range means no stars.
  static int EncodeStarNum(int star1, int star2, int star3);
  static std::array<int, 3> DecodeStarNum(int star);
};

}  // namespace gw
