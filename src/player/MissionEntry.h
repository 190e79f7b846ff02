#pragma once

#include <string>
#include <string_view>

namespace gw {

// The sub type of the daily task of passing levels.
inline constexpr int kDaliyPassPveguanka = 29;

enum class MissionState { Open, Done, Claimed };

// A mission's progress. The one-event records store it as "id+progress+state"; the target comes from the table.
struct MissionEntry {
  int id = 0;
  int progress = 0;
  int target = 0;
  MissionState state = MissionState::Open;

  // Missing parts count as 0.
  static MissionEntry Parse(std::string_view stored);
  std::string Stored() const;
  bool operator==(const MissionEntry&) const = default;
};

}  // namespace gw
