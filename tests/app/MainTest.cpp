/*
 * Starts the client under different platforms, preferences and screen sizes and checks what each
 * start leaves behind. Where a case needs a fresh start, the engine is replaced, while `settings`,
 * `application` and the stored preferences carry over, so an earlier start can influence a later
 * one. What has to be in place for the start, such as the platform or the display size, is
 * therefore set before the client is started.
 */
#include "app/Main.h"
#include "engine/io/Preferences.h"
#include "engine/render/RenderSystem.h"
#include "net/PlayerComponent.h"
#include "platform/Analytics.h"
#include "platform/LocalChannelSdk.h"
#include "tests/support/Play.h"

namespace gw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using StartUp = Play;

TEST_F(StartUp, TheNewestVersionIsKeptByNumberNotByText) {
  struct Case {
    const char* stored;
    const char* running;
    const char* kept;
    bool isVersion = true;
  };
  // Compared as text, "1.10.0" would sort before "1.2.0"; by number 10 beats 2 and it is kept.
  // "1.2" gives way to "1.2.0", although they differ only by a trailing zero.
  const Case cases[] = {
      {"1.2.0", "1.10.0", "1.10.0"},
      {"1.10.0", "1.9.0", "1.10.0"},
      {"1.2", "1.2.0", "1.2.0"},
      {"", "1.3.0", "1.3.0"},
      // A stored text that is no version is left as it is, and the comparison fails.
      {"7", "1.10.0", "7", false},
      {"1.2.3.4.5", "1.10.0", "1.2.3.4.5", false},
      {"1.-2", "1.10.0", "1.-2", false},
      {"1.2.x", "1.10.0", "1.2.x", false},
  };
  Launch();
  for (const Case& c : cases) {
    Preferences::SetString("versionStr", c.stored);
    application.version = c.running;
    Relaunch();
    EXPECT_EQ(Preferences::GetString("versionStr"), c.kept) << c.stored << " then " << c.running;
    // Taking the exceptions also empties the list, so each case counts only its own: one for a
    // text that cannot be compared, otherwise none.
    EXPECT_EQ(TakeExceptions().size(), c.isVersion ? 0u : 1u) << c.stored;
  }
}

TEST_F(StartUp, APhoneRendersAtOneOfTwoSizesByTheShapeOfItsScreen) {
  application.platform = PlatformKind::Android;
  // The whole quotient of width by height decides, so 2160 by 1080 is already a wide phone.
  const std::pair<Vec2, Vec2> cases[] = {
      {{2400, 1080}, {2340, 1080}}, {{1920, 1080}, {1920, 1080}}, {{2159, 1080}, {1920, 1080}},
      {{2160, 1080}, {2340, 1080}}, {{1080, 1920}, {1080, 1920}},
  };
  // The display is resized before the start, because the rendered size is chosen during it. 2159 /
  // 1080 gives 1 and 2160 / 1080 gives 2, while the upright 1080 by 1920 gives 0 and keeps its
  // size.
  for (const auto& [screen, rendered] : cases) {
    engine.emplace(EngineOptions{.clock = clock});
    RenderSystem::Instance().GetDisplay().Resize(screen);
    StartClient(settings, application);
    EXPECT_EQ(ScreenSize(), rendered) << screen.x << " x " << screen.y;
  }
}

TEST_F(StartUp, APhoneStartsItsServicesOnlyOnceThePrivacyTermsAreAccepted) {
  settings.isQuickSdkLogin = true;
  StartClient(settings, application);
  Step(2);
  EXPECT_THAT(LocalChannelSdk::Instance().calls, IsEmpty()) << "the desktop asks nothing";

  engine.emplace(EngineOptions{.clock = clock});
  application.platform = PlatformKind::Android;
  StartClient(settings, application);
  EXPECT_THAT(LocalChannelSdk::Instance().calls, ElementsAre("ShowPrivacy"));
  EXPECT_FALSE(LocalAnalytics::Instance().setup);

  // The acceptance arrives only while frames run, so the checks above see the question asked and
  // nothing set up yet.
  Step(2);
  EXPECT_EQ(Preferences::GetInt(Main::kPrivacyAccepted), 1);
  EXPECT_THAT(LocalChannelSdk::Instance().calls, ElementsAre("ShowPrivacy", "Init"));
  ASSERT_TRUE(LocalAnalytics::Instance().setup);
  EXPECT_TRUE(LocalAnalytics::Instance().setup->mainland);

  // The new engine begins with an empty list of calls, but the stored acceptance outlives the old
  // one, so "Init" comes without the question.
  engine.emplace(EngineOptions{.clock = clock});
  StartClient(settings, application);
  EXPECT_THAT(LocalChannelSdk::Instance().calls, ElementsAre("Init")) << "accepted before";
}

TEST_F(StartUp, TheChannelListenerKeepsTheScreenAwake) {
  EXPECT_FALSE(RenderSystem::Instance().GetDisplay().KeepsAwake());
  StartClient(settings, application);
  EXPECT_TRUE(RenderSystem::Instance().GetDisplay().KeepsAwake());
}

TEST_F(StartUp, ReadsTheTablesOnceBeforeTheFirstFrame) {
  StartClient(settings, application);
  const Row<cfg::Item> item = Config().GetItemDataByID(20112);
  ASSERT_TRUE(item) << "the tables are there as soon as the start is through";
  StepSeconds(2);
  // Addresses are compared, not contents: a second reading could produce an equal row in another
  // place.
  EXPECT_EQ(&*Config().GetItemDataByID(20112), &*item) << "and are not read again";
}

TEST_F(StartUp, OnlyMoreThanHalfAMinuteAwayReconnects) {
  EnterHall();
  const auto awayFor = [&](double seconds) {
    engine->SetPaused(true);
    PassTime(seconds);
    engine->SetPaused(false);
    Settle();
    return PlayerComponent::Instance().ReconnectCount();
  };
  // The limit itself does not count as too long: exactly 30 seconds leaves the connection alone,
  // 31 renews it.
  EXPECT_EQ(awayFor(30), 0);
  expectsReconnect = true;
  EXPECT_EQ(awayFor(31), 1);
}

}  // namespace
}  // namespace gw
