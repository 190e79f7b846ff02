#include "engine/io/Preferences.h"
#include "engine/render/RenderSystem.h"
#include "net/PlayerComponent.h"
#include "tests/support/Play.h"

namespace gw {
namespace {

using StartUp = Play;

TEST_F(StartUp, TheNewestVersionIsKeptByNumberNotByText) {
  struct Case {
    const char* stored;
    const char* running;
    const char* kept;
  };
  const Case cases[] = {
      {"1.2.0", "1.10.0", "1.10.0"},
      {"1.10.0", "1.9.0", "1.10.0"},
      {"", "1.3.0", "1.3.0"},
  };
  Launch();
  for (const Case& c : cases) {
    Preferences::SetString("versionStr", c.stored);
    application.version = c.running;
    Relaunch();
    EXPECT_EQ(Preferences::GetString("versionStr"), c.kept) << c.stored << " then " << c.running;
  }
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
  EXPECT_EQ(awayFor(30), 0);
  expectsReconnect = true;
  EXPECT_EQ(awayFor(31), 1);
}

}  // namespace
}  // namespace gw
