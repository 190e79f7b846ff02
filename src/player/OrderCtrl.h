#pragma once

#include "engine/core/Signal.h"

namespace gw {

class OrderBaseView;

// How a task's "go" button reaches the season-pass screen. The screen fills it in each time it is shown.
struct OrderCtrl {
  static inline Ref<gw::OrderBaseView> OrderBaseView;
  // That view's ShowGift, with the view as its owner.
  static inline Action showGift;
};

}  // namespace gw
