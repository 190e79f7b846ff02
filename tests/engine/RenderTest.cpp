/*
 * Draws sprites, shapes, texts and whole scenes on a surface of 100 by 100 pixels and reads the
 * pixels back. The surface keeps textures, meshes, turned copies and a picture of the still part
 * from one frame to the next, and each new Painter on it begins a frame. Many tests therefore draw
 * the same frame on the long-lived surface and on a fresh one and demand equal pixels, then check
 * counters to see that work was really saved. Sprites and clips come from files that the fixture
 * writes into a folder of its own. The later tests cover the camera's rays and limits and the
 * layout of text.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/animation/ClipPlayer.h"
#include "engine/io/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/FloatingText.h"
#include "engine/render/Painter.h"
#include "engine/render/Particles.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Surface.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TouchCamera.h"
#include "tests/support/EngineTest.h"

namespace gw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kSide = 100;
constexpr Rect kWhole{{0, 0}, {kSide, kSide}};

// Draws with a few plain sprites on a small surface, where a world unit is 10 pixels.
class Render : public EngineTest {
 protected:
  Render() {
    Write("sprites/test.xml", R"(<Atlas name="T" size="20 20">
      <Sprite name="white" paint="#fff"><Svg><rect width="20" height="20" fill="{paint}"/></Svg></Sprite>
      <Sprite name="red" like="white" paint="#f00"/>
      <Sprite name="framed" like="red" slice="6"><Use sprite="white" paint="#00f" scale="0.5"/></Sprite>
      <Sprite name="endless"><Use sprite="endless"/></Sprite>
      <Sprite name="outside" svg="../../secret.svg"/>
      <Sprite name="halves"><Svg><rect width="10" height="20" fill="#f00"/><rect x="10" width="10" height="20" fill="#00f"/></Svg></Sprite>
      <Sprite name="blue" like="white" paint="#00f"/>
    </Atlas>)");
    Write("clips/test.xml", R"(<Clips><ClipSet name="Hop">
      <Clip name="up" duration="0.1"><Part name="Body" y="0 3"/></Clip></ClipSet></Clips>)");
    Content::Instance().SetFolder(folder);
    RenderSystem::Instance().GetDisplay().Resize(Vec2(kSide));
  }
  ~Render() override { std::filesystem::remove_all(folder); }

  void Write(const std::string& path, std::string_view text) {
    std::filesystem::create_directories((folder / path).parent_path());
    // The stream is a temporary, so the file is closed and complete at the end of this statement.
    std::ofstream(folder / path) << text;
  }

  // One letter for the colour at each point: the initial of red, green, blue or white, or a dot for the rest.
  std::string ColorsAt(std::initializer_list<glm::ivec2> points) {
    const Bitmap picture = surface.Read();
    std::string letters;
    for (const glm::ivec2& point : points) {
      // Bitmap rows count from the top and points from the bottom: y = 50 is row 49.
      const Bitmap::Pixel pixel = picture.At(point.x, kSide - 1 - point.y);
      // Red adds 1, green 2 and blue 4 to the index: pure blue gives 4, "B", and white 7, "W".
      // Mixtures such as yellow (3) and channels of 160 or less end up as dots.
      letters += ".RG.B..W"[(pixel.r > 160) + 2 * (pixel.g > 160) + 4 * (pixel.b > 160)];
    }
    return letters;
  }

  static int Differing(const Bitmap& one, const Bitmap& other) {
    int differing = 0;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) differing += one.At(x, y) != other.At(x, y);
    }
    return differing;
  }

  // Draws frames 0 to `frames` - 1 on `kept`, and each on a fresh surface too, where it must come out the same.
  template <class Draw>
  static void ExpectEachFrameAsOnAFreshSurface(Surface& kept, int frames, const Draw& draw) {
    for (int frame = 0; frame < frames; ++frame) {
      Surface fresh{glm::ivec2(kSide)};
      // The compiler may run the two draws in either order, so a draw must depend on the frame
      // number alone and carry nothing over from the call before.
      EXPECT_EQ(Differing(draw(kept, frame), draw(fresh, frame)), 0) << "frame " << frame;
    }
  }

  std::string WorldAt(std::initializer_list<glm::ivec2> points) {
    // A test may bring its own camera. This one looks straight down and shows 5 units to each side
    // of the origin, which lands on pixel (50, 50).
    if (!Camera::Main()) Build(R"(<Camera zoom="5" tilt="90"/>)");
    Painter painter(surface);
    RenderSystem::Instance().DrawFrame(painter);
    return ColorsAt(points);
  }

  // Process and test name keep tests that run side by side out of each other's folders, as the
  // destructor removes the whole folder.
  const std::filesystem::path folder = testing::TempDir() + fmt::format("render-{}-{}", getpid(), TestName());
  Surface surface{glm::ivec2(kSide)};

 private:
  static std::string TestName() { return testing::UnitTest::GetInstance()->current_test_info()->name(); }
};

TEST_F(Render, MissingAndFaultySpritesAreReported) {
  std::vector<std::string> missing;
  // Hears of addresses that lead to no sprite; the one that is found adds nothing.
  const MissingSpriteListener listener([&](const std::string& address) { missing.push_back(address); });
  EXPECT_TRUE(Sprite::Find("T", "red"));
  EXPECT_FALSE(Sprite::Find("T", "green"));
  EXPECT_THAT(missing, ElementsAre("T[green]"));

  Sprite::Find("T[endless]");
  Sprite::Find("T[outside]");
  EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("sprites/test.xml:5"), HasSubstr("sprites/test.xml:6")));
}

TEST_F(Render, FillsFlashAndGreyShowInTheFourQuarters) {
  // The letters stand for upper left, upper right, lower left and lower right. A round fill starts
  // at the top: a quarter clockwise shows the upper right, and three quarters the other way leave
  // out just that one. A fill that is not a number draws nothing, and 7 counts as full.
  const std::pair<SpritePaint, std::string> cases[] = {
      {{.fill = 0.5f}, "R.R."},
      {{.fill = 0.5f, .fillFrom = FillFrom::Bottom}, "..RR"},
      {{.fill = 0.25f, .fillFrom = FillFrom::Clockwise}, ".R.."},
      {{.fill = 0.75f, .fillFrom = FillFrom::CounterClockwise}, "R.RR"},
      {{.fill = NAN}, "...."},
      {{.fill = 7}, "RRRR"},
      {{.flash = 1}, "WWWW"},
      {{.grey = true}, "...."},
  };
  for (const auto& [paint, expected] : cases) {
    // The temporary Painter ends with the statement, before the pixels are read. Each case starts
    // on an empty surface: the dots after "R.RR" show that nothing red was left over.
    Painter(surface).DrawSprite(Sprite::Find("T[red]"), kWhole, paint);
    EXPECT_EQ(ColorsAt({{20, 70}, {80, 70}, {20, 30}, {80, 30}}), expected);
  }
}

// Mirrored, turned or not, with only a part shown, and tinted.
TEST_F(Render, AMirroredSpriteShowsItsHalvesSwappedAndATintLastsOnlyItsDraw) {
  const auto mirrored = [](float degrees) {
    // Read from right to left: the centre is moved to the origin, x is flipped, and the centre is
    // moved back. The point (20, 50) becomes (-30, 0), then (30, 0), then (80, 50).
    return Affine::From({kSide / 2, kSide / 2}, {-1, 1}, degrees) * Affine::From({-kSide / 2, -kSide / 2});
  };
  // A half fill shows the sprite's own left half, the red one, which the mirror puts on the right.
  // Mirrored and turned by 180 degrees, it is merely upside down, so red is on the left again. A
  // blue tint blacks out the red half; the last case, without a tint, must show both colours
  // again.
  const std::tuple<Affine, SpritePaint, std::string> cases[] = {
      {{}, {}, "RB"},
      {mirrored(0), {}, "BR"},
      {mirrored(0), {.fill = 0.5f}, ".R"},
      {mirrored(0), {.flash = 1}, "WW"},
      {mirrored(180), {}, "RB"},
      {{}, {.tint = {0, 0, 1, 1}, .isTintSteady = true}, ".B"},
      {mirrored(0), {.tint = {1, 0, 1, 1}, .isTintSteady = true}, "BR"},
      {{}, {.isTintSteady = true}, "RB"},
  };
  for (const auto& [transform, paint, expected] : cases) {
    Painter painter(surface);
    painter.transform = transform;
    painter.DrawSprite(Sprite::Find("T[halves]"), kWhole, paint);
    EXPECT_EQ(ColorsAt({{20, 50}, {80, 50}}), expected);
  }
}

TEST_F(Render, SlicesKeepTheirBordersAndAClipEndsWithItsScope) {
  Painter painter(surface);
  {
    const Painter::Scope scope(painter);
    painter.Clip({{0, 0}, {60, kSide}});
    // The border stays 6 pixels wide on the larger square, so x = 2 is red and x = 10 already
    // blue. Stretched five times along with the rest, red would reach past 10.
    painter.DrawSprite(Sprite::Find("T[framed]"), kWhole);
    // A second clip narrows the first. 80 to 90 has nothing in common with 0 to 60, so the fill
    // below leaves no trace at x = 85.
    painter.Clip({{80, 0}, {90, kSide}});
    painter.FillRect(kWhole, {});
  }
  // The scope has ended and taken both clips with it, so this strip shows.
  painter.FillRect({{90, 0}, {kSide, kSide}}, {});
  EXPECT_EQ(ColorsAt({{2, 50}, {10, 50}, {85, 50}, {95, 50}}), "RB.W");
}

TEST_F(Render, TheTexturesKeptStayWithinTheBudget) {
  constexpr size_t kBudget = 100'000;
  Surface small(glm::ivec2(kSide), kBudget);
  // 110 sizes, each wanting a texture and a mesh of its own, are far more than the budget can
  // hold.
  for (float side = 10; side < 120; ++side) {
    Painter painter(small);
    painter.DrawSprite(Sprite::Find("T[red]"), {Vec2(0), Vec2(side)});
    painter.FillPolygon(std::array{Vec2(0), Vec2(side, 0), Vec2(side / 2, side)}, {0, 1, 0, 1});
  }
  // The limit is checked once a new frame has begun, when the surface has had its chance to drop
  // what is too much. Something must remain, or a surface that keeps nothing would pass as well.
  small.BeginFrame();
  EXPECT_THAT(small.KeptBytes(), testing::AllOf(testing::Gt(0), testing::Le(kBudget)));
  EXPECT_THAT(small.KeptMeshBytes(), testing::AllOf(testing::Gt(0), testing::Le(kBudget / Surface::kMeshShare)));
}

TEST_F(Render, ShapesAreBuiltOnceWhileTheyStayTheSameAndMovedWithTheView) {
  const std::array corners{Vec2(20, 20), Vec2(60, 20), Vec2(60, 60), Vec2(20, 60)};
  struct Look {
    Affine transform;
    Color color{1, 0, 0, 1};
    float width = 2;
    float top = 60;
  };
  const auto draw = [&](Surface& on, const Look& look) {
    std::array points = corners;
    points[2].y = points[3].y = look.top;
    Painter painter(on);
    painter.transform = look.transform;
    painter.FillPolygon(points, look.color);
    painter.DrawPolyline(points, look.width, {0, 0, 1, 1}, true);
    // A running total for the surface, so the checks below look at how much it grew.
    return on.MeshesBuilt();
  };
  // One mesh for the polygon and one for its outline.
  const int first = draw(surface, {});
  EXPECT_EQ(first, 2);
  EXPECT_EQ(draw(surface, {}), first);

  // Moved, they are not built again, and show where a fresh build puts them.
  const Look moved{.transform = Affine::From({15, -7})};
  EXPECT_EQ(draw(surface, moved), first);
  Surface fresh{glm::ivec2(kSide)};
  draw(fresh, moved);
  EXPECT_EQ(Differing(surface.Read(), fresh.Read()), 0);
  // Shifted by (15, -7), the square covers x 35 to 75 and y 13 to 53: the first two points lie in
  // it, the third outside.
  EXPECT_EQ(ColorsAt({{40, 40}, {55, 30}, {5, 5}}), "RR.");

  // What changes a shape builds it again: a zoom, a turn, a colour, a width, a point.
  const std::pair<Look, int> changes[] = {
      {{.transform = Affine::From({0, 0}, Vec2(1.5f))}, 2},
      {{.transform = Affine::From({0, 0}, Vec2(1), 10)}, 2},
      {{.color = {0, 1, 0, 1}}, 1},
      {{.width = 3}, 1},
      {{.top = 70}, 2},
  };
  for (const auto& [look, rebuilt] : changes) {
    // Drawn unchanged first, so that both meshes of the plain look are there and the growth comes
    // from the change alone. Colour touches the polygon and width the outline, one mesh each; a
    // zoom, a turn or a moved corner touches both.
    const int before = draw(surface, {});
    EXPECT_EQ(draw(surface, look), before + rebuilt) << look.top << " " << look.width;
  }

  // A frame without them drops them.
  const int held = draw(surface, {});
  Painter{surface};
  // Both are built again after the empty frame, and the repeat shows that they are then kept as
  // before.
  EXPECT_EQ(draw(surface, {}), held + 2);
  EXPECT_EQ(draw(surface, {}), held + 2);
}

TEST_F(Render, AWorldSpriteThatHoldsItsAlphaIsFadedInItsTextureAndLooksTheSame) {
  const Sprite red = Sprite::Find("T[red]");
  const auto draw = [&](float alpha, bool alsoPlain = false) {
    Painter painter(surface);
    painter.BeginStill();
    painter.FillRect(kWhole, {0, 0, 1, 1});
    // At the same size, so from the same texture, half of it on the surface.
    if (alsoPlain) painter.DrawSprite(red, {{-kSide / 2, 0}, {kSide / 2, kSide}}, {.isTintSteady = true});
    painter.DrawSprite(red, kWhole, {.tint = {1, 1, 1, alpha}, .isTintSteady = true});
    painter.EndStill();
    // Kept bytes tell how many textures there are, as they are of one size; the middle pixel tells
    // whether the fade looks right.
    return std::pair(surface.KeptBytes(), surface.Read().At(kSide / 2, kSide / 2));
  };
  // A fade keeps to the one texture; the second frame of a steady alpha makes its own, and the first goes at once.
  const auto [fading, copied] = draw(0.4f);
  EXPECT_EQ(draw(0.6f).first, fading);
  EXPECT_EQ(draw(0.4f).first, fading);
  const auto [held, faded] = draw(0.4f);
  EXPECT_EQ(held, fading);
  EXPECT_EQ(draw(0.4f), std::pair(fading, faded));
  // Fading in the texture and blending while copying round differently, so a channel may be off by
  // 2.
  for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(faded[channel], copied[channel], 2) << channel;
  EXPECT_NEAR(copied.r, 0.4f * 255, 2);
  // Drawn plain in the same frame as well, the plain one stays beside it, and shows.
  for (int frame = 0; frame < 2; ++frame) {
    // Plain and faded are two textures of the same size, hence twice the bytes.
    EXPECT_EQ(draw(0.4f, true).first, 2 * fading) << frame;
    // At x = 90 there is only the faded red over blue, about (102, 0, 153). No channel exceeds
    // 160, so it reads as a dot.
    EXPECT_EQ(ColorsAt({{10, 50}, {90, 50}}), "R.") << frame;
  }
  // A frame without the faded one lets it go; the plain one stays.
  Painter{surface};
  // Two empty frames: when the second begins, one has gone by without the faded sprite.
  Painter{surface};
  EXPECT_EQ(surface.KeptBytes(), fading);
}

TEST_F(Render, ATurnedCopyThatComesBackIsTurnedOnceAndLandsOnTheSamePixels) {
  struct Turn {
    Vec2 position;
    Vec2 scale;
    float degrees;
    SpritePaint paint;
  };
  // Chosen to differ in what a kept copy must reproduce: fractions of a pixel, uneven and negative
  // scales, places over the edge, tints, alpha and adding.
  const Turn turns[] = {
      {{50, 50}, {1, 1}, 30, {}},
      {{20.4f, 70.7f}, {1.3f, 0.6f}, 137, {.tint = {1, 1, 1, 0.5f}}},
      {{-4.6f, 33.2f}, {0.8f, 1.7f}, -71.5f, {.tint = {0.3f, 1, 0.6f, 1}}},
      {{81.5f, -3.4f}, {-1.1f, 0.9f}, 12, {}},
      {{64.9f, 22.1f}, {1, -1.2f}, 200, {.tint = {1, 1, 1, 0.7f}, .additive = true}},
      {{96.3f, 90.8f}, {2, 2}, 45, {}},
  };
  const auto draw = [&](Surface& on) {
    Painter painter(on);
    painter.FillRect(kWhole, {0.2f, 0.5f, 0.3f, 1});
    // Cuts some of the copies, so kept ones must respect the clip too.
    painter.Clip({{5, 5}, {95, 95}});
    for (const auto& [position, scale, degrees, paint] : turns) {
      painter.transform = Affine::From(position, scale, degrees);
      painter.DrawSprite(Sprite::Find("T[halves]"), {Vec2(-10), Vec2(10)}, paint);
    }
    return on.Read();
  };
  // The first frame turns every copy as SDL does; the next ones copy what they kept.
  const Bitmap turnedBySdl = draw(surface);
  EXPECT_EQ(surface.TurnsKept(), 0);
  for (int frame = 0; frame < 2; ++frame) {
    EXPECT_EQ(Differing(draw(surface), turnedBySdl), 0) << frame;
    // Six turns are kept from the second frame on, and the third frame, which copies them, adds no
    // more.
    EXPECT_EQ(surface.TurnsKept(), std::size(turns));
  }
  // Nor do they differ from SDL's own turns in a frame that keeps none.
  surface.keepsTurns = false;
  // Just the middle pixel is compared here.
  EXPECT_EQ(draw(surface).At(50, 50), turnedBySdl.At(50, 50));
  surface.keepsTurns = true;
  // The frame drawn with the switch off has not cost the turns that were kept before it.
  EXPECT_EQ(surface.TurnsKept(), std::size(turns));
  EXPECT_GT(surface.TurnedBytes(), 0);
  // A turn missing from a frame is let go.
  Painter{surface};
  Painter{surface};
  EXPECT_EQ(surface.TurnedBytes(), 0);
}

TEST_F(Render, TheStillPartIsDrawnOnceWhileItHoldsAndAgainWhenItChanges) {
  struct Look {
    Vec2 shift{0};
    float zoom = 1;
    Color ground{0, 1, 0, 0.7f};
  };
  // The still part takes in a ground, a view that may move, half transparent shapes and a clip.
  // The sprite behind it is drawn anew in each frame.
  const auto draw = [&](Surface& on, const Look& look) {
    Painter painter(on);
    painter.BeginStill();
    painter.FillRect(kWhole, {0.2f, 0.2f, 0.6f, 1});
    painter.transform = Affine::From(look.shift, Vec2(look.zoom));
    painter.FillPolygon(std::array{Vec2(10, 10), Vec2(80, 20), Vec2(40, 90)}, look.ground);
    painter.DrawPolyline(std::array{Vec2(5, 50), Vec2(95, 55)}, 3, {1, 1, 1, 0.5f});
    // Reset, or the clip and the sprite after the still part would move with the view.
    painter.transform = {};
    painter.Clip({{0, 0}, {60, kSide}});
    painter.EndStill();
    // The clip set in the still part holds after it.
    painter.DrawSprite(Sprite::Find("T[red]"), {Vec2(30), Vec2(90)});
    return on.Read();
  };
  const auto drawnAlone = [&](const Look& look) {
    Surface fresh{glm::ivec2(kSide)};
    return draw(fresh, look);
  };
  const Look moved{.shift = {7, -3}};
  const Look zoomed{.zoom = 1.25f};
  const Look recoloured{.ground = {1, 1, 0, 0.7f}};
  // The look of each frame, and how many times the still part has been drawn into its texture after it: it is, at
  // the second frame of a look that holds.
  const std::pair<Look, int> frames[] = {{{}, 0},         {{}, 1},         {{}, 1},     {moved, 1},
                                         {moved, 2},      {moved, 2},      {zoomed, 2}, {zoomed, 3},
                                         {recoloured, 3}, {recoloured, 4}, {{}, 4},     {{}, 5}};
  // The plain look comes back in the eleventh frame, but its picture has been replaced since, so
  // it is drawn again in the twelfth: 5.
  for (const auto& [look, drawn] : frames) {
    const Bitmap picture = draw(surface, look);
    EXPECT_EQ(surface.StillsDrawn(), drawn);
    // Must hold for frames drawn directly, for the one that makes the texture and for those that
    // copy it.
    EXPECT_EQ(Differing(picture, drawnAlone(look)), 0) << drawn;
  }
  // The sprite reaches from 30 to 90, but the clip cuts it at x = 60: red at 50, ground at 70.
  EXPECT_EQ(ColorsAt({{50, 50}, {70, 70}}), "R.");
}

TEST_F(Render, WhatChangesInTheStillPartIsDrawnAfterItOnTheSamePixels) {
  // A faded sprite that grows in every frame lies on the ground, and a bar is drawn after it, over it or beside it.
  const auto draw = [&](Surface& on, int frame, bool isCovered) {
    Painter painter(on);
    painter.BeginStill();
    painter.FillRect(kWhole, {0.2f, 0.2f, 0.6f, 1});
    painter.FillPolygon(std::array{Vec2(10, 10), Vec2(80, 20), Vec2(40, 90)}, {0, 1, 0, 0.7f});
    // Grows by a pixel on each side per frame, from 30..50 to 26..54 in the fifth.
    painter.DrawSprite(Sprite::Find("T[red]"), {Vec2(30 - frame), Vec2(50 + frame)}, {.tint = {1, 1, 1, 0.6f}});
    // From 35 the bar lies over the sprite, and from 70 it stands clear of it even at its largest.
    // It is half transparent, so drawing it before the sprite instead of after would change the
    // pixels where they meet.
    const float left = isCovered ? 35 : 70;
    painter.FillPolygon(std::array{Vec2(left, 0), Vec2(left + 20, 0), Vec2(left + 20, kSide), Vec2(left, kSide)},
                        {1, 1, 0, 0.5f});
    painter.EndStill();
    return on.Read();
  };
  for (const bool isCovered : {false, true}) {
    Surface kept{glm::ivec2(kSide)};
    SCOPED_TRACE(isCovered);
    ExpectEachFrameAsOnAFreshSurface(kept, 5, [&](Surface& on, int frame) { return draw(on, frame, isCovered); });
    // Once, in the second frame: the sprite that changes, and the bar over it, stay out of the texture.
    EXPECT_EQ(kept.StillsDrawn(), 1) << isCovered;
  }
}

TEST_F(Render, ChangesDrawnAgainAroundThemselvesLeaveEveryPixelAsDrawingItAllWould) {
  // Two ripples pulse, one on the ground and one at the edge, under shapes and copies of every kind: cut cleanly by a
  // clip or not (scaled, turned, mirrored, sheared). A turned copy lies on the ground before them.
  const auto draw = [&](Surface& on, int frame) {
    Painter painter(on);
    painter.BeginStill();
    painter.FillRect(kWhole, {0.2f, 0.2f, 0.6f, 1});
    // Turned, but the same in each frame and below the ripples, so it can stay in the kept
    // picture.
    painter.transform = Affine::From({40, 60}, {1.2f, 0.7f}, 25);
    painter.DrawSprite(Sprite::Find("T[halves]"), {Vec2(-12), Vec2(12)});
    painter.transform = {};
    painter.DrawSprite(Sprite::Find("T[white]"), {{18, 22}, {61, 47}}, {.tint = {1, 1, 1, 0.4f}});
    // Swings within 3 pixels and differs from frame to frame: 0, then about 2.9, then about 1.5.
    const float pulse = std::sin(frame * 1.3f) * 3;
    painter.DrawSprite(Sprite::Find("T[red]"), {Vec2(30 - pulse), Vec2(44 + pulse)}, {.tint = {1, 1, 1, 0.6f}});
    painter.FillPolygon(std::array{Vec2(35, 0), Vec2(45, 0), Vec2(60, kSide), Vec2(50, kSide)}, {1, 1, 0, 0.5f});
    painter.DrawSprite(Sprite::Find("T[blue]"), {{15.6f, 33.2f}, {58.3f, 41.4f}}, {.tint = {1, 1, 1, 0.7f}});
    painter.DrawSprite(Sprite::Find("T[halves]"), {{36.5f, 18.3f}, {60.2f, 50.7f}});
    // The left edge is given as 41 and the right as 29, which mirrors the sprite.
    painter.DrawSprite(Sprite::Find("T[framed]"), {{41, 38}, {29, 59}});
    painter.transform = Affine::From({33, 40}, {0.9f, 1.1f}, -40);
    painter.DrawSprite(Sprite::Find("T[halves]"), {Vec2(-6), Vec2(6)}, {.tint = {1, 1, 1, 0.8f}});
    // The second column is (0.6, 1), so the top of this 12 high square leans 7.2 to the right.
    painter.transform = {{1, 0}, {0.6f, 1}, {20, 30}};
    painter.DrawSprite(Sprite::Find("T[white]"), {Vec2(0), Vec2(12)}, {.tint = {0, 1, 0, 0.5f}});
    painter.transform = {};
    painter.DrawPolyline(std::array{Vec2(5, 30), Vec2(95, 45)}, 3, {1, 1, 1, 0.5f});
    // The second ripple runs over the right edge at 100, so the area around it must be cut to the
    // surface.
    painter.DrawSprite(Sprite::Find("T[red]"), {{92 - pulse, 80}, {104 + pulse, 96}}, {.tint = {1, 1, 1, 0.5f}});
    painter.DrawSprite(Sprite::Find("T[white]"), {{85, 70}, {110, 90}}, {.tint = {1, 1, 1, 0.3f}});
    painter.EndStill();
    return on.Read();
  };
  ExpectEachFrameAsOnAFreshSurface(surface, 8, draw);
  // In the second frame, and once more if a ripple outgrew the room left around it.
  EXPECT_GE(surface.StillsDrawn(), 1);
  EXPECT_LE(surface.StillsDrawn(), 2);
  EXPECT_GT(surface.TurnsKept(), 0);
}

TEST_F(Render, ChangesThatShowOnlyAtTheEdgeOfTheSurfaceOrClipAreDrawnAgainToo) {
  // A ripple that pulses beyond the edge, a pixel or two of it in sight.
  struct Edge {
    const char* name;
    Rect ripple;
    Rect clip = kWhole;
  };
  // The left ripple ends at 1.4, so it fills one column of pixels and part of the next. The others
  // are cut as closely at the top, at the right and at a clip that starts at 10. An area rounded
  // inwards would miss the part-filled pixels.
  const Edge edges[] = {
      {"left", {{-8, 20}, {1.4f, 40}}},
      {"top", {{20, 98.7f}, {40, 110}}},
      {"right", {{98.6f, 60}, {104, 75}}},
      {"clip", {{-8, 20}, {11.4f, 40}}, {{10, 5}, {90, 95}}},
  };
  for (const auto& [name, ripple, clip] : edges) {
    const auto draw = [&](Surface& on, int frame) {
      Painter painter(on);
      painter.Clip(clip);
      painter.BeginStill();
      painter.FillRect(kWhole, {0.2f, 0.2f, 0.6f, 1});
      // The alpha swings between 0.25 and 0.75 while the rectangle stays in place, so the colour
      // alone tells that something changed.
      painter.DrawSprite(Sprite::Find("T[red]"), ripple, {.tint = {1, 1, 1, 0.5f + std::sin(frame * 1.3f) / 4}});
      painter.EndStill();
      return on.Read();
    };
    Surface kept{glm::ivec2(kSide)};
    SCOPED_TRACE(name);
    ExpectEachFrameAsOnAFreshSurface(kept, 5, draw);
    EXPECT_EQ(kept.StillsDrawn(), 1) << name;
  }
}

TEST_F(Render, TheStillPartKeepsToTheClipItBeganInThoughItsFirstDrawChanges) {
  // What lies outside the clip stays, and the clip widens after three frames. The first draw, hidden, changes too.
  const auto draw = [&](Surface& on, int frame) {
    Painter painter(on);
    // Drawn before the still part begins, so it is no part of the kept picture and must stay
    // visible beside the clip.
    painter.FillRect(kWhole, {1, 1, 0, 1});
    painter.Clip({{0, 0}, {frame < 3 ? 60.f : 80.f, kSide}});
    painter.BeginStill();
    const float pulse = std::sin(frame * 1.3f) * 3;
    // The green polygon that follows is opaque and hides this one, but it still differs from frame
    // to frame, right at the start of the still part.
    painter.DrawSprite(Sprite::Find("T[red]"), {Vec2(10, 70) - pulse, Vec2(20, 80) + pulse});
    painter.FillPolygon(std::array{Vec2(0, 0), Vec2(kSide, 0), Vec2(kSide, kSide), Vec2(0, kSide)}, {0, 1, 0, 1});
    painter.DrawSprite(Sprite::Find("T[red]"), {Vec2(45, 10) - pulse, Vec2(55, 20) + pulse}, {.tint = {1, 1, 1, 0.6f}});
    painter.EndStill();
    return on.Read();
  };
  ExpectEachFrameAsOnAFreshSurface(surface, 6, draw);
  // In the second frame of each clip.
  EXPECT_EQ(surface.StillsDrawn(), 2);
}

TEST_F(Render, ShapesKeptWhileTheViewHasMovedAreDrawnAgainAroundAChangeWhereTheyLie) {
  // The view moves once and then stands; the ripple under the shapes pulses on.
  const auto draw = [&](Surface& on, int frame) {
    Painter painter(on);
    painter.BeginStill();
    painter.FillRect(kWhole, {0.2f, 0.2f, 0.6f, 1});
    const float pulse = std::sin(frame * 1.3f) * 3;
    painter.DrawSprite(Sprite::Find("T[red]"), {Vec2(40 - pulse), Vec2(50 + pulse)}, {.tint = {1, 1, 1, 0.6f}});
    // A shift by fractions of a pixel, so that a redrawn piece of a shape must land between pixels
    // just as the whole did.
    painter.transform = Affine::From(frame < 2 ? Vec2(0) : Vec2(3.3f, -2.6f));
    // The corner at (60, 50) dents the outline inwards.
    painter.FillPolygon(std::array{Vec2(10, 10), Vec2(80, 20), Vec2(60, 50), Vec2(70, 90), Vec2(30, 60)},
                        {0, 1, 0, 0.5f});
    painter.DrawPolyline(std::array{Vec2(5, 30), Vec2(95, 55), Vec2(40, 80)}, 3, {1, 1, 1, 0.5f});
    painter.EndStill();
    return on.Read();
  };
  ExpectEachFrameAsOnAFreshSurface(surface, 6, draw);
  // One for the polygon and one for the line: the move of the view has not built them again.
  EXPECT_EQ(surface.MeshesBuilt(), 2);
  EXPECT_GE(surface.StillsDrawn(), 2);
}

TEST_F(Render, ARippleThatHoldsForAFrameKeepsTheStillPartAsItIs) {
  // It pulses in every other frame.
  const auto draw = [&](Surface& on, int frame) {
    Painter painter(on);
    painter.BeginStill();
    painter.FillRect(kWhole, {0.2f, 0.2f, 0.6f, 1});
    // frame / 2 divides whole numbers, so frames 0 and 1 share a size, then 2 and 3, and so on.
    const float pulse = std::sin(frame / 2 * 1.3f) * 3;
    painter.DrawSprite(Sprite::Find("T[red]"), {Vec2(40 - pulse), Vec2(50 + pulse)}, {.tint = {1, 1, 1, 0.6f}});
    painter.DrawSprite(Sprite::Find("T[white]"), {{30.2f, 40.7f}, {50.3f, 51.6f}}, {.tint = {1, 1, 1, 0.3f}});
    painter.EndStill();
    return on.Read();
  };
  ExpectEachFrameAsOnAFreshSurface(surface, 8, draw);
  // With all of it in the second frame, and without the ripple once it has pulsed.
  EXPECT_EQ(surface.StillsDrawn(), 2);
}

TEST_F(Render, ARoundFillBlendsAsItsPaintSaysWhateverCopyOfItsSpriteCameBefore) {
  const auto fill = [&](bool isAddedBefore) {
    Painter painter(surface);
    painter.FillRect(kWhole, {0, 0.5f, 0, 1});
    // Lies outside the pixels that are compared. It leaves the shared sprite set to adding, and
    // the round fill after it must set its own way of blending.
    if (isAddedBefore) painter.DrawSprite(Sprite::Find("T[halves]"), {{60, 60}, {80, 80}}, {.additive = true});
    painter.DrawSprite(Sprite::Find("T[halves]"), {{10, 10}, {30, 30}},
                       {.tint = {1, 1, 1, 0.5f}, .fill = 0.6f, .fillFrom = FillFrom::Clockwise});
    const Bitmap picture = surface.Read();
    std::vector<Bitmap::Pixel> pixels;
    // The sprite's y from 10 to 30 counts from the bottom, which makes it rows 70 to 89 of the
    // picture.
    for (int y = kSide - 30; y < kSide - 10; ++y) {
      for (int x = 10; x < 30; ++x) pixels.push_back(picture.At(x, y));
    }
    return pixels;
  };
  const std::vector<Bitmap::Pixel> alone = fill(false);
  EXPECT_EQ(fill(true), alone);
}

TEST_F(Render, RoundFillsInTheStillPartLeaveEveryPixelAsDrawingItAllWould) {
  // A round fill that holds still lies across the rectangle around one that changes, among copies that pulse.
  const auto draw = [&](Surface& on, int frame) {
    Painter painter(on);
    painter.BeginStill();
    painter.FillRect(kWhole, {0.2f, 0.2f, 0.6f, 1});
    const float pulse = std::sin(frame * 1.3f) * 2;
    // With `grows` at 0 the fill holds still; with the pulse its right edge moves by up to 2
    // pixels.
    const auto round = [&](const char* sprite, Vec2 corner, float grows, float alpha) {
      painter.DrawSprite(Sprite::Find(sprite), {corner, corner + Vec2(20 + grows, 20)},
                         {.tint = {1, 1, 1, alpha}, .fill = 0.6f, .fillFrom = FillFrom::Clockwise});
    };
    const auto turned = [&](const char* sprite, Vec2 centre, Vec2 scale, float degrees, float alpha) {
      painter.transform = Affine::From(centre, scale * (1 + pulse / 10), degrees);
      painter.DrawSprite(Sprite::Find(sprite), {Vec2(-8), Vec2(8)}, {.tint = {1, 1, 1, alpha}});
      // Reset for the next round fill, which is placed in surface coordinates.
      painter.transform = {};
    };
    round("T[blue]", {6.9931f, 76.2005f}, pulse, 0.739f);
    turned("T[blue]", {30.6761f, 49.0943f}, {1.3208f, 0.7289f}, 0, 0.837f);
    turned("T[halves]", {60.6065f, 9.8072f}, {0.5f, 1.274f}, 149.1837f, 0.6373f);
    // Reaches from x 18 to 38 and y 69 to 89, across the pulsing fill above it, which covers about
    // 7 to 27 and 76 to 96.
    round("T[framed]", {18.0358f, 68.7388f}, 0, 0.968f);
    painter.EndStill();
    return on.Read();
  };
  ExpectEachFrameAsOnAFreshSurface(surface, 6, draw);
  EXPECT_GE(surface.StillsDrawn(), 1);
}

TEST_F(Render, NearerGroupsCoverFartherOnesWholeAndANegativeScaleMirrors) {
  // The group's own z of 0.5 puts it behind the white sprite at 0. The child's place at z -0.5 and
  // its high sorting order count within the group alone, so white covers red where they overlap,
  // at x = 60.
  const Ref<Node> group = Build(R"(<SortingGroup position="0 0 0.5">
    <SpriteRenderer sprite="T[red]" size="4" position="2 0 -1" sortingOrder="9"/></SortingGroup>)");
  Build(R"(<SpriteRenderer sprite="T[white]" size="4"/>)");
  EXPECT_EQ(WorldAt({{15, 50}, {60, 50}, {85, 50}}), ".WR");
  group->SetLocalPosition({0, 0, -0.2f});
  // Now in front and mirrored: the child's x of 2 becomes -2, so red covers pixels 10 to 50 and
  // lies over white at 40.
  group->SetLocalScale({-1, 1, 1});
  EXPECT_EQ(WorldAt({{15, 50}, {40, 50}, {85, 50}}), "RR.");
}

TEST_F(Render, APoseMovesThePictureButNotTheNode) {
  const Ref<Node> model = Build(R"(<ClipPlayer clips="Hop" autoplay="up">
    <SpriteRenderer name="Body" sprite="T[red]" size="2"/></ClipPlayer>)");
  // Twice the clip's length, so the pose has reached its end: 3 units up, which is pixel 80.
  StepSeconds(0.2f);
  EXPECT_EQ(WorldAt({{50, 50}, {50, 80}}), ".R");
  EXPECT_EQ(model->Find("Body")->Position(), Vec3(0));
}

TEST_F(Render, AVolleyOfFloatingTextsStacksInsteadOfCoveringItself) {
  for (int i = 0; i < 3; ++i) FloatingText::Show("363", Vec3(0));
  // No colours are wanted here; the call draws a frame, and the lifts are read after it.
  WorldAt({});
  const auto& texts = FloatingText::Recent();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].lift, 0);
  EXPECT_GT(texts[1].lift, texts[0].lift);
  EXPECT_GT(texts[2].lift, texts[1].lift);
  // Long enough for the first three to go, so the next text has nothing to make room for.
  StepSeconds(2);
  FloatingText::Show("363", Vec3(0));
  WorldAt({});
  EXPECT_EQ(FloatingText::Recent().back().lift, 0) << "the volley has faded";
}

TEST_F(Render, AWorldViewDrawsTheWorldBetweenTheWidgetsAroundIt) {
  // A square display makes the canvas 1920 wide, so the blue image covers its right half. White
  // spans pixels 30 to 70: it shows over red at 40 and is hidden by blue at 60. The view's own
  // size of 0 does not cut the world.
  Build(R"(<Canvas>
    <Image sprite="T[red]" size="fill"/>
    <WorldView size="0"><SpriteRenderer sprite="T[white]" size="4"/></WorldView>
    <Image sprite="T[blue]" size="960 fill" anchor="right"/></Canvas>)");
  Step();
  EXPECT_EQ(WorldAt({{15, 50}, {40, 50}, {60, 50}}), "RWB");
}

TEST_F(Render, ABurstEndsAndComesAgainWhenShownAgain) {
  const Ref<Node> ring = Build(R"(<Particles sprite="T[red]" burst="4" radius="3" onEdge="true" size="1"/>)");
  StepSeconds(2);
  EXPECT_EQ(WorldAt({{80, 50}}), ".");
  // Switching it off and on starts the finished burst again.
  ring->SetActive(false);
  ring->SetActive(true);
  StepSeconds(0.2f);
  // Radius 3 is 30 pixels from the middle, and particles on the edge leave the middle free.
  EXPECT_EQ(WorldAt({{80, 50}, {50, 20}, {50, 50}}), "RR.");
}

TEST_F(Render, ScreenRaysPassThroughWhatIsSeen) {
  const Ref<Camera> camera = Build(R"(<Camera position="7 30 -3"/>)")->GetComponent<Camera>();
  EXPECT_LT(glm::distance(camera->ScreenToGround(Vec2(kSide / 2)), Vec3(7, 0, -3)), 0.001f);
  const Vec3 point{2, 1.5f, 6};
  // There and back: a point is projected to the screen, and the ray through that spot must lead to
  // it again. The ray's direction has length 1, so the way to the point is normalised before the
  // two are compared.
  const Camera::ScreenRay ray = camera->ScreenPointToRay(camera->WorldToScreen(point));
  EXPECT_LT(glm::distance(glm::normalize(point - ray.origin), ray.direction), 0.001f);
}

TEST_F(Render, DraggingPansWithinTheLimitsUnlessSwitchedOff) {
  const Ref<Node> camera = Build(R"(<TouchCamera zoom="5" tilt="90" boundMin="-8 -5" boundMax="8 5"/>)");
  const auto dragLeft = [&](float pixels) {
    using enum DisplayEvent::Kind;
    for (const auto kind : {PointerDown, PointerMove, PointerUp}) {
      const bool isMoved = kind != PointerDown;
      RenderSystem::Instance().Post({.kind = kind, .position = {isMoved ? 90 - pixels : 90, 50}});
      // One event per frame, unlike a slow frame that brings several together.
      Step();
    }
    return camera->Position().x;
  };
  EXPECT_NEAR(dragLeft(20), 2, 0.001f);
  // 80 pixels ask for 8 more units, but the view is 5 wide to each side, so its centre stops at 8
  // - 5 = 3.
  EXPECT_NEAR(dragLeft(80), 3, 0.001f);
  camera->GetComponent<TouchCamera>()->SetEnabled(false);
  // A drag to the right by 9 pixels would bring the camera back to 2.1 if it were still listening.
  EXPECT_NEAR(dragLeft(-9), 3, 0.001f);
}

// On a screen of 100 pixels the view is 10 units high; a strip of 20 pixels covers 2 of them.
TEST_F(Render, TheLimitsHoldForTheViewAboveACoveredStrip) {
  const Ref<Node> node = Build(R"(<TouchCamera zoom="5" minZoom="5" tilt="90" boundMin="-8 -5" boundMax="8 5"/>)");
  TouchCamera& camera = *node->GetComponent<TouchCamera>();
  const auto keptAt = [&](float z) {
    node->SetPosition({0, node->Position().y, z});
    // The zoom is 5 already; setting it again makes the camera apply its limits to the position
    // set by hand.
    camera.SetZoom(5);
    return node->Position().z;
  };
  struct Case {
    float coveredPixels, halfDepth, lowest, highest;
  };
  // With the strip covered, what is seen reaches from z - 3 to z + 5. In a depth of 5 this gives z
  // - 3 = -5, so -2 at the lowest, and z + 5 = 5, so 0 at the highest. A depth of 3 offers 6 units
  // to a view of 8, so the limits meet where the seen part is centred: z + 1 = 0.
  for (const Case& c : {Case{0, 5, 0, 0}, {20, 5, -2, 0}, {20, 6, -3, 1}, {20, 3, -1, -1}}) {
    camera.coveredBelow = c.coveredPixels;
    camera.boundMin.y = -c.halfDepth;
    camera.boundMax.y = c.halfDepth;
    EXPECT_NEAR(keptAt(-50), c.lowest, 0.001f) << c.coveredPixels << " " << c.halfDepth;
    EXPECT_NEAR(keptAt(50), c.highest, 0.001f) << c.coveredPixels << " " << c.halfDepth;
  }
}

TEST(TextLayout, SoundTagsColourAndBrokenOnesShow) {
  // Tags count in capitals too, and a closing tag without a partner is dropped. What is no colour,
  // or has no end, stays as text.
  EXPECT_EQ(StripTags("<COLOR=#ff0000>金</color></color>币<color=#zz>1<2<color"), "金币<color=#zz>1<2<color");
  // The sword is followed by a variation selector, which must not become a fourth glyph.
  const TextLayout text("甲<color=#FF0000>乙</color>🗡️", {});
  ASSERT_EQ(text.Glyphs().size(), 3u);
  EXPECT_EQ(text.Glyphs()[1].color, (Color{1, 0, 0, 1}));
  EXPECT_FALSE(text.Glyphs()[2].color);
  EXPECT_TRUE(text.Glyphs()[2].emoji);
}

TEST(TextLayout, WrapsWithoutAStopAtTheStartOfALineAndShrinksToFit) {
  const TextLayout wrapped("一二三。四\n五", {.size = 10, .align = {0, 1}, .wrap = true}, {30, 100});
  // Three characters fit, but the stop may not begin the second line, so the third character moves
  // down with it. The break in the text then makes the third line.
  EXPECT_EQ(wrapped.LineCount(), 3);
  // Half of a glyph of size 10: the third character begins its line.
  EXPECT_EQ(wrapped.Glyphs()[2].centre.x, 5);
  // Four characters in a width of 40 allow a size of 10 at most; the result may lie up to about
  // half a unit below that.
  EXPECT_NEAR(TextLayout("一二三四", {.size = 20, .minSize = 5}, {40, 40}).FontSize(), 9.75f, 0.26f);
}

}  // namespace
}  // namespace gw
