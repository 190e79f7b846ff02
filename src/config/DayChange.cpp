/*
 * Resets or tops up one event record for a new day; IDs not listed stay unchanged.
 */
#include "config/DayChange.h"

namespace gw {

void DayChange::Apply(int oneEventId, std::string& text, int& extend) const {
  switch (oneEventId) {
    case OneEventId::kGuardRanking:
    case OneEventId::kTowerRanking:
    case OneEventId::kEnergyPurchases: text = "0"; break;
    case OneEventId::kDailyCounter:
      text = std::to_string(now);
      // Adds to what is left: 4 with both cards becomes 13. The 64-bit sum avoids overflow while
      // adding.
      extend = static_cast<int>(int64_t{extend} + 6 + (hasMonthCard ? 1 : 0) + (hasPremiumCard ? 2 : 0));
      break;
    case OneEventId::kDailyTasks:
      text = "0";
      extend = 0;
      break;
    case OneEventId::kPvpAllowance: extend = kDailyPvpAllowance; break;
  }
}

}  // namespace gw
