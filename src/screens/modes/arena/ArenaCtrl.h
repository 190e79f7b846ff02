#pragma once

#include "player/PropUtil.h"
#include "proto/Arena.pb.h"

namespace gw {

// The power of an opponent is a Robot row's factors times its heroes' levels, whatever else they have.
struct ArenaCtrl {
  static PropDic GetArenaProp(const pb::PlayerHeroData& hero, int robotId);
  static int GetPowerNum(const pb::PlayerArenaMatchInfoPB& opponent);
  // For an entry of the ranking, which names no Robot row.
  static int GetPowerNum2(const pb::PlayerArenaInfoPB& record);
};

}  // namespace gw
