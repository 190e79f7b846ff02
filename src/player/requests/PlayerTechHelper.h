#pragma once

#include "engine/core/Task.h"

namespace gw {

// The campaign's research tree. `points` is what the player has left afterwards; a refusal shows nothing.
class PlayerTechHelper {
 public:
  static Task<bool> OnGetTechAsync();
  static Task<bool> OnUpdateTechAsync(int id, int lvMax, int points);
  static Task<bool> OnResetTechAsync(int points);
};

}  // namespace gw
