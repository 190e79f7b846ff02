#pragma once

#include "engine/scene/Node.h"

namespace gw {

// Endless decoration for a widget or a thing in the world. It adds to wherever others put the node.
class Motion : public Component {
 public:
  // Degrees a second, counter-clockwise: on the screen, and lying on the ground.
  float spin = 0;
  float groundSpin = 0;
  // How far it swings each way: up and down, in degrees, and as a share of its scale.
  float bob = 0;
  float sway = 0;
  float pulse = 0;
  // Seconds a swing, and the share of one that it is ahead.
  float period = 1.6f;
  float phase = 0;
  GW_FIELDS(spin, groundSpin, bob, sway, pulse, period, phase)

 private:
  void Update() override;

  float turns_ = 0;
  float wave_ = 0;
  bool isPlaced_ = false;
};

}  // namespace gw
