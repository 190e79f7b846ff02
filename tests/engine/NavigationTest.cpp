/*
 * Walks agents over meshes built from XML fields with obstacles and checks that they arrive in
 * time, keep apart or halt where they should. Agents made with Send() are collected in the
 * fixture, so AllArrive() speaks for the whole crowd of a test, early members included. Time is
 * stepped by the tests, and start points come from arithmetic instead of chance, so a run can be
 * repeated exactly.
 */
#include "engine/navigation/Navigation.h"

#include "engine/core/Time.h"
#include "engine/navigation/HexMapGenerator.h"
#include "engine/navigation/NavAgent.h"
#include "tests/support/EngineTest.h"

namespace gw {
namespace {

class Walking : public EngineTest {
 protected:
  Ref<Node> BuildField(std::string_view obstacles = R"(<NavObstacle size="6 14" rotation="0 20 0"/>)") {
    return Build(fmt::format(R"(<WalkableArea size="100 60">{}</WalkableArea>)", obstacles));
  }

  Ref<NavAgent> Send(Vec3 from, Vec3 to) {
    const Ref<Node> node = Node::Create("Walker");
    const Ref<NavAgent> agent = agents.emplace_back(node->AddComponent<NavAgent>());
    node->SetPosition(from);
    agent->SetDestination(to);
    return agent;
  }

  static Vec3 At(const Ref<NavAgent>& agent) { return agent->GetNode().Position(); }
  static bool HasArrived(const Ref<NavAgent>& agent) { return glm::distance(At(agent), agent->Destination()) < 0.08f; }
  bool AllArrive(float seconds) {
    // Stops as soon as the last one is there. With 0 seconds it asks whether they are there
    // already.
    return StepUntil([&] { return std::ranges::all_of(agents, HasArrived); }, seconds);
  }

  std::vector<Ref<NavAgent>> agents;
};

TEST_F(Walking, TwoHundredCrossAMapEachToItsOwnGoalAndTheSameEveryTime) {
  const auto cross = [&] {
    engine.emplace();
    // The old agents went with the old engine and must not be asked for their places.
    agents.clear();
    BuildField();
    // Since 7 and 10 share no factor, i * 7 % 10 shuffles a row without giving two walkers one
    // goal. Walker 13 goes from (-27, -9) to (21, 9); rows are mirrored, so paths cross.
    for (int i = 0; i < 200; ++i) Send({-30 + i % 10, 0, -10 + i / 10}, {20 + i * 7 % 10, 0, 10 - i / 10});
    std::vector<Vec3> midway;
    StepSeconds(10);
    std::ranges::transform(agents, std::back_inserter(midway), At);
    EXPECT_TRUE(AllArrive(30));
    // A second later they must still stand there, not pushed off by one another.
    StepSeconds(1);
    EXPECT_TRUE(AllArrive(0));
    return midway;
  };
  // Compared exactly: the least difference in any coordinate halfway fails.
  EXPECT_TRUE(cross() == cross());
}

TEST_F(Walking, ACrowdCanShareOneGoalAndMayGrowWhileItWalks) {
  BuildField("");
  // Thirty must end within 0.08 of one point, so those who have arrived may not hold the others
  // off.
  for (int i = 0; i < 30; ++i) Send({-10 + i % 5, 0, i / 5}, {3, 0, 3});
  EXPECT_TRUE(AllArrive(10));
  for (int i = 0; i < 1200; ++i) Send({-40 + i % 60, 0, -28 + i / 60}, {-38 + i % 60, 0, -28 + i / 60});
  EXPECT_TRUE(AllArrive(5));
}

TEST_F(Walking, OneWhoStandsIsWalkedAroundAndNotPushed) {
  BuildField("");
  const auto guard = Send({0, 0, 0}, {0, 0, 0});
  guard->speed = 0;
  guard->avoidancePriority = 2;
  const auto walker = Send({-5, 0, 0.05f}, {5, 0, 0});
  float nearest = 10;
  EXPECT_TRUE(StepUntil(
      [&] {
        // Measured in the condition because it runs as the walk goes on; afterwards the closest
        // moment would be lost.
        nearest = std::min(nearest, GroundDistance(At(guard), At(walker)));
        return HasArrived(walker);
      },
      5));
  EXPECT_GT(nearest, 0.6f);
  EXPECT_EQ(At(guard), Vec3());
}

TEST_F(Walking, AnAgentWaitsForItsMeshAndHeedsPauseStopAndBeingMoved) {
  // Sent before there is a mesh. The destination must be remembered, as it is not set again once
  // the field is built.
  const auto agent = Send({10, 0, 0}, {40, 0, 0});
  agent->speed = 3;
  agent->stoppingDistance = 2;
  Step(3);
  EXPECT_EQ(agent->PathStatus(), NavPathStatus::Invalid);
  BuildField();
  StepSeconds(1);
  // One second at speed 3 leads from 10 to 13. The remaining 27 count up to the goal at 40,
  // without taking off the stopping distance.
  EXPECT_NEAR(At(agent).x, 13, 0.01f);
  EXPECT_NEAR(agent->RemainingDistance(), 27, 0.01f);

  Time::SetScale(0);
  Step(5);
  Time::SetScale(1);
  agent->isStopped = true;
  Step(5);
  EXPECT_NEAR(At(agent).x, 13, 0.01f);

  agent->isStopped = false;
  agent->GetNode().SetPosition({35, 0, 0});
  StepSeconds(2);
  // Two seconds would allow 6 units from 35, but it halts at 40 - 2 = 38.
  EXPECT_NEAR(At(agent).x, 38, 0.05f);
}

TEST_F(Walking, AWallGivesAPartialPathUntilItFalls) {
  const auto field = BuildField(R"(<NavObstacle size="2 80"/>)");
  const auto agent = Send({-5, 0, 0}, {5, 0, 0});
  const NavPath path = agent->CalculatePath({5, 0, 0});
  ASSERT_EQ(path.status, NavPathStatus::Partial);
  // The wall's face is at -1, and it is longer than the field is wide, so the path ends about 0.3
  // in front of it.
  EXPECT_LT(glm::distance(path.corners.back(), Vec3(-1.3f, 0, 0)), 0.3f);
  EXPECT_FALSE(AllArrive(3));
  EXPECT_LT(glm::distance(At(agent), path.corners.back()), 0.08f);
  EXPECT_FALSE(Navigation::NearestWalkable({0, 0, 0}, 1));
  EXPECT_LT(glm::distance(Navigation::NearestWalkable({-7.3f, 0, 2.1f}, 1).value(), Vec3(-7.3f, 0, 2.1f)), 0.001f);

  // The agent gets no new order: it must notice by itself that the way is open.
  field->Child(0)->SetActive(false);
  EXPECT_TRUE(AllArrive(3));
}

TEST_F(Walking, AChaserFindsItsWayThroughAWood) {
  std::string trees;
  for (int i = 0; i < 150; ++i) {
    // The remainders scatter the trees over x -35 to 35 and z -26 to 26, the same in each run.
    trees += fmt::format(R"(<NavObstacle radius="0.7" position="{} 0 {}"/>)", i * 37 % 71 - 35, i * 23 % 53 - 26);
  }
  BuildField(trees);
  for (int i = 0; i < 10; ++i) Send({-45, 0, i * 5 - 25}, {});
  for (int frame = 0; frame < 600; ++frame, Step()) {
    // A new goal in each frame, sliding from z -15 to 14.95, must not keep the walkers from moving
    // on.
    for (const auto& agent : agents) agent->SetDestination({45, 0, frame * 0.05f - 15});
  }
  EXPECT_TRUE(AllArrive(15));
}

TEST_F(Walking, NobodyIsCaughtOnTheSeamsOfTheMesh) {
  BuildField(R"(<NavObstacle size="4 4" position="16 0 0"/><NavObstacle radius="2" position="-16 0 16"/>)");
  const Vec3 points[] = {{0, 0, 0},   {-20, 0, 0},  {24, 0, 0},  {0, 0, 16},   {0, 0, -20},   {16, 0, 16},
                         {-8, 0, -8}, {-20, 0, 20}, {32, 0, 16}, {16, 0, -16}, {-1.25f, 0, 0}};
  const auto agent = Send({}, {});
  for (const Vec3& from : points) {
    for (const Vec3& to : points) {
      agent->GetNode().SetPosition(from);
      agent->SetDestination(to);
      // Allows 1.5 seconds plus a fifth more than the straight line takes, so a walker that
      // hesitates or strays far fails. With 11 points that makes 121 walks.
      EXPECT_TRUE(AllArrive(1.5f + 1.2f * glm::distance(from, to) / agent->speed))
          << from.x << " " << from.z << " to " << to.x << " " << to.z;
    }
  }
}

TEST_F(Walking, AGeneratedHexMapCanBeCrossed) {
  EXPECT_EQ(Node::Create("Maps")->AddComponent<HexMapGenerator>()->CreateMap("Trial")->ChildCount(), 127);
  Send({-18, 0, 0}, {8, 0, 15});
  EXPECT_TRUE(AllArrive(12));
}

}  // namespace
}  // namespace gw
