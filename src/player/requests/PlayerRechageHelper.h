#pragma once

#include "config/Records.h"
#include "engine/core/Task.h"

namespace gw {

// Purchases for real money, their delivery, and the rewards that they unlock.
class PlayerRechageHelper {
 public:
  // Starts the purchase of a `Pay` row. The mask stays up until it is delivered, cancelled or has failed.
  static void Pay(const cfg::Pay& offer);
  // Fetches and applies the purchases that the server has credited.
  static Task<bool> OnGetChangeListAsync();

  static Task<bool> OnGetMonthCard(int payid);
  static Task<bool> OnGetFundsReward(int type);
  // `days` count from 1.
  static Task<bool> OnGetPayFirstReward(int type, std::vector<int> days);
};

}  // namespace gw
