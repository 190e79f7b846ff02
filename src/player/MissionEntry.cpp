/*
 * Converts a mission's progress to and from its stored text; the target is not part of that text.
 */
#include "player/MissionEntry.h"

#include "engine/core/Strings.h"

namespace gw {

MissionEntry MissionEntry::Parse(std::string_view stored) {
  std::vector<int> parts = ParseInts(stored, '+');
  // Makes the three reads below valid for short text: "7+3" becomes 7, 3 and 0, which is Open.
  parts.resize(3);
  return {.id = parts[0], .progress = parts[1], .state = static_cast<MissionState>(parts[2])};
}

std::string MissionEntry::Stored() const { return fmt::format("{}+{}+{}", id, progress, static_cast<int>(state)); }

}  // namespace gw
