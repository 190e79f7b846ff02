/*
 * Drives the widgets through simulated pointer, wheel, key and text input, and checks what their
 * listeners report and where boxes end up. Show() wraps a piece of XML in a canvas, gives its
 * buttons a listener that notes their names in heard, and runs a frame. A test then acts through
 * helpers such as Tap, Drag and Send, and reads the notes with Heard(), which empties them, so
 * each reading covers just what happened since the last one. Positions are in canvas units with
 * the origin at the centre.
 */
#include <gmock/gmock.h>

#include "engine/core/Strings.h"
#include "engine/core/Wait.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/PointerListener.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/WorldFollower.h"
#include "tests/support/UiTest.h"

namespace gw {
namespace {

using testing::ElementsAre;

class WidgetsTest : public UiTest {
 protected:
  // Every button then notes its name when it is tapped.
  Ref<Node> Show(std::string_view xml) {
    // Buttons are looked up once, here. One that a test adds later has no listener that notes its
    // name.
    const Ref<Node> canvas = Build(fmt::format("<Canvas>{}</Canvas>", xml));
    for (const Ref<Button>& button : canvas->GetComponentsInChildren<Button>(Node::Search::All)) {
      // The name is copied into the closure, so the note does not depend on the button's node
      // still being there.
      button->AddListener([this, name = button->GetNode().name] { heard.push_back(name); });
    }
    Step();
    return canvas;
  }
  std::string Heard() { return Join(std::exchange(heard, {}), " "); }

  std::vector<std::string> heard;
};

// Button A, 100 wide, lies at the centre under each case. "A" means the upper box let the tap
// through, "B" that the upper button took it, and an empty string that something took it without a
// button being tapped. A disabled button belongs to the last kind, an inactive one to the first.
// In the clip case the outer box spans x 75 to 125, so B is cut off at the origin although its own
// 500 units reach over it.
TEST_F(WidgetsTest, ATapGoesToTheTopmostBoxThatTakesIt) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<Button name="B" size="50"/>)", "B"},
      {R"(<Image solid="true" size="fill"/>)", "A"},
      {R"(<Node blocks="true"/>)", ""},
      {R"(<Button name="B" size="50"><Node blocks="true"/></Button>)", ""},
      {R"(<Button name="B" size="50" interactable="false"/>)", ""},
      {R"(<Button name="B" size="50" enabled="false"/>)", ""},
      {R"(<Button name="B" size="50" active="false"/>)", "A"},
      {R"(<Button name="B" size="50" scale="0"/>)", "A"},
      {R"(<Node ignoresInput="true"><Button name="B" size="50"/></Node>)", "A"},
      {R"(<Node size="50" offset="100 0" clip="true"><Button name="B" size="500"/></Node>)", "A"},
      {R"(<Node rotation="0 0 90"><Button name="B" size="20 400" anchor="center" offset="0 150"/></Node>)", "B"},
      {R"(<Canvas order="-1"><Button name="B" size="50"/></Canvas>)", "A"},
      {R"(<Canvas order="1"><Button name="B" size="50"/></Canvas><Node blocks="true"/>)", "B"},
  };
  for (const auto& [xml, tapped] : cases) {
    const Ref<Node> canvas = Show(fmt::format(R"(<Button name="A" size="100"/>{})", xml));
    TapAt({0, 0});
    EXPECT_EQ(Heard(), tapped) << xml;
    // The canvas goes at once, since the next case brings its own A to the same place.
    canvas->DestroyNow();
  }
}

TEST_F(WidgetsTest, APressThatEndsElsewhereIsNoTapAndTheWorldKnowsWhatIsFree) {
  Show(R"(<Button name="A" size="100"/>)");
  // A spans x -50 to 50, so the release at x 300 is outside it and the press must come to nothing.
  PointerDown({0, 0});
  EXPECT_TRUE(Input::IsPointerOverWidget());
  EXPECT_TRUE(Input::WasPointerPressed());
  PointerUp({300, 0});
  EXPECT_FALSE(Input::IsPointerOverWidget());
  EXPECT_FALSE(Input::WasPointerPressed());
  EXPECT_EQ(Heard(), "");
}

TEST_F(WidgetsTest, TheHarnessSaysWhatCoversAButton) {
  Show(R"(<Button name="A" size="100"/><Node name="Mask" blocks="true"/>)");
  // Mask has no listener, so a harness that tapped blindly would leave a test with silence and no
  // hint of the cause. The message names the path of the covering node.
  EXPECT_THAT([&] { Tap("A"); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Canvas/Mask")));
}

TEST_F(WidgetsTest, AListenerMayReplaceItselfOrDestroyItsButtonWhichEndsItsCoroutine) {
  Show(R"(<Node name="A" size="100"/>)");
  // The button is added after Show(), so the two listeners below are the whole source of the
  // notes.
  const Ref<Button> button = NodeAt("A")->AddComponent<Button>();
  // The first tap replaces the listener while its own coroutine is still running. Its captures
  // must outlive that, because word is read again a frame later, and a string this long keeps its
  // characters on the heap, where a closure freed too early would show. From index 2, four
  // characters give "word".
  button->SetListener([&, word = std::string("a word too long to lie inside the closure")]() -> Task<> {
    button->SetListener([&]() -> Task<> {
      // The coroutine belongs to the button, so destroying the node ends it at the next wait. The
      // note before the wait is still made, the one after it is not.
      button->GetNode().DestroyNow();
      heard.emplace_back("destroyed");
      co_await NextFrame();
      heard.emplace_back("too late");
    });
    co_await NextFrame();
    heard.push_back(word.substr(2, 4));
  });
  Tap("A");
  Tap("A");
  EXPECT_EQ(Heard(), "word destroyed");
}

TEST_F(WidgetsTest, TogglesReportChangesOnlyAndTheOldOneFirst) {
  const Ref<Node> canvas = Show(R"(<TabRow><Tab name="A" isOn="true"/><Tab name="B"/></TabRow>)");
  for (const Ref<Toggle>& toggle : Get<ToggleGroup>("Tabs")->Toggles()) {
    toggle->SetListener([this, toggle](bool isOn) {
      heard.push_back(toggle->GetNode().name + (isOn ? "+" : "-"));
      // Setting a toggle to the value it has must report nothing. Otherwise this call would run
      // the listener again, and so on without end.
      if (isOn) toggle->SetOn(true);
    });
  }
  // A is lit already, and a tap does not put out the lit tab of the group.
  Tap("A");
  EXPECT_EQ(Heard(), "");
  Tap("B");
  EXPECT_EQ(Heard(), "A- B+");
  EXPECT_TRUE(IsShown("B/On"));
  EXPECT_FALSE(IsShown("A/On"));

  // The group keeps its rule on an inactive canvas: lighting A first puts out B. Code may also
  // switch off the last lit toggle, which a tap cannot do. The silent change of B adds no note.
  canvas->SetActive(false);
  Get<Toggle>("A")->SetOn(true);
  Get<Toggle>("A")->SetOn(false);
  Get<Toggle>("B")->SetOnSilently(true);
  EXPECT_EQ(Heard(), "B- A+ A-");
}

TEST_F(WidgetsTest, ASliderFollowsThePointerWithinItsRange) {
  Show(R"(<Slider size="400 60" padding="0" max="10" wholeNumbers="true"/>)");
  const Ref<Slider> slider = Get<Slider>("Slider");
  slider->SetListener([this](float value) { heard.push_back(FormatFloat(value)); });
  // The track runs from -200 to 200 for the values 0 to 10, so a step is 40 units. The tap at 85
  // gives (85 + 200) / 40 = 7.125, rounded to 7. Setting 7 again is no change and is not reported,
  // and the handle stands at -200 + 7 * 40 = 80.
  TapAt({85, 0});
  slider->SetValue(7);
  EXPECT_NEAR(CenterOf("Handle").x, 80, 0.01);
  // Values beyond the range are cut to it, so 99 becomes 10, and a value that is not a number
  // becomes 0.
  slider->SetValue(99);
  slider->SetValue(NAN);
  EXPECT_EQ(Heard(), "7 10 0");
  // The pointer leaves the slider to the right and above, yet the drag still counts and ends at
  // the maximum.
  DragBetween({0, 0}, {900, 300});
  EXPECT_EQ(slider->Value(), 10);
}

// Ten rows of 100 without gaps or padding are 1000 high in a window of 300, so the list can scroll
// by 700.
constexpr char kList[] = R"(
  <ScrollList size="400 300" gap="0"><At path="Content" padding="0"/><Button name="R{i}" height="100" repeat="10"/></ScrollList>)";

TEST_F(WidgetsTest, ADragScrollsAListInsteadOfTappingItsRow) {
  Show(kList);
  const Ref<ScrollView> list = Get<ScrollView>("Scroll");
  Vec2 reported;
  list->SetListener([&](Vec2 position) { reported = position; });
  Drag("R2", {0, 150});
  EXPECT_NEAR(reported.y, 150, 1);
  EXPECT_EQ(Heard(), "");
  // The wheel turns much further than the list is long, so it must stop at the end: 1000 - 300 =
  // 700.
  TurnWheel({0, 0}, -50);
  EXPECT_EQ(list->Content()->LocalPosition(), Vec3(0, 700, 0));
  EXPECT_EQ(Input::Wheel(), 0);
  Tap("R1");
  EXPECT_EQ(Heard(), "R1");
}

TEST_F(WidgetsTest, AListKeepsItsPositionWhenItIsRefilledFramesLater) {
  Show(kList);
  const Ref<ScrollView> list = Get<ScrollView>("Scroll");
  // The list is empty for two frames, when there is nothing to scroll and the position reads 0.
  // The 400 must be remembered meanwhile and come back once the new content is high enough.
  list->Content()->SetLocalPosition({0, 400, 0});
  Step();
  list->Content()->DestroyChildren();
  Step(2);
  EXPECT_EQ(list->Position().y, 0);
  Build(R"(<Node height="1000"/>)", list->Content());
  Step();
  EXPECT_EQ(list->Position().y, 400);
}

TEST_F(WidgetsTest, AListenerForDragsKeepsThemFromTheList) {
  Show(kList);
  const Ref<PointerListener> listener = NodeAt("R1")->AddComponent<PointerListener>();
  Vec2 moved;
  // The deltas are added up, so the sum shows that no part of the drag was lost on the way or kept
  // by the list.
  listener->onDrag.Add([&](const PointerEvent& event) { moved += event.delta; });
  listener->onUp.Add([&](const PointerEvent&) { heard.emplace_back("up"); });
  Drag("R1", {0, 40});
  EXPECT_NEAR(moved.y, 40, 0.01);
  // The button on R1 would have added its name, so "up" alone also shows that the drag was not
  // taken for a tap.
  EXPECT_EQ(Heard(), "up");
  EXPECT_EQ(Get<ScrollView>("Scroll")->Position().y, 0);
}

TEST_F(WidgetsTest, AFieldTakesComposedAndPastedTextUpToItsLimit) {
  using enum DisplayEvent::Kind;
  Show(R"(<Column><Field name="Name" limit="4" placeholder="名字"/><Field name="Secret" password="true"/></Column>)");
  const Ref<InputField> name = Get<InputField>("Name");
  Tap("Name");
  // Text still being composed is shown in the field but is not yet part of its value.
  Send({.kind = Composition, .text = "yong"});
  EXPECT_THAT(Texts(), ElementsAre("yong"));
  EXPECT_EQ(name->GetText(), "");
  // The line break is dropped before the limit is applied: the first four characters 勇者无畏 stay, 惧
  // is cut off, and Backspace then removes 畏. The limit counts characters, not bytes, since each
  // of these takes three bytes in UTF-8.
  Send({.kind = Text, .text = "勇\n者无畏惧"});
  PressKey(DisplayEvent::kBackspace);
  EXPECT_EQ(name->GetText(), "勇者无");

  // Tab moves the focus to the next field. Two characters, one of three bytes and one of a single
  // byte, show as two dots.
  PressKey(DisplayEvent::kTab);
  Send({.kind = Text, .text = "密a"});
  EXPECT_EQ(TextOf("Secret"), "●●");
  // Typed markup must appear as it was typed and not be read as a tag.
  Type("Name", "<b>");
  EXPECT_EQ(TextOf("Name"), "<b>");

  Tap("Secret");
  // A field hidden while it has the focus must give up the keyboard, so that Escape reaches the
  // game as a step back.
  NodeAt("Secret")->SetActive(false);
  Send({.kind = Key, .key = DisplayEvent::kEscape});
  EXPECT_TRUE(Input::WasBackPressed());
}

// As in a desktop field: Ctrl+A selects the whole text, which what is typed next replaces.
TEST_F(WidgetsTest, SelectingAllInAFieldLetsTheNextKeyReplaceIt) {
  using enum DisplayEvent::Kind;
  Show(R"(<Field name="Name"/>)");
  const Ref<InputField> name = Get<InputField>("Name");
  // Each case lists the events sent after Ctrl+A and the text they leave. The key event that comes
  // ahead of its text must not end the selection on its own, or the x would be added to the old
  // name. Enter changes nothing.
  const struct {
    std::vector<DisplayEvent> after;
    std::string text;
  } cases[] = {
      {{{.kind = Text, .text = "x"}}, "x"},
      {{{.kind = Key, .key = DisplayEvent::kBackspace}}, ""},
      {{{.kind = Key, .key = 'x'}, {.kind = Text, .text = "x"}}, "x"},
      {{{.kind = Key, .key = DisplayEvent::kEnter}}, "old name"},
      {{{.kind = Key, .key = DisplayEvent::kSelectAll}, {.kind = Text, .text = "x"}}, "x"},
  };
  for (const auto& [after, text] : cases) {
    name->SetText("old name");
    Tap("Name");
    PressKey(DisplayEvent::kSelectAll);
    for (const DisplayEvent& event : after) Send(event);
    EXPECT_EQ(name->GetText(), text);
    // A selection that was still alive would make the exclamation mark replace the text, where it
    // should be appended: "x" becomes "x!".
    Tap("Name");
    Send({.kind = Text, .text = "!"});
    EXPECT_EQ(name->GetText(), text + "!") << "the selection ended";
    name->Blur();
  }
  // In an empty field there is nothing to select. A selection left over from here would let b
  // replace a and leave "b".
  name->SetText("");
  Tap("Name");
  PressKey(DisplayEvent::kSelectAll);
  Send({.kind = Text, .text = "a"});
  Send({.kind = Text, .text = "b"});
  EXPECT_EQ(name->GetText(), "ab");
}

TEST_F(WidgetsTest, ADropdownOpensOverWhatFollowsIt) {
  Show(R"(<Column><Dropdown options="低;中;高"/><Button name="Below" size="400"/></Column>)");
  int chosen = -1;
  Get<Dropdown>("Dropdown")->SetListener([&](int index) { chosen = index; });
  Tap("Dropdown");
  // Below comes right after the dropdown in the column, so the open list lies over it.
  EXPECT_FALSE(CanTap("Below"));
  Tap("Options/高");
  EXPECT_EQ(chosen, 2);
  // One text remains, which shows that the list has closed and that the dropdown names the choice.
  EXPECT_THAT(Texts(), ElementsAre("高"));
}

TEST_F(WidgetsTest, AFollowerStaysOverItsTarget) {
  const Ref<Node> world = Build(R"(<Node><Camera/><Node name="Unit"/></Node>)");
  // The parent is small and sits in a corner, so the bar has to be placed by its position on the
  // canvas, not by one inside its parent.
  Show(R"(<Node size="300" anchor="top-left"><WorldFollower name="Bar" size="80 10" worldOffset="0 0 2"/></Node>)");
  Get<WorldFollower>("Bar")->Follow(world->Find("Unit"));
  world->Find("Unit")->SetPosition({5, 0, 1});
  Step();
  // The unit at (5, 0, 1) plus the offset (0, 0, 2) gives the point (5, 0, 3).
  const Vec2 expected = Canvas::FromScreen(Camera::Main()->WorldToScreen({5, 0, 3}));
  EXPECT_LT(glm::distance(CenterOf("Bar"), expected), 0.01);
}

// Five bars over one spot: the ranked one stays, three stack above it, and the last could not be read. A sixth
// shows nothing, and is not in the way.
TEST_F(WidgetsTest, CrowdedFollowersStackAndTheOnesFurthestBackAreHidden) {
  const Ref<Node> world = Build(R"(<Node><Camera/></Node>)");
  std::string bars;
  for (int i = 0; i < 5; ++i) {
    // The units stand a hundredth apart, close enough for their bars to collide and far enough to
    // give them a clear order in depth.
    Build(fmt::format(R"(<Node name="Unit{}" position="0 0 {}"/>)", i, i * 0.01f), world);
    bars += fmt::format(R"(<WorldFollower name="Bar{}" size="80 10" rank="{}"><Image solid="true" size="fill"/>
                           </WorldFollower>)",
                        i, i == 4 ? 1 : 0);
  }
  // Shown, it would be the first in the way; hidden, it takes no room.
  bars += R"(<WorldFollower name="Unlit" size="80 10" rank="2"><Image solid="true" size="fill" active="false"/>
             </WorldFollower>)";
  Show(fmt::format(R"(<FollowerStack gap="2">{}</FollowerStack>)", bars));
  Get<WorldFollower>("Unlit")->Follow(world->Find("Unit4"));
  for (int i = 0; i < 5; ++i)
    Get<WorldFollower>(fmt::format("Bar{}", i))->Follow(world->Find(fmt::format("Unit{}", i)));
  // Bars take time to move to their places, so the heights are read after a second.
  StepSeconds(1);

  const auto aimOf = [&](int i) { return *Get<WorldFollower>(fmt::format("Bar{}", i))->Aim(); };
  const auto liftOf = [&](int i) { return CenterOf(fmt::format("Bar{}", i)).y - aimOf(i).y; };
  const auto opacityOf = [&](int i) { return Box::Of(*FindNode(fmt::format("Bar{}", i))).opacity; };
  EXPECT_NEAR(liftOf(4), 0, 0.01) << "the ranked one keeps its place";
  // A bar is 10 high and the gap is 2, so the places lie 12 apart: Bar0 at 12, Bar1 at 24 and Bar2
  // at 36. Bar3 is next in depth and finds no place left.
  const auto heightOf = [&](int i) { return CenterOf(fmt::format("Bar{}", i)).y - CenterOf("Bar4").y; };
  EXPECT_NEAR(heightOf(0), 12, 0.01) << "the nearest of the rest rises just clear of it";
  EXPECT_NEAR(heightOf(1), 24, 0.01);
  EXPECT_NEAR(heightOf(2), 36, 0.01);
  EXPECT_THAT((std::vector{opacityOf(0), opacityOf(2), opacityOf(3), opacityOf(4)}), ElementsAre(1, 1, 0, 1));

  for (int i = 0; i < 5; ++i) world->Find(fmt::format("Unit{}", i))->SetPosition({i * 10.f, 0, 0});
  StepSeconds(1);
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(liftOf(i), 0, 0.01) << "apart, bar " << i << " settles back over its unit";
    EXPECT_EQ(opacityOf(i), 1);
  }
}

}  // namespace
}  // namespace gw
