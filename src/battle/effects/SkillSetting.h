#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace gw {

class Node;

// Where a skill's effect appears: on the caster, or at the point aimed at.
enum class BSpawnType { FromPlayer, AtMouse };

// A slot of a unit's active skills, filled from a Skills row.
struct SkillSetting {
  int skillIndex = -1;  // The slot's own index; -1 while it is empty.
  int skillId = 0;      // The row of this level.
  int skillGroupId = 0;
  int skillLv = 0;
  std::string skillName;
  std::string skillIcon;  // Also the address of the effect.
  std::string description;
  Ref<Node> effectTemplate;  // Empty until it has loaded.

  int skillBase = 0;
  int skillFactor = 0;
  int isEffectByWisdom = 0;  // 1 scales with Ap, 2 with Atk.
  int MagicSys = 0;

  // The timed status that it inflicts.
  int buffId = 0;
  int buffHitChance = 0;
  int buffValue1 = 0;
  int buffValue2 = 0;
  int buffDuration = 0;

  int magicRange = 0;  // 0 reaches everywhere.
  int AOERange = 0;
  int impactType = 0;  // Non-zero needs an enemy to aim at.
  int coolDown = 0;    // Seconds.
  int skillNum = 0;    // Uses left, of a skill that counts them.
  BSpawnType skillSpawn = BSpawnType::FromPlayer;
};

}  // namespace gw
