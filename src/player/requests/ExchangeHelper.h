#pragma once

#include "engine/core/Task.h"

namespace gw {

// Redeem codes.
class ExchangeHelper {
 public:
  static Task<bool> OnGetExchangeAwardAsync(std::string excode);
};

}  // namespace gw
