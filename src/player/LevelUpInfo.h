#pragma once

namespace gw {

// The body of OPEN_LEVELUP_PANEL.
struct LevelUpInfo {
  int oldlevel = 0;
  int newlevel = 0;
  bool operator==(const LevelUpInfo&) const = default;
};

}  // namespace gw
