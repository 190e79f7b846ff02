#pragma once

#include "battle/level/buildings/BuildC.h"

namespace gw {

// Any of the ten special towers. It shoots nothing, but lends the skills of its row to the player's units.
class DefenceTowerBuildC : public BuildC {
 public:
  // Each kind serves heroes, melee soldiers or ranged soldiers, or several of these.
  static bool Serves(BuildType tower, UnitType unitType, float attackRange);

  void AddFightData() override { RefreshBuildSkillToUnits(false); }
  // To one unit, if it serves such units; or takes them back.
  void LendSkills(StatusC& status, UnitType unitType, bool isRemoveSkill) const;

  Ref<Node> spawnPoint;  // of the mirror tower's copies
  GW_FIELDS_AFTER(BuildC, spawnPoint)

 private:
  void RemoveAllFightData() override { RefreshBuildSkillToUnits(true); }
  void Work() override;
  void RefreshBuildSkillToUnits(bool isRemoveSkill) const;
};

}  // namespace gw
