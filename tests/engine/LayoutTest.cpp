/*
 * Builds small widget trees from XML and compares where a box ends up with a written "left top
 * width height". Each tree holds a node "Frame" to measure from and a node "A" or "B" to measure,
 * found by name through the fixture. Places are read without a frame step in most tests, so they
 * also show that layout is worked out when it is asked for.
 */
#include "engine/render/RenderSystem.h"
#include "engine/widgets/Widgets.h"
#include "tests/support/UiTest.h"

namespace gw {
namespace {

class LayoutTest : public UiTest {
 protected:
  LayoutTest() { RenderSystem::Instance().GetDisplay().Resize({1920, 1080}); }

  // "left top width height", counted from the top left corner of the node "Frame".
  std::string Place(std::string_view path) {
    // World y grows upwards, so the distance from the top is the difference of the two upper
    // edges.
    const Rect frame = Get<Box>("Frame")->WorldRect(), rect = Get<Box>(path)->WorldRect();
    return fmt::format("{:.0f} {:.0f} {:.0f} {:.0f}", rect.min.x - frame.min.x, frame.max.y - rect.max.y, rect.Size().x,
                       rect.Size().y);
  }
};

TEST_F(LayoutTest, BoxesTakeTheirPlaces) {
  // The frame is 1000 by 500. Without an anchor a box is centred: (1000 - 100) / 2 = 450. Margins
  // run top, right, bottom, left: 1000 - 40 - 20 = 940 wide. In the first growing row 1000 - 100 -
  // 2 * 20 = 860 is left, and three quarters of it is 645. In the first grid three columns of 300
  // and two gaps of 50 fill the width, so the fifth cell starts the second row's middle column at
  // 350.
  const std::pair<const char*, const char*> cases[] = {
      {R"(<Node name="A" size="100 50"/>)", "450 225 100 50"},
      {R"(<Node name="A" margin="10 20 30 40"/>)", "40 10 940 460"},
      {R"(<Node name="A" size="100 50" anchor="top-right" offset="-10 -20"/>)", "890 20 100 50"},
      {R"(<Node name="A" size="100 50" anchor="top-right" pivot="center"/>)", "950 -25 100 50"},
      {R"(<Node name="A" size="50% 50" anchor="bottom-left"/>)", "0 450 500 50"},
      {R"(<Row name="A" gap="10" padding="5"><Node size="100 50" repeat="2"/><Node size="900" anchor="top"/></Row>)",
       "390 220 220 60"},
      {R"(<Row size="fill" gap="20"><Node size="100"/><Node name="A" grow="3" height="fill"/><Node grow="1"/></Row>)",
       "120 0 645 500"},
      {R"(<Row size="fill" gap="20"><Node size="100"/><Node name="A" grow="1" height="fill" maxSize="300 0"/>
          <Node grow="1"/></Row>)",
       "120 0 300 500"},
      {R"(<Row size="fill" justify="center"><Node size="100"/><Node name="A" size="fill" maxSize="300 0"/></Row>)",
       "400 0 300 500"},
      {R"(<Row size="fill" justify="between" align="top"><Node size="100"/><Node name="A" size="100"/></Row>)",
       "900 0 100 100"},
      {R"(<Column size="fill" align="stretch"><Node size="70" active="false"/><Node size="30"/>
          <Node name="A" height="40"/></Column>)",
       "0 30 1000 40"},
      {R"(<Row size="fill"><Node size="200" zoom="0.5"/><Node name="A" size="200" zoom="0.5"/></Row>)",
       "100 200 100 100"},
      {R"(<Grid size="fill" gap="50"><Node size="300 100" repeat="4"/><Node name="A"/></Grid>)", "350 150 300 100"},
      {R"(<Grid name="A" width="fill" anchor="top"><Node size="300 100" repeat="4"/></Grid>)", "0 0 1000 200"},
      {R"(<Grid size="fill" columns="2"><Node height="80"/><Node name="A"/></Grid>)", "500 0 500 80"},
  };
  for (const auto& [xml, place] : cases) {
    const Ref<Node> canvas =
        Build(fmt::format(R"(<Canvas><Node name="Frame" size="1000 500">{}</Node></Canvas>)", xml));
    EXPECT_EQ(Place("A"), place) << xml;
    // The next case uses the same names, so this tree must be gone before they are looked up
    // again.
    canvas->DestroyNow();
  }
}

TEST_F(LayoutTest, ATextWrapsAtItsColumnAndPushesTheNextBoxDown) {
  Build(R"(<Canvas><Column name="Frame" width="200">
             <Text name="A" fontSize="40" wrap="true" text="一二三四五六七"/><Node name="B" size="200 10"/>
           </Column></Canvas>)");
  // Five characters of size 40 fill the 200, so seven take two lines of 50 each; the single digit
  // set below takes one.
  EXPECT_EQ(Place("B"), "0 100 200 10");
  Get<Text>("A")->SetText(7);
  EXPECT_EQ(Place("B"), "0 50 200 10");
}

TEST_F(LayoutTest, DoomedChildrenLeaveAtOnceAndHiddenOnesCanBeMeasured) {
  Build(R"(<Canvas><Column name="Frame" active="false"><Node name="A" size="100"/><Node name="B" size="100 20"/>
           </Column></Canvas>)");
  EXPECT_EQ(Place("B"), "0 100 100 20");
  // No step follows, so a doomed child must stop taking up room before it is really removed.
  NodeAt("A")->Destroy();
  EXPECT_EQ(Place("B"), "0 0 100 20");
}

TEST_F(LayoutTest, ABoxStaysWhereCodePutItAndAWiderWindowWidensTheCanvas) {
  Build(R"(<Canvas name="Frame"><Node name="A" size="100" anchor="right"/></Canvas>)");
  // Zero keeps it at the right edge, 1920 - 100 = 1820; 200 upwards takes its top from 490 to 290,
  // and two frames must not undo that.
  NodeAt("A")->SetLocalPosition({0, 200, 0});
  Step(2);
  EXPECT_EQ(Place("A"), "1820 290 100 100");
  // The canvas stays 1080 high and is scaled by 540 / 1080, so it becomes 1170 * 2 = 2340 wide and
  // the box starts at 2240.
  RenderSystem::Instance().GetDisplay().Resize({1170, 540});
  EXPECT_EQ(Place("A"), "2240 290 100 100");
}

}  // namespace
}  // namespace gw
