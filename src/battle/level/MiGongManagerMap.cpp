/*
 * Loads the two halves of a map and answers questions about places on it. RandomMap brings in the
 * hex map with the markers, build slots and routes, and CreateMap adds the scenery, the camera's
 * limits and the music. FindRoutes then pairs the spawn points with their paths. Most lookups
 * depend on that order: they need BuildParentObj or the main city, and many give null or an empty
 * list while it is absent.
 */
#include "app/SoundSystem.h"
#include "battle/level/MiGongManager.h"
#include "battle/level/buildings/BuildManager.h"
#include "battle/level/buildings/DefenceTowerBuildC.h"
#include "battle/level/buildings/EmptyBuildC.h"
#include "battle/level/buildings/MainCityBuildC.h"
#include "battle/units/SpawnPlayerC.h"
#include "config/ConfigManager.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/io/Application.h"
#include "engine/render/TouchCamera.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Text.h"
#include "player/NetworkPlayerManager.h"
#include "ui/guide/GuideCtrl.h"

namespace gw {
namespace {

// On a map's scenery: what the camera may show. Y is the world's z.
struct MapCameraBound : Component {
  float BoundMinX = 0, BoundMinY = 0, BoundMaxX = 0, BoundMaxY = 0;
  GW_FIELDS(BoundMinX, BoundMinY, BoundMaxX, BoundMaxY)
};
GW_COMPONENT(MapCameraBound)

// The path of the monsters of one spawn point.
struct AllyWayPoint : Component {
  std::vector<Ref<Node>> allyWayPoint;
  GW_FIELDS(allyWayPoint)
};
GW_COMPONENT(AllyWayPoint)

constexpr float kStartZoom = 17;

// The zero is a fixed part of the name and no padding: 3 gives monsterMoveLine03 and 10 gives
// monsterMoveLine010.
std::string RouteName(int number) { return fmt::format("monsterMoveLine0{}", number); }

}  // namespace

// Nothing is random here: the level's row names the map. It goes under the spawner's node at the
// local origin.
Task<bool> MiGongManager::RandomMap() {
  BuildParentObj = co_await InstantiateAsync("Hexamap_" + migong->Mapmodel, {&spawnPlayerC->GetNode(), Vec3()});
  if (!BuildParentObj) co_return false;
  versionText->SetText(Application::Version());
  // Has to follow the load, because ShowTutorialSlot looks for the slot inside BuildParentObj.
  if (GuideCtrl::IsOn() && GuideCtrl::ClientStep() < GuideStep::CallSoldier) ShowTutorialSlot(false);
  co_return true;
}

void MiGongManager::ShowTutorialSlot(bool isShow) const {
  if (Mirror().PlayerBaseData->pveMaxLevel != GuideCtrl::kTutorialLevel) return;
  if (!BuildParentObj || BuildParentObj->name != "Hexamap_MapBingXue1") return;
  // Find's result is used unchecked, so this map must keep a child of that name.
  BuildParentObj->Find("resBuildPoint3")->SetActive(isShow);
}

Task<bool> MiGongManager::CreateMap() {
  const Ref<Node> scenery = co_await InstantiateAsync(migong->Mapmodel);
  if (!scenery) co_return false;
  // Scenery without bounds is allowed; the camera then keeps the limits and zoom it already has.
  if (const Ref<MapCameraBound> bound = scenery->GetComponent<MapCameraBound>()) {
    mobileTouchCamera->boundMin = {bound->BoundMinX, bound->BoundMinY};
    mobileTouchCamera->boundMax = {bound->BoundMaxX, bound->BoundMaxY};
    mobileTouchCamera->SetZoom(kStartZoom);
  }
  PlaySound(migong->Mapaudio, SoundLayer::BG);
  co_return true;
}

// Call it after RandomMap has succeeded, since the error message reads the map's name.
Ref<Node> MiGongManager::FindMarker(std::string_view tag) const {
  const Ref<Node> marker = Scene::FindWithTag(tag);
  if (!marker) Log::Error("The map {} has nothing tagged {}.", BuildParentObj->name, tag);
  return marker;
}

void MiGongManager::FindRoutes() {
  enermyBornObjs = Scene::FindAllWithTag("SpawnPos");
  // Sorts by the number in the name, because as text monsterSpawn10 would come before
  // monsterSpawn2.
  std::ranges::sort(enermyBornObjs, {},
                    [](const Ref<Node>& point) { return ParseInt(ReplaceAll(point->name, "monsterSpawn", "")); });
  // Routes are matched by position in the sorted list, so the point at index 0 belongs to route 1.
  // The spawn points' numbers must therefore run from 1 without gaps: with 1, 2 and 4, the third
  // point would get route 3.
  for (int number = 1; number <= Count(enermyBornObjs); ++number) {
    const Ref<AllyWayPoint> route = enermyBornObjs[0]->Parent()->Find<AllyWayPoint>(RouteName(number));
    if (!route) throw std::runtime_error(fmt::format("The map {} has no {}.", BuildParentObj->name, RouteName(number)));
    enermyMoveLines[number] = route->allyWayPoint;
  }
}

void MiGongManager::SetEnermyMoveLineEffShow(int lineIdx, bool isShow) {
  // Also guards the [0] below: a known route means that FindRoutes found at least one spawn point.
  if (!enermyMoveLines.contains(lineIdx)) return;
  const Ref<Node> marks = enermyBornObjs[0]->Parent()->Find(RouteName(lineIdx) + "Effect");
  if (!marks) return;
  marks->SetLocalPosition({0, 0.1f, 0});
  marks->SetActive(isShow);
}

// Null until SpawnMainCity has placed the city; GetCurLvMainCity and GetMineSpawnPoint pass that
// null on.
Ref<MainCityBuildC> MiGongManager::MainCity() const { return spawnPlayerC->mainCity.As<MainCityBuildC>(); }

Ref<Node> MiGongManager::GetCurLvMainCity() {
  const Ref<MainCityBuildC> city = MainCity();
  return city ? city->Model() : nullptr;
}

// The point is a child of the city's current model. playerBornTrans keeps a copy of this answer,
// so ResetMainCityPoints has to be called again when the model is replaced.
Ref<Node> MiGongManager::GetMineSpawnPoint() {
  const Ref<Node> model = GetCurLvMainCity();
  return model ? model->Find("spawnPoint") : nullptr;
}

// The longer axis of the way to the deposit picks the side. An offset of x 3, z -5 gives
// downPoint, and x -4, z 2 gives leftPoint. A tie goes to top or down, and no offset at all gives
// topPoint. The city must be standing, as its model is used unchecked.
std::array<Ref<Node>, 3> MiGongManager::GetMainCityMinePoints(Vec3 mineralPos) {
  const Ref<Node> model = GetCurLvMainCity();
  const Vec3 way = mineralPos - model->Position();
  const char* side = way.x > 0 ? "rightPoint" : "leftPoint";
  if (std::abs(way.z) >= std::abs(way.x)) side = way.z >= 0 ? "topPoint" : "downPoint";
  const auto point = [&](int number) { return model->Find(fmt::format("{}/mainCityMinePoint{}", side, number)); };
  return {point(1), point(2), point(3)};
}

std::vector<Ref<Building>> MiGongManager::GetAllBuildCs() {
  std::vector<Ref<Building>> buildings;
  if (!BuildParentObj) return buildings;
  for (const Ref<BuildC>& building : BuildManager::Instance()->Buildings()) {
    // Walls are left out, so callers that go through the buildings do not meet them.
    if (building->buildType != BuildType::Wall) buildings.emplace_back(building);
  }
  return buildings;
}

std::vector<Ref<EmptyBuildC>> MiGongManager::GetAllEmptyBuildCs() const {
  if (!BuildParentObj) return {};
  std::vector<Ref<EmptyBuildC>> slots = BuildParentObj->GetComponentsInChildren<EmptyBuildC>();
  // A slot whose component is switched off does not count as empty.
  std::erase_if(slots, [](const Ref<EmptyBuildC>& slot) { return !slot->IsEnabled(); });
  return slots;
}

Ref<Node> MiGongManager::GetMirrorTowerSpawnPoint() {
  const Ref<DefenceTowerBuildC> tower = BuildManager::Instance()->GetDefenceTowerBuildC(BuildType::MirrorTower);
  // Null while no mirror tower stands.
  return tower ? tower->spawnPoint : nullptr;
}

void MiGongManager::CheckSceneBuildSkillsToStatusC(StatusC& status, UnitType type) {
  BuildManager::Instance()->CheckSceneBuildSkillsToStatusC(status, type);
}

}  // namespace gw
