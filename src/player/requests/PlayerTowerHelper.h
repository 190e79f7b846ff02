#pragma once

#include "engine/core/Task.h"

namespace gw {

// The campaign's tower slots.
class PlayerTowerHelper {
 public:
  static Task<bool> OnUpdateTowerAsync(int towerIndex, int towerId);
};

}  // namespace gw
