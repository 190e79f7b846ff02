#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace gw {

// What the world boss screen shares with others.
struct BossCtrl {
  // The heroes that have fought the boss that is being challenged. Absent while the screen is closed.
  static inline std::optional<std::vector<int>> CurUsedList;

  static bool HasFought(int heroId) { return CurUsedList && std::ranges::count(*CurUsedList, heroId) > 0; }
};

}  // namespace gw
