/*
 * Exercises the client's shared services on an engine that the tests step by hand: timers, single
 * instances, the log file, sound, and the loading of sprites and models. Much of the work finishes
 * only when a frame runs, so a test typically makes its request, steps, and then looks at the
 * result. The number of steps and the order of requests are often the very thing under test.
 */
#include <gmock/gmock.h>

#include "app/DebugWrapper.h"
#include "app/LoggerManager.h"
#include "app/SingleInstances.h"
#include "app/SoundSystem.h"
#include "app/TimeHelper.h"
#include "assets/AtlasController.h"
#include "assets/LoadAsssetSystem.h"
#include "assets/LoadHistory.h"
#include "assets/ResUtil.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Templates.h"
#include "tests/support/EngineTest.h"

namespace gw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Services : public EngineTest {};

TEST_F(Services, TimersRunThreeCallsABudgetAndTheBudgetSpansFrames) {
  int calls = 0;
  const auto callsAfterAFrame = [&](int scheduled) {
    for (int i = 0; i < scheduled; ++i) TimeHelper::Invoke([&] { ++calls; }, 0);
    Step();
    // Returns the count and sets it back to zero, so that each frame is counted alone.
    return std::exchange(calls, 0);
  };
  // The first frame uses up a budget of three and leaves two calls waiting. They take two of the
  // next budget, whose last place is still open in the third frame, so only one of the two new
  // calls runs there. A budget renewed every frame would have run both.
  EXPECT_EQ(callsAfterAFrame(5), 3);
  EXPECT_EQ(callsAfterAFrame(0), 2);
  EXPECT_EQ(callsAfterAFrame(2), 1);
}

TEST_F(Services, TimersIgnoreThePauseAndAFailedOrCancelledCallIsGone) {
  std::vector<std::string> ran;
  // With the scale at zero, scaled time stands still, so "later" can run only if timers count
  // unscaled time.
  Time::SetScale(0);
  // Scheduled ahead of "later" with the same delay, to show that a call that throws does not hold
  // up the ones behind it. It is reported once, so it is not tried again in the rest of the
  // second.
  TimeHelper::Invoke([] { throw std::runtime_error("failed"); }, 0.5f);
  TimeHelper::Invoke([&] { ran.push_back("later"); }, 0.5f);
  TimeHelper::Invoke([&] { ran.push_back("cancelled in time"); }, 0.5f)->Break();
  // With no delay the call is already due, and breaking it right after scheduling no longer stops
  // it, unlike the one above.
  TimeHelper::Invoke([&] { ran.push_back("cancelled when due"); }, 0)->Break();
  StepSeconds(1);
  EXPECT_THAT(ran, ElementsAre("cancelled when due", "later"));
  EXPECT_THAT(TakeExceptions(), ElementsAre("failed"));
}

TEST_F(Services, ASuperfluousSingleInstanceNeverDisplacesTheFirst) {
  struct Only : SingleInstanceComponent<Only> {};
  const Ref<Only> first = Node::Create("First")->AddComponent<Only>();
  // The second round shows that removing the first extra did not clear or replace the registered
  // instance.
  for (int copy = 0; copy < 2; ++copy) {
    const Ref<Only> extra = Node::Create("Extra")->AddComponent<Only>();
    Step();
    EXPECT_FALSE(extra);
    EXPECT_EQ(Only::Instance(), first);
  }
}

TEST_F(Services, TheLogFileGetsOnlyTaggedMessages) {
  const auto logger = Node::Create("Logger")->AddComponent<LoggerManager>();
  Log::Warning("LoginView opened");
  Log::Info("login failed");
  DebugWrapper::LogError("Log x");
  const std::string file = logger->ReadLogFile();
  // The white space is part of the expectation: it pins the line end and the blank lines that
  // follow a message in the file.
  EXPECT_THAT(file, HasSubstr("Warning : LoginView opened\r\n      \n  \n"));
  EXPECT_THAT(file, HasSubstr("Error : 2026-01-06 12:00:00:0000  : Log x"));
  EXPECT_THAT(file, testing::Not(HasSubstr("login failed")));
}

TEST_F(Services, MusicIsNotRestartedByItsOwnNameButASoundIs) {
  std::vector<std::string> started;
  Mixer::Instance().onPlay.Add([&](AudioClip clip) { started.push_back(clip.Name()); });
  // Both sounds are requested in each of two rounds. The music is still playing in the second, so
  // it adds no start, while the other sound is started again.
  for (int time = 0; time < 2; ++time) {
    PlaySound("denglubeijing", SoundLayer::BG);
    PlaySound("Reward_09", SoundLayer::UI);
    Step();
  }
  EXPECT_THAT(started, ElementsAre("denglubeijing", "Reward_09", "Reward_09"));

  const auto sound = GetSystem<ISoundSystem>();
  sound->Stop(SoundLayer::BG);
  EXPECT_FALSE(sound->Source(SoundLayer::BG)->IsPlaying());
  EXPECT_TRUE(sound->Source(SoundLayer::UI)->IsPlaying());
  EXPECT_FALSE(GetSystem<SoundSystem>()) << "services are found by their interface only";
}

// Whether the sound's load was remembered when its caller went on.
Task<bool> RememberedOnArrival(std::string sound, bool release) {
  // The history is read as soon as the wait ends, so the result tells what it held at that moment
  // and not at the end of the frame. `sound` is taken by value because the coroutine still uses it
  // after being suspended.
  co_await GetSystem<ILoadAsssetSystem>()->LoadAssetAsync(sound, release);
  co_return LoadHistory::Instance().Contains(sound);
}

TEST_F(Services, ASoundReachesItsCallerBeforeItsLoadIsRememberedOrLetGo) {
  for (const auto [sound, release] : {std::pair{"Reward_09", false}, {"yisell", true}}) {
    const Task<bool> load = RememberedOnArrival(sound, release);
    Step();
    // The result may be read only once the task has finished, hence the assertion before it.
    ASSERT_FALSE(load.IsRunning()) << sound;
    EXPECT_FALSE(load.Result()) << sound;
    // By the end of the step the load has been settled: "Reward_09" is remembered, "yisell" was
    // released and is not.
    EXPECT_EQ(LoadHistory::Instance().Contains(sound), !release) << sound;
  }
}

TEST_F(Services, AtlasesArriveAfterFirstUseAndOddQualitiesLookLikeTheFirst) {
  // The first request finds no sprite yet, but it sets off the loading that the following step
  // completes.
  EXPECT_FALSE(AtlasController::GetItemBgSprite(5));
  Step();
  EXPECT_EQ(AtlasController::GetItemBgSprite(5).Name(), "ItemBg5");
  EXPECT_EQ(AtlasController::GetItemBgSprite(6).Name(), "ItemBg1");
  EXPECT_EQ(AtlasController::GetCampIcon(4).Name(), "Hero_Warrior");
  EXPECT_EQ(AtlasController::GetSkilPinzhiSprite(1).Name(), "skill_SS");
}

TEST_F(Services, ASlotKeepsTheModelThatWasAskedForLast) {
  Templates::Instance().AddXml("test.xml", R"(<Templates><Node name="Slow"/><Node name="Quick"/></Templates>)");
  // "Slow" is asked for first but arrives three frames later than "Quick", so without a check for
  // the latest request it would end up in the slot. Six steps are enough for both to arrive.
  Templates::Instance().extraFrames = [](std::string_view address) { return address == "Slow" ? 3 : 0; };
  const Ref<Node> slot = Build(R"(<Node><Node name="Old"/></Node>)");
  ResUtil::LoadSpine(slot, "Slow");
  ResUtil::LoadSpine(slot, "Quick");
  Step(6);
  ASSERT_EQ(slot->ChildCount(), 1);
  EXPECT_EQ(slot->Child(0)->name, "Quick");

  // What the slot showed belongs to an earlier request, so a model that fails to load leaves it empty.
  Templates::Instance().shouldFail = [](std::string_view address) { return address == "Broken"; };
  // "Quick" is on show at this point, so an empty slot afterwards means that it was removed even
  // though nothing came to replace it.
  ResUtil::LoadSpine(slot, "Broken");
  Step(2);
  EXPECT_EQ(slot->ChildCount(), 0);
}

}  // namespace
}  // namespace gw
