#pragma once

#include <cstdint>
#include <string>

#include "config/OneEventId.h"

namespace gw {

inline constexpr int kDailyPvpAllowance = 10;

struct DayChange {
  int64_t now = 0;
  bool hasMonthCard = false;
  bool hasPremiumCard = false;

  // Resets one one-event record for the new day; most stay as they are. Client and server each do it to their own copy.
  void Apply(int oneEventId, std::string& text, int& extend) const;
};

}  // namespace gw
