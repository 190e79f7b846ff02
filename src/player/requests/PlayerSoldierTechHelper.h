/*
 * Declares the requests that load soldier research and raise one entry.
 */
#pragma once

#include "engine/core/Task.h"

namespace gw {

// Soldier research.
class PlayerSoldierTechHelper {
 public:
  static Task<bool> OnGetSoldierTechDataAsync();
  static Task<bool> SoldierTechUpLvAsync(int soldierTechId);
};

}  // namespace gw
