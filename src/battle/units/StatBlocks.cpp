/*
 * Joins ids with bars into table keys, so that ids 1 and 23 never collide with 12 and 3.
 */
#include "battle/units/StatBlocks.h"

#include <fmt/format.h>

namespace gw {

std::string BaseSkillAttribute::InstantKillKey(int attackerUnitId, int skillId) {
  return fmt::format("{}|{}", attackerUnitId, skillId);
}

std::string BaseSkillAttribute::SummonKey(int buffId, int heroId, int soldierId) {
  return fmt::format("{}|{}|{}", buffId, heroId, soldierId);
}

}  // namespace gw
