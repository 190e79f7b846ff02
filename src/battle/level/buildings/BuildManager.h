#pragma once

#include "app/SingleInstances.h"
#include "battle/units/UnitKinds.h"
#include "config/Kinds.h"

namespace gw {

class BuildC;
class DefenceTowerBuildC;
class StatusC;

// On the level's map, above all slots and walls. It knows which buildings stand.
class BuildManager : public SingletonOne<BuildManager> {
 public:
  // In hierarchy order; the main city is not among them.
  std::vector<Ref<BuildC>> Buildings() const;
  // Whether the kind is below its limit. Constructions under way do not count.
  bool IsCanBuildTower(BuildType buildType) const;
  Ref<DefenceTowerBuildC> GetDefenceTowerBuildC(BuildType buildType) const;
  // The special towers lend a new unit their skills.
  void CheckSceneBuildSkillsToStatusC(StatusC& status, UnitType unitType) const;
};

}  // namespace gw
