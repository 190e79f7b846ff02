/*
 * Follows components, tasks, signals and loads to their end and checks what still runs, what can
 * still be read and what is reported. A recording component notes its hooks and counts on a task,
 * while the tests destroy nodes and step frames around it. Destruction waits for a step, so the
 * order of Destroy(), Step() and the checks matters in most tests. The last test covers how an
 * ordered map reuses its places.
 */
#include <gmock/gmock.h>

#include "engine/core/OrderedMap.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "tests/support/EngineTest.h"

namespace gw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Lifetime : public EngineTest {};

struct Recorder : Component {
  void Awake() override { events.push_back("awake"); }
  void OnEnable() override { events.push_back("enable"); }
  void Start() override { events.push_back("start"); }
  void Update() override { events.push_back("update"); }
  void OnDisable() override { events.push_back("disable"); }
  void OnDestroy() override { events.push_back("destroy"); }

  Task<> Count() {
    for (;; ++ticks) {
      // The task stops itself through `counting`, so the caller must store it there first. The
      // count starts at 0, and a stopAt of -1 leaves it running.
      if (ticks == stopAt) counting.Stop();
      co_await WaitSeconds(0.1f);
    }
  }
  // Writes to the component after the wait, so it must not be resumed once the component is gone.
  Task<> Await(Task<int> task) { ticks = co_await task; }

  std::vector<std::string> events;
  Task<> counting;
  int ticks = 0, stopAt = -1;
};

TEST_F(Lifetime, AComponentLivesThroughItsHooksAndIsReadableWhileRetained) {
  const Ref<Node> parent = Node::Create("Parent");
  parent->SetActive(false);
  const Ref<Recorder> recorder = Node::Create("Child", parent)->AddComponent<Recorder>();
  // Keeps the object readable after its destruction, when a plain Ref has turned false and throws
  // on use.
  const Retained<Recorder> retained = recorder;
  Step();
  parent->SetActive(true);
  // Destroyed before its first active frame, it still gets start and update in the coming step,
  // then disable and destroy.
  parent->Destroy();
  EXPECT_TRUE(recorder);
  Step();

  EXPECT_FALSE(recorder);
  EXPECT_THROW(recorder->SetEnabled(false), std::logic_error);
  EXPECT_THAT(retained->events, ElementsAre("awake", "enable", "start", "update", "disable", "destroy"));
}

TEST_F(Lifetime, ATaskFollowsGameTimeAndMayStopItself) {
  const auto recorder = Node::Create("A")->AddComponent<Recorder>();
  recorder->stopAt = 7;
  recorder->counting = recorder->Count();
  StepSeconds(0.5f);
  EXPECT_EQ(recorder->ticks, 5);
  Time::SetScale(0);
  StepSeconds(1);
  EXPECT_EQ(recorder->ticks, 5);
  // One second at double speed has room for twenty more waits of 0.1, yet the count halts at 7.
  Time::SetScale(2);
  StepSeconds(1);
  EXPECT_EQ(recorder->ticks, 7);
}

TEST_F(Lifetime, ARequestOutlivesTheComponentThatAwaitedIt) {
  const Promise<int> answer;
  // The reply is a parameter because parameters live in the coroutine; a capture would die with
  // the temporary lambda at the end of this line.
  const auto request = [](Task<int> reply) -> Task<int> { co_return co_await reply + 1; }(answer.GetTask());
  const auto recorder = Node::Create("A")->AddComponent<Recorder>();
  const Task<> waiting = recorder->Await(request);
  recorder->GetNode().Destroy();
  Step();
  answer.Resolve(41);
  // The component's own task has ended with it, while the request, which it merely awaited, goes
  // on to 41 + 1.
  EXPECT_FALSE(waiting.IsRunning());
  EXPECT_EQ(request.Result(), 42);
}

TEST_F(Lifetime, AFailureReachesTheAwaiterOrElseTheLog) {
  const Promise<int> awaited, dropped;
  const auto recorder = Node::Create("A")->AddComponent<Recorder>();
  const Task<> waiting = recorder->Await(awaited.GetTask());
  awaited.Fail(std::make_exception_ptr(std::runtime_error("awaited")));
  dropped.Fail(std::make_exception_ptr(std::runtime_error("dropped")));
  EXPECT_THROW(waiting.Result(), std::runtime_error);
  Step();
  EXPECT_THAT(TakeExceptions(), ElementsAre("dropped"));
}

TEST_F(Lifetime, AListenerMayDestroyItsSignalAndKeepsItsCapturesUntilItsOwnerGoes) {
  const Ref<Node> owner = Node::Create("Owner");
  auto signal = std::make_unique<Signal<>>();
  std::vector<std::string> seen;
  // Forty characters do not fit inside a string object in the common libraries, so the word has
  // heap memory that must outlive the signal.
  signal->Add(owner.Get(), [&, word = std::string(40, 'x')]() -> Task<> {
    signal.reset();
    for (;;) {
      co_await NextFrame();
      seen.push_back(word);
    }
  });
  (*signal)();
  owner->Destroy();
  Step(3);
  // The owner goes during the first step, after the listener has resumed once; the other two steps
  // add nothing.
  EXPECT_THAT(seen, ElementsAre(std::string(40, 'x')));
}

TEST_F(Lifetime, ALoadThatCompletesAfterItsSceneHasGoneLeavesNothingBehind) {
  Templates::Instance().AddXml("test.xml", R"(<Templates><Node name="Slow"/><Node name="Next"/></Templates>)");
  Templates::Instance().extraFrames = [](std::string_view address) { return address == "Slow" ? 5 : 0; };
  const auto loose = InstantiateAsync("Slow");
  const auto parented = InstantiateAsync("Slow", {Node::Create("Parent")});
  // Changes the scene while both slow loads wait out their five extra frames, one bound for the
  // root and one for a parent that goes too.
  const SceneLoad load("Next");
  Step(10);
  EXPECT_EQ(load.Progress(), 1);
  EXPECT_FALSE(loose.Result() || parented.Result());
  EXPECT_THAT(Scene::Root().Children(), IsEmpty());
}

TEST(OrderedMap, NewEntriesTakeTheMostRecentlyFreedPlace) {
  OrderedMap<int, int> map;
  for (const int key : {1, 2, 3, 4}) map[key] = key;
  map.erase(1);
  map.erase(3);
  for (const int key : {2, 5, 6, 7}) map[key] = 0;
  // Keys 1 to 4 take places 0 to 3, and erasing frees 0, then 2. Key 2 stays where it is, 5 takes
  // place 2, 6 takes place 0, and 7 goes to the end.
  EXPECT_THAT(map.Keys(), ElementsAre(6, 2, 5, 4, 7));
}

}  // namespace
}  // namespace gw
