#pragma once

#include "engine/core/Task.h"

namespace gw {

// Saves how far the tutorial has come.
class PlayerGuideHelper {
 public:
  static Task<bool> OnUpdateGuideAsync(int index);
};

}  // namespace gw
