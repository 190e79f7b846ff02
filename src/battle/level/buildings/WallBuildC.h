#pragma once

#include "battle/level/buildings/BuildC.h"

namespace gw {

class ClipPlayer;

enum class OpenDoorType { ToRight, ToLeft, ToUp, ToDown };

// A wall with a gate. It stands in the map from the start, and stays there when it is destroyed.
class WallBuildC : public BuildC {
 public:
  void PlayOpenOrCloseWallAnim(bool isOpen);

  Ref<ClipPlayer> wallSpine;
  OpenDoorType openDoorType = OpenDoorType::ToRight;
  GW_FIELDS_AFTER(BuildC, wallSpine, openDoorType)

 private:
  void Start() override;
  void OnDie() override;
  void PlayGate(std::string_view motion);
};

}  // namespace gw
