// The benchmarks; docs/performance.md explains them. `--gtest_filter=Bench.Tables` runs one alone, for a profiler.

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "battle/level/MiGongManager.h"
#include "bench/BareCrowd.h"
#include "bench/BareSprites.h"
#include "bench/Bench.h"
#include "bench/Measure.h"
#include "engine/core/Time.h"
#include "engine/io/Content.h"
#include "engine/io/Files.h"
#include "engine/render/Display.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Surface.h"

namespace gw::bench {
namespace {

constexpr int kEarlyLevel = 12, kLateLevel = 84;

// First, since the peak is the process's.
TEST_F(Bench, ScreensAndDrawing) {
  EnterHallRich();
  Figure("slowest_screen_ms", OpenEveryScreen());

  StartMelee(Size(500, 20));
  // The battle is drawn into a surface of its own, whose counters for kept textures and copies are
  // reported below.
  Surface surface{glm::ivec2(ScreenSize())};
  const auto draw = [&surface] {
    Painter painter(surface);
    RenderSystem::Instance().DrawFrame(painter);
    surface.Present();
  };
  // One frame goes untimed, so that what the surface prepares on its first drawing stays out of
  // the samples.
  draw();
  Samples game, bare;
  for (int frame = 0; frame < Size(15, 1); ++frame) {
    KeepMeleeGoing();
    StepMelee();
    game.Time(draw);
    // The bare copies are those of the sprites themselves, not of the turns or the still ground kept of them.
    surface.keepsTurns = surface.keepsStill = false;
    // Draws the same frame again to record it, outside both samples.
    const BareSprites sprites(draw);
    // Must be on again before the next timed frame, which would otherwise be measured without the
    // kept copies.
    surface.keepsTurns = surface.keepsStill = true;
    bare.Time([&] { sprites.Draw(); });
    if (frame == 0) Detail("sprites in a frame", sprites.Count(), "");
  }
  Detail("drawing the battle", game.Median(), "ms");
  Detail("copying its sprites", bare.Median(), "ms");
  Detail("kept textures", surface.KeptBytes() / 1e6, "MB");
  Detail("kept triangles", surface.KeptMeshBytes() / 1e6, "MB");
  Detail("kept turned copies", surface.TurnedBytes() / 1e6, "MB");
  Detail("copies turned to keep", surface.TurnsKept(), "");
  Detail("still part drawn to keep", surface.StillsDrawn(), "");
  // Both medians come from the same frames, so 3 would mean that drawing costs three times the
  // plain copying.
  Figure("draw_vs_sprites", game.Median() / bare.Median());
  Figure("peak_rss_mb", PeakResidentMegabytes());
  Picture("Melee");

  // Under a display, such as Xvfb, the same frames in a window too, in the renderer that SDL picks there; after the
  // peak, which the window's driver would raise.
  if (!std::getenv("DISPLAY")) return;
  Display display;
  display.OpenWindow("Gravelwyn", ScreenSize());
  const auto show = [&display] {
    display.Present([](Painter& painter) { RenderSystem::Instance().DrawFrame(painter); });
  };
  // As with the surface, the first frame in the window is not timed.
  show();
  Samples window;
  for (int frame = 0; frame < Size(60, 1); ++frame) {
    KeepMeleeGoing();
    StepMelee();
    window.Time(show);
  }
  Detail("drawing the battle in a window", window.Median(), "ms");
}

TEST_F(Bench, Frames) {
  EnterHall();
  // The keys are the full sizes even in a quick run, where the entry for 500 holds a battle of 20.
  std::map<int, Samples> game, bare;
  for (const int units : {250, 500, 1000}) {
    StartMelee(Size(units, units / 25));
    // The crowd takes its places once and keeps that number of agents, while the battle loses
    // units and refills.
    BareCrowd crowd(UnitPlaces());
    const int frames = Size(300, 3);
    double living = 0;
    for (int frame = 0; frame < frames; ++frame) {
      KeepMeleeGoing();
      // KeepMeleeGoing stays outside the sample, as it may run many extra frames to get past a
      // pause.
      game[units].Time([this] { StepMelee(); });
      living += UnitPlaces().size();
      // Looking up the goals is not timed. The search for paths is, since requestMoveTarget just
      // notes the target and the crowd's update does the work.
      crowd.GiveOrders();
      bare[units].Time([&] { crowd.Step(frameTime); });
    }
    Detail(fmt::format("{} units: living, on average", units), living / frames, "");
    Detail(fmt::format("{} units: fallen and replaced", units), reinforcements, "");
    Detail(fmt::format("{} units: median frame", units), game[units].Median(), "ms");
    Detail(fmt::format("{} units: 99th percentile", units), game[units].Percentile(99), "ms");
    Detail(fmt::format("{} units: bare crowd", units), bare[units].Median(), "ms");
    // Each size starts in a freshly launched client, so that one battle leaves nothing to slow the
    // next.
    Relaunch();
    LogIn();
  }
  Figure("step_vs_crowd_500", game[500].Median() / bare[500].Median());
  Figure("step_vs_crowd_1000", game[1000].Median() / bare[1000].Median());
  // Four times the units: a value near 4 means that the cost grows in step with them, and a higher
  // one that it grows faster.
  Figure("step_1000_vs_250", game[1000].Median() / game[250].Median());
  Figure("step_p99_vs_median", game[500].Percentile(99) / game[500].Median());
}

TEST_F(Bench, Tables) {
  std::map<std::string, std::string> texts;
  for (const std::string& name : ConfigManager::TableNames()) {
    // All texts are in memory before the timing starts, so reading the files is in neither sample.
    texts[name] = ReadFile(Content::DefaultFolder() / "tables" / (name + ".json")).value();
  }
  Samples loading, parsing;
  for (int round = 0; round < Size(15, 1); ++round) {
    // The store is built and destroyed inside the timed work, so each round loads into an empty
    // one and pays for freeing it too.
    loading.Time([&] {
      ConfigManager store;
      for (const std::string& name : ConfigManager::TableNames()) EXPECT_TRUE(store.LoadTable(name, texts[name]));
    });
    parsing.Time([&] {
      for (const auto& [name, text] : texts) EXPECT_TRUE(nlohmann::json::parse(text).is_array());
    });
  }
  Detail("loading the tables", loading.Median(), "ms");
  Detail("parsing their JSON", parsing.Median(), "ms");
  Figure("tables_vs_parse", loading.Median() / parsing.Median());
}

// The automatic player's own searching and tapping is part of the time.
TEST_F(Bench, Campaign) {
  EnterHall({.accountLevel = 60, .heroLevel = 60, .pveMaxLevel = kLateLevel});
  EnterLevel(kLateLevel);
  const double start = Time::UnscaledNow();
  const double milliseconds = CpuMilliseconds([this] { PlayUntil([this] { return IsOver(); }, Size(900, 2)); });
  const double seconds = Time::UnscaledNow() - start;
  // Without the win screen, the level was either lost or still running when the limit was reached.
  Detail(IsShown("WinUI") ? "a late level, won after" : "a late level, not won after", seconds, "s");
  // 600 seconds of play in 20000 ms of processor time give 30.
  Figure("campaign_x_realtime", seconds * 1000 / milliseconds);
}

TEST_F(Bench, ManyBattles) {
  EnterHall();
  // Growth counts from the fifth battle, so that what the first ones load and keep is not taken
  // for a leak.
  const int settled = Size(5, 1), last = Size(30, 2);
  std::map<int, double> megabytes;
  for (int battle = 1; battle <= last; ++battle) {
    EnterLevel(kEarlyLevel);
    // A quick run gives the battle up at once, which leaves PlayToTheEnd little to do.
    if (isQuick) MiGongManager::Instance().LoseBattle();
    PlayToTheEnd();
    LeaveBattle();
    megabytes[battle] = ResidentMegabytes();
  }
  for (const int battle : {settled, last})
    Detail(fmt::format("memory after battle {}", battle), megabytes[battle], "MB");
  // From 100 MB to 104 MB is a growth of 4 percent.
  Figure("rss_growth_percent", (megabytes[last] / megabytes[settled] - 1) * 100);
}

}  // namespace
}  // namespace gw::bench

int main(int argc, char** argv) {
  // Set before InitGoogleTest, so that a flag on the command line can still override it.
  GTEST_FLAG_SET(brief, true);
  testing::InitGoogleTest(&argc, argv);
  // InitGoogleTest has taken its own flags out of argv by now, so --quick is found in first place
  // even when a filter stood before it.
  gw::bench::Bench::isQuick = argc > 1 && std::string_view(argv[1]) == "--quick";
  const int result = RUN_ALL_TESTS();
  gw::bench::PrintFigures();
  return result;
}
