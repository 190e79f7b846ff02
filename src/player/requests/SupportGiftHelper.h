#pragma once

#include "engine/core/Task.h"

namespace gw {

// The support-gift chain's steps that are free or cost crystals.
class SupportGiftHelper {
 public:
  static Task<bool> OnGetSupportGiftAwardAsync(int id);
};

}  // namespace gw
