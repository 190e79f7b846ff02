#pragma once

#include "engine/core/Task.h"

namespace gw {

// The shop's entries that cost resources. The new balances come by push.
class PlayerShopHelper {
 public:
  static Task<bool> OnGetShopItemListAsync();
  static Task<bool> OnShopBuyItemAsync(int shopId);
};

}  // namespace gw
