#pragma once

#include "engine/core/Signal.h"

namespace gw {

// How a task's "go" button reaches the season-pass screen. The screen fills it in each time it is shown.
struct OrderCtrl {
  // Shows the gifts tab.
  static inline Action showGift;
};

}  // namespace gw
