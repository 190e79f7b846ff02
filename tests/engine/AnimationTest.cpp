/*
 * Drives clips, tweens and sounds by stepping the engine by hand, so their timing can be checked
 * without waiting. The Animation fixture gives a player three small clips and records the events
 * it raises; the tests compare that record with what the elapsed time should produce. The audio
 * tests step past a clip's length in the same way.
 */
#include <gmock/gmock.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace gw {
namespace {

using testing::ElementsAre;

class Animation : public EngineTest {
 protected:
  Animation() {
    set.clips["swing"] = {.name = "swing", .duration = 1, .events = {{"hit", 0.4f}, {"end", 1}}};
    set.clips["bow"] = {.name = "bow", .duration = 1, .trigger = "Greet", .next = "rest", .events = {{"nod", 0}}};
    set.clips["rest"] = {.name = "rest", .duration = 1, .loop = true};
    player->clips = &set;
    player->onEvent.Add([this](const std::string& name) { events.push_back(name); });
  }

  void RunFor(float seconds) {
    // Repeated subtraction of 0.1 leaves a small remainder, and stopping at 0.01 keeps it from
    // causing an extra step: 3 seconds are 30 steps.
    for (; seconds > 0.01f; seconds -= 0.1f) engine->Step(0.1f);
  }

  // The player holds a pointer to this set, so it is declared first and destroyed last.
  ClipSet set;
  Ref<Node> node = Node::Create("Model");
  Ref<ClipPlayer> player = node->AddComponent<ClipPlayer>();
  std::vector<std::string> events;
};

TEST_F(Animation, EventsComeOnceAPassHoweverLongTheFrame) {
  player->Play("swing");
  RunFor(3);
  EXPECT_THAT(std::exchange(events, {}), ElementsAre("hit", "end"));
  EXPECT_FALSE(player->IsPlaying());

  player->Play("swing", true);
  // One step of 0.1 at speed 25 covers 2.5 passes: two whole ones and a third that gets beyond the
  // hit at 0.4.
  player->speed = 25;
  engine->Step(0.1f);
  EXPECT_THAT(events, ElementsAre("hit", "end", "hit", "end", "hit"));
}

TEST_F(Animation, ClearingOrReplacingDropsPendingEvents) {
  player->Play("swing");
  RunFor(0.3f);
  player->Clear();
  RunFor(2);
  EXPECT_TRUE(events.empty());

  // The handler switches clips in the middle of a step that would also have reached "end", which
  // must then be dropped.
  player->onEvent.Add([this](const std::string&) { player->Play("rest"); });
  player->Play("swing");
  player->speed = 25;
  RunFor(1);
  EXPECT_THAT(events, ElementsAre("hit"));
}

TEST_F(Animation, QueuedAndFollowingClipsRunOnlyWhileTheirTimeDoes) {
  EXPECT_FALSE(player->Play("missing"));
  player->Trigger("Greet");
  player->Queue("swing");
  player->Queue("bow");
  Time::SetScale(0);
  RunFor(2);
  EXPECT_TRUE(events.empty());

  player->unscaledTime = true;
  // A queued clip goes before the clip's own next: bow, swing and bow take 3 seconds, and only
  // then, with the queue empty, does rest follow.
  RunFor(3.5f);
  EXPECT_THAT(events, ElementsAre("nod", "hit", "end", "nod"));
  EXPECT_EQ(player->Current(), "rest");
}

TEST_F(Animation, TweensOverlapAndFinishWhileHiddenButNotOnceDestroyed) {
  int finished = 0;
  tween::MoveX(node, 10, 1, {.ease = Ease::Linear, .onComplete = [&] { ++finished; }});
  tween::MoveY(node, 4, 0.2f, {.delay = 0.6f});
  tween::Scale(node, Vec3(2), 5, {.onComplete = [&] { ++finished; }});
  node->SetActive(false);
  RunFor(0.5f);
  EXPECT_NEAR(node->LocalPosition().x, 5, 0.01f);
  EXPECT_EQ(node->LocalPosition().y, 0);
  // At 1.2 seconds both moves are done, the second having run from 0.6 to 0.8. The 5 second scale
  // is cut off by Destroy, so its callback must not count.
  RunFor(0.7f);
  EXPECT_EQ(node->LocalPosition(), Vec3(10, 4, 0));
  node->Destroy();
  RunFor(6);
  EXPECT_EQ(finished, 1);
}

using Audio = EngineTest;

TEST_F(Audio, ASourcePlaysForItsClipsLengthWithoutADevice) {
  const Ref<AudioSource> source = Node::Create("Source")->AddComponent<AudioSource>();
  source->Play(AudioClip::Find("levelup"));
  // Stops 0.1 short of the end, so that the next 0.2 carry it across.
  StepSeconds(source->clip.Duration() - 0.1f);
  EXPECT_TRUE(source->IsPlaying());
  StepSeconds(0.2f);
  EXPECT_FALSE(source->IsPlaying());

  source->loop = true;
  source->Play();
  StepSeconds(10);
  EXPECT_TRUE(source->IsPlaying());
  source->Play(AudioClip::Find("missing"));
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Audio, EverySoundIsAudibleAndUndistorted) {
  ASSERT_FALSE(AudioClip::All().empty());
  for (const AudioClip clip : AudioClip::All()) {
    ASSERT_TRUE(clip);
    EXPECT_THAT(std::ranges::max(clip.Samples()), testing::AllOf(testing::Gt(1000), testing::Lt(29000))) << clip.Name();
  }
}

}  // namespace
}  // namespace gw
