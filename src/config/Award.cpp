/*
 * Reads award strings into lists of awards and writes such lists back in the same form.
 */
#include "config/Award.h"

#include "config/SplitUtil.h"
#include "engine/core/Strings.h"

namespace gw {

// For example, "1:204:3||2:7:1" gives two awards: three of item 204 and one of hero 7.
std::vector<Award> ParseAwards(std::string_view text) {
  std::vector<Award> awards;
  if (SplitUtil::IsNone(text)) return awards;
  for (const std::string& entry : Split(text, '|')) {
    if (entry.empty()) continue;
    const std::vector<int> fields = SplitUtil::Fields(entry, 0, 3, text);
    awards.push_back({static_cast<AwardType>(fields[0]), fields[1], fields[2]});
  }
  return awards;
}

std::string FormatAwards(std::span<const Award> awards) {
  std::vector<std::string> entries;
  for (const Award& award : awards) {
    entries.push_back(fmt::format("{}:{}:{}", static_cast<int>(award.type), award.id, award.count));
  }
  return Join(entries, "|");
}

}  // namespace gw
