#pragma once

#include "engine/core/Task.h"

namespace gw {

// The idle reward.
class HookHelper {
 public:
  static Task<bool> OnGetHookAwardAsync();
};

}  // namespace gw
