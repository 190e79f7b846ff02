#pragma once

#include <array>
#include <string_view>

#include "config/Kinds.h"
#include "config/PropType.h"
#include "proto/Forward.pb.h"

namespace gw {

// The stat formulas (see StatFormulas) on the mirror's state. A hero id names an owned hero or a preview: 0 gives
// zeros, any other id throws. Each call works everything out anew, so keep it out of per-frame code and comparators.
class PropUtil {
 public:
  static PropDic CreatePropDic() { return {}; }
  static TechPropDic CreateTechPropDic() { return {}; }

  static PropDic GetHeroProp(int heroId);
  // An opponent's equipment is not in the player's bag, and so adds nothing.
  static PropDic GetPVPHeroProp(const pb::PlayerHeroData& hero);
  static PropDic GetHeroBaseProp(int heroId);
  static PropDic GetHeroEquipProp(int heroId);
  static PropDic GetHeroEquipProp(const pb::PlayerHeroData& hero);
  static PropDic GetAllCareerLvUnlockPro(const pb::PlayerHeroData& hero);
  static std::array<float, 6> GetPowerLimit(std::string_view text);
  static void AddPowerLimit(std::string_view text, PropDic& stats);
  static float GetHeroPowerNum(int heroId);

  static PropDic GetHeroSoldierBaseProp(int heroId);
  static PropDic GetHeroSoldierBasePropById(int soldierId);
  // Without research.
  static PropDic GetPVPHeroSoldierBaseProp(const pb::PlayerHeroData& hero);
  static PropDic GetHeroSoldierProp(int heroId);

  static TechPropDic GetTechProp(FightType fightType);
};

}  // namespace gw
