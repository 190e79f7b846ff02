#pragma once

#include "config/Kinds.h"
#include "engine/core/Task.h"

namespace gw {

// The saved line-ups.
class PlayerFormationHelper {
 public:
  static Task<bool> OnGetFormationAsync();
  // A refusal shows nothing.
  static Task<bool> OnUpdateFormationAsync(FormationType type, std::vector<int> idLists);
};

}  // namespace gw
