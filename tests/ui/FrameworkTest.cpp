/*
 * Exercises the event bus, screen modules, the recycling grid, a typing and a flash effect, and
 * text formatting, mostly on small scenes built from inline XML. Work that takes frames is driven
 * by Step and StepSeconds, so a check placed before a step sees the immediate effect and one after
 * it the result of the frame. The grid tests share the fixture, whose fill handler records indices
 * in `filled` and labels the cells, and those labels then serve as paths for finding them. The
 * formatting cases are a plain table without the fixture.
 */
#include <gmock/gmock.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Time.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Widgets.h"
#include "tests/support/UiTest.h"
#include "ui/AnimationRelays.h"
#include "ui/BaseUIModule.h"
#include "ui/UIShowHelp.h"
#include "ui/UITextHelp.h"
#include "ui/UIToolsHelper.h"
#include "ui/widgets/AdaptiveReuseGrid.h"
#include "ui/widgets/TextReveal.h"

namespace gw {
namespace {

using testing::ElementsAre;

class Framework : public UiTest {
 protected:
  // A list in a scroll view of `viewSize` whose cells read "#index"; `filled` records each refill.
  Ref<AdaptiveReuseGrid> BuildGrid(std::string_view viewSize, std::string_view gridAttributes) {
    Build(fmt::format(R"(<Canvas>
      <SerializableKeyObject name="Sample" active="false"><Text key="Label"/></SerializableKeyObject>
      <ScrollView name="List" size="{}" clip="true">
        <AdaptiveReuseGrid bind="scrollContent" anchor="top-left" cellTemplate="#Sample" {}/>
      </ScrollView>
    </Canvas>)",
                      viewSize, gridAttributes));
    const auto grid = Get<AdaptiveReuseGrid>("List");
    // Set before Init and before any item count, so no fill goes unrecorded. A label such as "#4"
    // doubles as the path of its cell, so CenterOf("#4") finds the cell by its text.
    grid->OnItemShow = [this](GridItem& item) {
      filled.push_back(item.index);
      item.itemData->Get<Text>("Label")->SetText(fmt::format("#{}", item.index));
    };
    grid->Init();
    return grid;
  }

  std::vector<int> filled;
};

// The tags tell the owners apart: 7 arrives as 107 and 307. The 900 never appears because `first`
// already holds a handler from the same lambda, and the 200 is missing because its owner is
// destroyed. Without a body the parameter reads as 0, giving 100 and 300, while a body of the
// wrong type throws.
TEST_F(Framework, TheBusCallsEachLivingOwnerOnceAndChecksTheBody) {
  std::vector<int64_t> heard;
  const auto listen = [&](const Ref<Node>& owner, int tag) {
    UIModuleSystem::Instance().RegisterEvent(
        "NEWS", owner, [&heard, tag](const UINotification& news) { heard.push_back(tag + news.GetParms<int64_t>()); });
  };
  const Ref<Node> first = Node::Create("First"), gone = Node::Create("Gone"), last = Node::Create("Last");
  listen(first, 100);
  listen(first, 900);
  listen(gone, 200);
  listen(last, 300);
  gone->DestroyNow();

  Notify("NEWS", 7);
  Notify("NEWS");
  Notify("UNHEARD");
  EXPECT_THAT(heard, ElementsAre(107, 307, 100, 300));
  EXPECT_THROW(Notify("NEWS", "seven"), std::logic_error);
}

// Answers one name with two of its methods.
struct Ears : Object {
  void Hear(const UINotification&) { heard.push_back(1); }
  void Note(const UINotification&) { heard.push_back(2); }
  std::vector<int> heard;
};

TEST_F(Framework, AnOwnerAnswersANameOnceWithEachOfItsMethods) {
  int refusals = 0;
  const Log::Subscription refused([&](LogType type, std::string_view message, std::string_view) {
    // The comparison adds 0 or 1, so only errors ending in the event's name are counted.
    refusals += type == LogType::Error && message.ends_with(":NEWS");
  });
  Ears ears;
  auto& bus = UIModuleSystem::Instance();
  bus.RegisterEvent("NEWS", &ears, &Ears::Hear);
  bus.RegisterEvent("NEWS", &ears, &Ears::Note);
  bus.RegisterEvent("NEWS", &ears, &Ears::Hear);
  for (const int tag : {3, 4}) {
    // Both passes create a lambda of one and the same type, so the second counts as a repeat
    // although its tag differs. The lambda after the loop has a type of its own and is accepted.
    bus.RegisterEvent("NEWS", &ears, [&ears, tag](const UINotification&) { ears.heard.push_back(tag); });
  }
  bus.RegisterEvent("NEWS", &ears, [&ears](const UINotification&) { ears.heard.push_back(5); });

  Notify("NEWS");
  EXPECT_THAT(ears.heard, ElementsAre(1, 2, 3, 5));
  EXPECT_EQ(refusals, 2) << "the second Hear, and the lambda of the loop";
}

struct CountingView : BaseUIView<> {
  void OnShow() override { ++shows; }
  int shows = 0;
};

struct CountingModule : BaseUIModule<CountingView> {
  CountingModule() : BaseUIModule("Counting", UICanvasType::UI) {}
};

// Two requests before the first step yield one instance and one OnShow, and the later action
// replaces the earlier, hence 2 without 1. Reopening after Hide needs no step: the count and the
// action are there at once. It also moves the screen behind `other` in the child list, which is
// the front.
TEST_F(Framework, AScreenIsInstantiatedOnceAndComesToTheFrontWhenReopened) {
  Templates::Instance().AddXml("Counting.xml", R"(<UIView size="fill"/>)");
  const Ref<Node> root = Build(R"(<UIRoot>
    <Canvas bind="BgPanel"/><Canvas bind="UIPanel"/><Canvas bind="TopPanel"/><Canvas bind="NoticeCanvas"/></UIRoot>)");
  CountingModule screen, other;
  std::vector<int> actions;
  screen.InstanceOrReuse([&] { actions.push_back(1); });
  screen.InstanceOrReuse([&] { actions.push_back(2); });
  other.InstanceOrReuse();
  EXPECT_FALSE(screen.IsActive());
  Step();
  EXPECT_EQ(screen.selfView.shows, 1);

  screen.selfView.Hide();
  screen.InstanceOrReuse([&] { actions.push_back(3); });
  EXPECT_EQ(screen.selfView.shows, 2);
  EXPECT_THAT(actions, ElementsAre(2, 3));
  EXPECT_THAT(root->Find("UIPanel")->Children(),
              ElementsAre(Ref<Node>(&other.GetUIView()->GetNode()), Ref<Node>(&screen.GetUIView()->GetNode())));
}

TEST_F(Framework, AGridOfTenThousandKeepsAScreenfulOfCells) {
  const auto grid = BuildGrid("330 650", R"(cellSize="100 100")");
  grid->SetItemCount(10'000);
  Step();
  // 330 / 100 gives 3 columns and 650 / 100 rounds up to 7 rows; with the spare row that is 8 * 3
  // = 24.
  EXPECT_EQ(filled.size(), 24u) << "three across, seven rows and a spare one";
  EXPECT_EQ(CenterOf("#4") - CenterOf("#0"), Vec2(100, -100));

  filled.clear();
  // At 250 the first visible row is 2, so rows 2 to 9 are needed. Rows 0 and 1 are free, and only
  // their six cells are refilled, as 24 to 29.
  Get<ScrollView>("List")->SetPosition({0, 250});
  Step(2);
  EXPECT_THAT(filled, ElementsAre(24, 25, 26, 27, 28, 29));

  grid->ToIndex(9'999);
  Step();
  // A drag on the way: the next step goes on from there.
  Get<ScrollView>("List")->SetPosition({0, 500});
  Step();
  constexpr float kLastRowsTop = 3'328 * 100;
  // Each step covers DeltaTime() * 10 of the distance left, measured from where the list is now,
  // so the glide starts from 500 and not from where the previous step had left it.
  EXPECT_NEAR(Get<ScrollView>("List")->Position().y, 500 + (kLastRowsTop - 500) * Time::DeltaTime() * 10, 1);
  StepSeconds(3);
  EXPECT_TRUE(Get<Box>("List")->WorldRect().Contains(CenterOf("#9999")));
  EXPECT_EQ(grid->GetNode().ChildCount(), 24);
}

TEST_F(Framework, AHorizontalGridFillsDownFirstAndRefillsFromAnInsertOrDelete) {
  // The pitch across is 120: the spacing's half is cut off.
  const auto grid = BuildGrid("330 300", R"(scrollType="Horizontal" cellSize="110 100" spacing="10.5 0")");
  grid->SetItemCount(5);
  Step();
  // Three cells of 100 fit into the height of 300, so index 4 is column 1, row 1, and index 6
  // below is column 2, row 0.
  EXPECT_EQ(CenterOf("#4") - CenterOf("#0"), Vec2(120, -100));
  grid->SetItemCount(7);
  Step();
  EXPECT_EQ(CenterOf("#6") - CenterOf("#0"), Vec2(240, 0));

  filled.clear();
  // An index of -1 appends, so only the new cell 7 is filled. Deleting 6 then moves the old 7 into
  // its place, and only that index is refilled.
  grid->InsertItem(-1);
  EXPECT_THAT(filled, ElementsAre(7));
  filled.clear();
  grid->DeleteItem(6);
  EXPECT_THAT(filled, ElementsAre(6));

  Get<ScrollView>("List")->SetPosition({30, 0});
  Step(2);
  EXPECT_TRUE(IsShown("#0"));

  grid->SetItemCount(2);
  Step();
  EXPECT_FALSE(IsShown("#6"));
  // Counted after shrinking to 2: the surplus cells stay as hidden children, and growing back to 7
  // shows them again without creating more.
  const int cells = grid->GetNode().ChildCount();
  grid->SetItemCount(7);
  Step();
  EXPECT_EQ(grid->GetNode().ChildCount(), cells);
  EXPECT_TRUE(IsShown("#6"));

  grid->DeleteALL();
  filled.clear();
  grid->DeleteItem(0);
  EXPECT_TRUE(filled.empty());
}

TEST_F(Framework, ATypeWriterStepsByCharacterAndStartsOver) {
  const auto writer =
      Build(R"(<Canvas><Text name="Story" component="TypeWriter"/></Canvas>)")->Find<TypeWriter>("Story");
  writer->Show("很久很久以前");
  Step(2);
  EXPECT_EQ(TextOf("Story"), "很久");
  writer->Show("完");
  StepSeconds(1);
  EXPECT_EQ(TextOf("Story"), "完");
}

TEST_F(Framework, AHitFlashPeaksAtSevenTenthsAndEndsOnItsSixteenthFrame) {
  const Ref<Node> model = Build("<SortingGroup/>");
  std::vector<float> phases;
  SpineUtil::Splash(*model);
  while (model->GetComponent<SpineSplash>()) {
    // A second splash in mid-flash neither restarts nor prolongs the first, so the total stays at
    // 16 frames.
    if (phases.size() == 5) SpineUtil::Splash(*model);
    Step();
    phases.push_back(model->GetComponent<SortingGroup>()->fillPhase);
  }
  EXPECT_EQ(phases.size(), 16u);
  EXPECT_NEAR(std::ranges::max(phases), 0.7f, 1e-4);
  EXPECT_NEAR(phases.back(), 0.05f, 1e-4);
}

TEST(DisplayTexts, NumbersAndTimes) {
  // 99'999'999 is 9999.9999 units of ten thousand and rounds up to 10000w. The SubString limits
  // fit a width of two per Chinese character: "a英" takes 3 of 4 and the next would make 5, while
  // "英雄" takes 4 of 5 and stays whole, though it has 6 bytes.
  const std::pair<std::string, const char*> cases[] = {
      {UITextHelp::GetTimeShowFromSec(-5), "00:00"},
      {UITextHelp::GetTimeShowFromSec(61), "01:01"},
      {UITextHelp::GetTimeShowFromSec(3661), "1:01:01"},
      {UITextHelp::GetTimeShowFromSec(86460), "1d 00:01:00"},
      {UITextHelp::GetPropTypeText(28), "技巧"},
      {UITextHelp::GetPropTypeText(29), "生命"},
      {UIShowHelp::GetPercentTu(21), ""},
      {UIShowHelp::GetPercentTu(22), "%"},
      {UIToolsHelper::GetLargeNumberOf(9'999'999), "9999999"},
      {UIToolsHelper::GetLargeNumberOf(99'999'999), "10000w"},
      {UIToolsHelper::SubString("a英雄b", 4), "a英"},
      {UIToolsHelper::SubString("英雄", 5), "英雄"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

}  // namespace
}  // namespace gw
