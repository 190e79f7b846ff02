/*
 * Reads the number lists packed in table cells and packs three star flags into one number. Both
 * list readers share one loop, which lets Fields cut and check an entry; they differ only in the
 * field where the id starts.
 */
#include "config/SplitUtil.h"

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace gw {
namespace {

std::vector<SplitItem> ReadPairs(std::string_view text, int idField) {
  std::vector<SplitItem> items;
  if (text == "0") return items;
  for (const std::string& entry : Split(text, '|')) {
    const std::vector<int> fields = SplitUtil::Fields(entry, idField, 2, text);
    items.push_back({fields[0], fields[1]});
  }
  return items;
}

}  // namespace

std::vector<SplitItem> SplitUtil::Get(std::string_view text) { return ReadPairs(text, 0); }

std::vector<SplitItem> SplitUtil::Get2(std::string_view text) { return ReadPairs(text, 1); }

std::vector<int> SplitUtil::Fields(std::string_view entry, int first, int count, std::string_view whole) {
  const std::vector<std::string> fields = Split(entry, ':');
  std::vector<int> numbers;
  for (int i = first; i < first + count; ++i) {
    // Fields after the requested ones are ignored: with first 1 and count 2, "4:10:3:9" gives 10
    // and 3.
    if (i >= Count(fields)) {
      throw std::out_of_range(fmt::format("entry \"{}\" in \"{}\" has no field {}", entry, whole, i));
    }
    const std::optional<int> number = TryParseInt(fields[i]);
    if (!number) throw std::invalid_argument(fmt::format("malformed entry \"{}\" in \"{}\"", entry, whole));
    numbers.push_back(*number);
  }
  return numbers;
}

int SplitUtil::EncodeStarNum(int star1, int star2, int star3) {
  // A 2 or a negative number has a bit outside the lowest and turns the whole result into 0; 1, 0,
  // 1 gives 4 + 0 + 1 = 5.
  const bool allFlags = ((star1 | star2 | star3) & ~1) == 0;
  return allFlags ? star1 * 4 + star2 * 2 + star3 : 0;
}

std::array<int, 3> SplitUtil::DecodeStarNum(int star) {
  if (star < 0 || star > 7) return {};
  return {star / 4, star / 2 % 2, star % 2};
}

}  // namespace gw
