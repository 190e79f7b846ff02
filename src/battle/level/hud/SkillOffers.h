#pragma once

#include "config/Records.h"
#include "player/FightHeroData.h"

namespace gw {

// Skill group id to the level on offer.
using SkillOffers = OrderedMap<int, int>;

// Up to three new skills or next levels. There are none once every skill slot holds a skill at its top level.
SkillOffers DrawHeroOffers(const FightHeroData& hero);
SkillOffers DrawSoldierOffers(const LearnedSkills& learned);

}  // namespace gw
