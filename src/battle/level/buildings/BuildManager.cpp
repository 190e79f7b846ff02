/*
 * Answers questions about the buildings under its own node by searching the hierarchy anew on each
 * call, so no list has to be kept in step as buildings come and go. The other methods filter or
 * walk the result of Buildings(), which leaves out broken ones.
 */
#include "battle/level/buildings/BuildManager.h"

#include "battle/level/buildings/DefenceTowerBuildC.h"
#include "config/ConfigManager.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Registry.h"

namespace gw {

GW_COMPONENT(BuildManager)

std::vector<Ref<BuildC>> BuildManager::Buildings() const {
  std::vector<Ref<BuildC>> buildings = GetNode().GetComponentsInChildren<BuildC>();
  std::erase_if(buildings, [](const Ref<BuildC>& building) { return building->isBroke; });
  return buildings;
}

bool BuildManager::IsCanBuildTower(BuildType buildType) const {
  std::vector<Ref<BuildC>> ofKind = Buildings();
  std::erase_if(ofKind, [buildType](const Ref<BuildC>& building) { return building->buildType != buildType; });
  // The limit is read from a standing building's row, so with none standing it is 0, which means
  // no limit. With Num 2, one standing allows another and two do not.
  const int limit = ofKind.empty() ? 0 : ofKind.front()->fightUp->Num;
  return limit <= 0 || Count(ofKind) < limit;
}

Ref<DefenceTowerBuildC> BuildManager::GetDefenceTowerBuildC(BuildType buildType) const {
  for (const Ref<BuildC>& building : Buildings()) {
    if (building->buildType == buildType) return building.As<DefenceTowerBuildC>();
  }
  return nullptr;
}

void BuildManager::CheckSceneBuildSkillsToStatusC(StatusC& status, UnitType unitType) const {
  for (const Ref<BuildC>& building : Buildings()) {
    if (const auto tower = building.As<DefenceTowerBuildC>()) tower->LendSkills(status, unitType, false);
  }
}

}  // namespace gw
