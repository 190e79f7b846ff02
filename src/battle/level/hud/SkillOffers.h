#pragma once

#include "config/Records.h"
#include "player/FightHeroData.h"

namespace gw {

// Skill group id to the level on offer.
using SkillOffers = OrderedMap<int, int>;

// Up to three new skills or next levels. There are none once every skill slot holds a skill at its top level.
SkillOffers DrawHeroOffers(const FightHeroData& hero);
SkillOffers DrawSoldierOffers(const LearnedSkills& learned);

// What the side's soldiers have learned. Each squad's picks are kept in the entry of its own hero, so every entry of
// the line-up counts: the levels of each group together, and the row of each group's highest level.
LearnedSkills SideSoldierSkills(const FightLineUp& lineUp);
std::vector<int> SideSoldierSkillRows(const FightLineUp& lineUp);

}  // namespace gw
