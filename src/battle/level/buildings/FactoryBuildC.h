#pragma once

#include "battle/level/buildings/BuildC.h"

namespace gw {

// The barracks: it makes every hero's squad larger.
class FactoryBuildC : public BuildC {
 public:
  void AddFightData() override;

  bool isInDestroy = false;  // its places no longer count

 private:
  void RemoveAllFightData() override;
};

}  // namespace gw
