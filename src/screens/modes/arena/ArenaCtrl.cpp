/*
 * Estimates an opponent's power from hero levels and a Robot row, through GetArenaProp for each
 * hero and one weighted sum in PowerOf.
 */
#include "screens/modes/arena/ArenaCtrl.h"

#include "config/ConfigManager.h"
#include "engine/core/Numbers.h"

namespace gw {
namespace {

constexpr int kRankingRobot = 4;

int PowerOf(const std::vector<pb::PlayerHeroData>& heroes, int robotId) {
  using enum PropType;
  float power = 0;
  for (const pb::PlayerHeroData& hero : heroes) {
    PropDic stats = ArenaCtrl::GetArenaProp(hero, robotId);
    power += stats[Hp] * 5 + stats[Atk] + stats[Def] + stats[Ap] + 2 * stats[Dex];
  }
  // Truncated once, after the sum, so fractions add up: 10.5 and 10.5 give 21, not 20.
  return Truncate(power);
}

}  // namespace

PropDic ArenaCtrl::GetArenaProp(const pb::PlayerHeroData& hero, int robotId) {
  using enum PropType;
  const std::vector<float> factors = Config().GetRobotAttr(robotId);
  PropDic stats = PropUtil::CreatePropDic();
  size_t next = 0;
  // This list must keep the order of the row's factors; at() throws if there are fewer than six.
  for (const PropType stat : {Hp, Atk, Def, Ap, MDef, Dex})
    stats[stat] = factors.at(next++) * static_cast<float>(hero.heroLv);
  return stats;
}

int ArenaCtrl::GetPowerNum(const pb::PlayerArenaMatchInfoPB& opponent) {
  return PowerOf(opponent.heroList, opponent.type);
}

int ArenaCtrl::GetPowerNum2(const pb::PlayerArenaInfoPB& record) { return PowerOf(record.heroList, kRankingRobot); }

}  // namespace gw
