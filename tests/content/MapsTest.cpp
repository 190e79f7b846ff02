/*
 * Opens each map that the level table names and checks that its spawn points, routes, chests and
 * city can be reached on foot. The test first gathers what the levels need from each map, then
 * Open builds one map at a time, and the Expect helpers search the scene by name and tag. Those
 * searches see whatever is in the scene, so only one map may be there at once.
 */
#include "battle/level/buildings/EmptyBuildC.h"
#include "battle/units/BattleLevel.h"
#include "config/ConfigManager.h"
#include "config/SplitUtil.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/io/Content.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Scene.h"
#include "tests/support/UiTest.h"

namespace gw {
namespace {

// The numbers before the colons in a list like "1:a|2:b#1:c".
std::set<int> Numbers(const std::string& cell) {
  // The set folds repeats together, so the example above gives 1 and 2. An entry without a colon
  // is passed over.
  std::set<int> numbers;
  if (SplitUtil::IsNone(cell)) return numbers;
  for (const std::string& group : Split(cell, '|')) {
    for (const std::string& entry : Split(group, '#')) {
      if (entry.find(':') != entry.npos) numbers.insert(ParseInt(Split(entry, ':').front()));
    }
  }
  return numbers;
}

testing::AssertionResult CanWalk(const Ref<Node>& from, const Ref<Node>& to) {
  // The start may lie at most 0.3 off the walkable ground. A path that only gets part of the way
  // counts as no path.
  if (!Navigation::NearestWalkable(from->Position(), 0.3f))
    return testing::AssertionFailure() << from->Path() << " is off the walkable ground";
  if (Navigation::FindPath(from->Position(), to->Position()).status != NavPathStatus::Complete)
    return testing::AssertionFailure() << "no way from " << from->Path() << " to " << to->Path();
  return testing::AssertionSuccess();
}

class Maps : public UiTest {
 protected:
  void SetUp() override { ASSERT_NO_THROW(db.LoadFolder(Content::DefaultFolder() / "tables")); }

  void Open(const std::string& model) {
    // The old map goes, with a step in between, before the new one is built. Otherwise its tagged
    // nodes could be found in place of the new map's.
    if (field) field->Destroy();
    Step();
    field = Build(fmt::format(R"(<Node><Camera/><Use template="{0}"/><Use template="Hexamap_{0}"/></Node>)", model));
    map = field->Find("Hexamap_" + model);
    // No battle runs here for the walls, plots and chests to join.
    for (const auto& plot : map->GetComponentsInChildren<EmptyBuildC>()) plot->Remove();
    for (const auto& wall : map->GetComponentsInChildren<Building>()) wall->SetEnabled(false);
    for (const auto& chest : map->GetComponentsInChildren<GuardPost>()) chest->SetEnabled(false);
    Step();
  }

  void ExpectRouteToCity(int number) {
    constexpr float kCityReach = 5;
    const Ref<Node> city = Scene::FindWithTag("MainCity");
    Ref<Node> last = map->Find(fmt::format("monsterSpawn{}", number));
    EXPECT_EQ(last->tag, "SpawnPos");
    EXPECT_FALSE(last->Children().empty());
    EXPECT_TRUE(map->Find(fmt::format("monsterMoveLine0{}Effect", number)));
    // exchange hands over the previous point and moves last on to this one, so the legs run from
    // spawn to first waypoint, then first to second. After the loop last is the route's end, which
    // must lie within 5 of the city.
    for (const Ref<Node>& waypoint : map->Find(fmt::format("monsterMoveLine0{}", number))->Children())
      EXPECT_TRUE(CanWalk(std::exchange(last, waypoint), waypoint));
    EXPECT_LT(glm::distance(last->Position(), city->Position()), kCityReach);
  }

  void ExpectBattlefield(const std::set<int>& routes, const std::set<int>& chests) {
    // Fatal only for this helper: the caller still takes its picture.
    ASSERT_EQ(Scene::FindAllWithTag("MainCity").size(), 1);
    const Ref<Node> home = Scene::FindWithTag("PlayerPos");
    EXPECT_TRUE(CanWalk(Scene::FindWithTag("MineralPoint"), home));
    EXPECT_TRUE(map->Find("resBuildPoint6"));
    for (const int number : routes) ExpectRouteToCity(number);
    for (const int number : chests) EXPECT_TRUE(CanWalk(map->Find(fmt::format("ChallengePos{}", number)), home));
  }

  void ExpectThreePlaces(std::string_view tag) {
    const std::vector<Ref<Node>> places = Scene::FindAllWithTag(tag);
    EXPECT_EQ(places.size(), 3);
    for (const Ref<Node>& place : places) EXPECT_TRUE(CanWalk(place, Scene::FindWithTag("PlayerPos")));
  }

  ConfigManager db;
  Ref<Node> field, map;
};

TEST_F(Maps, HoldAllThatTheirLevelsNeedWithinWalkingReach) {
  struct Needs {
    std::set<int> routes, chests;
  };
  // Levels that share a map pool their needs here, so each map is opened once.
  std::map<std::string, Needs> needsByMap;
  for (const cfg::Migong& level : db.MigongDict) {
    Needs& needs = needsByMap[level.Mapmodel];
    needs.routes.merge(Numbers(level.Export));
    needs.chests.merge(Numbers(level.Box));
  }
  ASSERT_FALSE(needsByMap.empty());

  for (const auto& [model, needs] : needsByMap) {
    SCOPED_TRACE(model);
    Open(model);
    ExpectThreePlaces("PlayerPos");
    if (model == "MapArena") {
      ExpectThreePlaces("RedPlayerPos");
    } else {
      ExpectBattlefield(needs.routes, needs.chests);
    }
    Picture(model);
  }
}

}  // namespace
}  // namespace gw
