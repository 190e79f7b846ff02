#pragma once

#include <recastnavigation/DetourCrowd.h>

#include <vector>

#include "engine/core/Math.h"

namespace gw::bench {

// The floor for a frame: DetourCrowd with its own settings and nothing else, on the scene's mesh. Each agent walks
// from one of the places to another, and is sent on every two seconds.
class BareCrowd {
 public:
  explicit BareCrowd(std::vector<Vec3> places);

  void GiveOrders();
  void Step(float seconds) { crowd_.update(seconds, nullptr); }

 private:
  std::vector<Vec3> places_;
  dtCrowd crowd_;
  size_t frame_ = 0;
};

}  // namespace gw::bench
