#pragma once

#include <optional>
#include <vector>

namespace gw {

// What the world boss screen shares with others.
struct BossCtrl {
  // The heroes that have fought the boss that is being challenged. Absent while the screen is closed.
  static inline std::optional<std::vector<int>> CurUsedList;
};

}  // namespace gw
