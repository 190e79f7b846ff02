#pragma once

#include "engine/scene/Node.h"

namespace gw {

// Keeps the world followers right below it from covering one another, as the bars over a crowd would. They are
// placed in turn, those of a higher rank first and then the nearer ones, lower on the screen; each rises just clear of
// those placed before it. One that is still covered after a few rises is hidden, since it could not be read. The
// rises ease, so that nothing jumps as the crowd shifts. A follower whose parts are all hidden takes no room.
class FollowerStack final : public Component {
 public:
  // Canvas units between two stacked followers.
  float gap = 2;

  GW_FIELDS(gap)

 private:
  void Awake() override;
  void Arrange();
};

}  // namespace gw
