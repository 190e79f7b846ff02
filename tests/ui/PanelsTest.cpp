/*
 * Drives the shared panels of the running game: dialogs, the wait mask, touch sparkles, tips,
 * awards and level-ups. Each test launches the game or enters the hall first, triggers a panel by
 * a call or notification, and steps time before looking at what is shown.
 */
#include "engine/audio/Mixer.h"
#include "engine/widgets/Widgets.h"
#include "tests/support/Play.h"

namespace gw {
namespace {

using Panels = Play;

TEST_F(Panels, ADialogOpenedByADialogsButtonStaysAndButtonsClick) {
  Launch();
  std::vector<std::string> sounds;
  Mixer::Instance().onPlay.Add([&](AudioClip clip) { sounds.push_back(clip.Name()); });
  // The second dialog opens inside the first one's button action, in the same CommonPanel, so
  // closing the first must not take the second with it.
  ShowDialog({.centent = "要继续吗？", .yes = [] { ShowDialog({.centent = "真的吗？"}); }});
  StepSeconds(0.5f);
  Picture("CommonPanel_Question");
  Tap("QUEDINGBtn");
  EXPECT_TRUE(Shows("真的吗？", "CommonPanel"));
  Tap("QUXIAOBtn");
  EXPECT_FALSE(IsShown("CommonPanel"));
  EXPECT_THAT(sounds, testing::ElementsAre("yisell", "yisell"));
}

TEST_F(Panels, TheWaitMaskBlocksUntilTheOldestTimeOut) {
  Launch();
  ShowWaitMask(true);
  StepSeconds(1);
  EXPECT_FALSE(CanTap("ServerSureBtn"));
  Picture("WaitPanel");
  ShowWaitMask(false);
  EXPECT_TRUE(CanTap("ServerSureBtn"));
  PassTime(9);
  ShowWaitMask(true);
  // The mask is still up 9.5 seconds after the second request and gone after 10.5; the earlier
  // request, already withdrawn, does not cut it short.
  StepSeconds(9.5f);
  EXPECT_TRUE(IsShown("LoadingMask"));
  StepSeconds(1);
  EXPECT_FALSE(IsShown("LoadingMask"));
}

TEST_F(Panels, AReleasedTouchSparklesWhereItWasLetGo) {
  Launch();
  const Vec2 point{-860, -470};
  TapAt(point);
  ASSERT_TRUE(IsShown("MouseClick"));
  const Vec2 offset = Box::Of(*NodeAt("MouseClick")).Offset();
  EXPECT_NEAR(offset.x, point.x, 1);
  EXPECT_NEAR(offset.y, point.y, 1);
}

TEST_F(Panels, EachTipFloatsForTwoSecondsOfItsOwn) {
  Launch();
  const auto tipsShown = [&] {
    std::vector<std::string> texts;
    for (const Ref<Node>& tip : AllShown("TipsPanel/Text")) texts.push_back(tip->GetComponent<Text>()->GetText());
    return texts;
  };
  // The tips start at 0, 0.5 and 1 second and end at 2, 2.5 and 3. The checks fall at 1.5, 2.1 and
  // 3.1, so three, two and none remain.
  for (const char* text : {"一", "二", "三"}) {
    ShowTip(text);
    StepSeconds(0.5f);
  }
  EXPECT_THAT(tipsShown(), testing::ElementsAre("一", "二", "三"));
  StepSeconds(0.6f);
  EXPECT_THAT(tipsShown(), testing::ElementsAre("二", "三"));
  StepSeconds(1);
  EXPECT_THAT(tipsShown(), testing::ElementsAre());
}

TEST_F(Panels, AnAwardReplacesTheOneBeforeAndALevelUpShowsTheGain) {
  EnterHall();
  Open(UINotifEnum::OPEN_AWARD_PANEL, std::string("0"));
  EXPECT_FALSE(IsShown("GetAwardPanel"));
  const std::string entry = fmt::format("1:{}:", Mirror().SortBagItemList(BagItemType::All).at(0)->itemid);
  Open(UINotifEnum::OPEN_AWARD_PANEL, entry + "1");
  // Two entries remain, not three, as the first award is replaced. Equal items are not merged, and
  // the trailing "|" adds no entry.
  Open(UINotifEnum::OPEN_AWARD_PANEL, entry + "20|" + entry + "300|");
  StepSeconds(0.6f);
  EXPECT_EQ(AllShown("AwardList/numberText").size(), 2u);
  Picture("GetAwardPanel");
  Open(UINotifEnum::CLOSE_AWARD_PANEL);

  Open(UINotifEnum::OPEN_LEVELUP_PANEL, LevelUpInfo{9, 11});
  StepSeconds(0.6f);
  EXPECT_EQ(TextOf("addlevel_Text"), "+2");
  Picture("LevelUpPanel");
}

}  // namespace
}  // namespace gw
