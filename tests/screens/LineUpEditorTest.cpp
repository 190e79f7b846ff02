/*
 * Drives the hero line-up panel by tapping its cards and checks the tips, counts, models and the
 * one save request that follows. A tap on a card puts its hero into the line-up or takes it out
 * again, and closing the panel sends the picks to the server. The last scripted walk enters the
 * same panel from the map under the tutorial's guidance.
 */
#include "engine/widgets/Box.h"
#include "engine/widgets/Button.h"
#include "screens/modes/boss/BossCtrl.h"
#include "tests/support/Play.h"
#include "ui/guide/GuideCtrl.h"

namespace gw {
namespace {

class LineUpEditor : public Play {
 protected:
  // The list is static and would otherwise carry one test's used heroes into the next.
  ~LineUpEditor() override { BossCtrl::CurUsedList.reset(); }

  void TapCard(int index) { Tap(fmt::format("FormatPanel/HeroList/SelectBtn[{}]", index)); }
};

TEST_F(LineUpEditor, HoldsOneToThreeHeroesAndSavesThemInTheOrderOfThePicks) {
  EnterHall();
  Open(UINotifEnum::OPEN_FORMAT_PANEL, FormationType::pveDiff);
  // The line-up opens with cards 0 to 2 picked, so card 3 would be a fourth hero and is refused.
  TapCard(3);
  EXPECT_EQ(LastTip(), "上阵英雄已满");
  for (const int card : {0, 1, 2}) TapCard(card);
  EXPECT_EQ(TextOf("FormatPanel/FightTxt"), "0");
  Tap("FormatPanel/CloseBtn");
  EXPECT_EQ(LastTip(), "至少需要上阵一位英雄");

  // Card 2 holds hero 103 and card 0 hero 101, so picking them in this order must save "103|101|",
  // not a sorted list.
  for (const int card : {2, 0}) TapCard(card);
  EXPECT_EQ(TextOf("FormatPanel/NumTxt"), "2 / 3");
  Tap("FormatPanel/CloseBtn");
  EXPECT_FALSE(IsShown("FormatPanel"));
  const auto saves = Received<pb::C2G_UpdateFromationList>();
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(*saves[0].formation, (pb::PlayerFormationData{.formationId = 2, .formationStr = "103|101|"}));
}

TEST_F(LineUpEditor, QuickPicksLeaveNoStaleModelsAndASoldierChangeDropsThem) {
  EnterHall();
  Open(UINotifEnum::OPEN_FORMAT_PANEL, FormationType::Pve);
  // Invoked back to back, with Settle only after the last, so that the picks overlap: card 0 goes
  // out and in again, card 1 goes out. Two heroes remain, which leaves the third slot empty.
  for (const int card : {0, 0, 1}) Get<Button>(fmt::format("HeroList/SelectBtn[{}]", card))->Invoke();
  Settle();
  EXPECT_EQ(NodeAt("FormatPanel/Slot1/ModelRoot")->ChildCount(), 1);
  EXPECT_EQ(NodeAt("FormatPanel/Slot3/ModelRoot")->ChildCount(), 0);
  Open(UINotifEnum::HERO_CHANGE_SOLDIER);
  // The unsaved removal of card 1 is forgotten, so the count is three again.
  EXPECT_EQ(TextOf("FormatPanel/NumTxt"), "3 / 3");
}

TEST_F(LineUpEditor, WarnsOfAHeroThatHasFoughtTheBoss) {
  EnterHall({.kind = Kind::Fresh});
  BossCtrl::CurUsedList = std::vector{102};
  Open(UINotifEnum::OPEN_FORMAT_PANEL, FormationType::Pve);
  TapCard(1);
  EXPECT_EQ(LastTip(), "上阵英雄已经挑战，请更换");
  EXPECT_EQ(TextOf("FormatPanel/NumTxt"), "2 / 3");
}

TEST_F(LineUpEditor, TheTutorialLeadsFromTheMapThroughTheEditorToTheNextLevel) {
  server.Prepare({.kind = Kind::Fresh, .pveMaxLevel = 12});
  server.Edit([](server::Player& player) { player.base.guideStep = GuideStep::LineUpButton; });
  LogIn();
  Open(UINotifEnum::OPEN_DUNGEONS_PANEL, 1);
  // In the editor neither the bubble nor the finger may hide what the player is to look at.
  const struct {
    int step;
    const char* cover;  // the bubble's text stands for the bubble, and the finger for its picture
    const char* kept;
  } keptClear[] = {{GuideStep::LineUpHero, "GuideBaseView/DescTxt", "FormatPanel/Slot1"},
                   {GuideStep::LineUpConfirm, "Finger", "点击头像上阵或下阵\n点击英雄查看详情"}};
  // Must match the step stored on the server before the login, since the loop counts on from it.
  int step = GuideStep::LineUpButton;
  for (const char* target :
       {"Map/FormatBtn", "HeroList/SelectBtn[1]", "FormatPanel/ConfirmBtn", "Level2/SelectBtn", "OptView/CloseBtn"}) {
    StepSeconds(1);
    for (const auto& [shownAt, cover, kept] : keptClear) {
      if (shownAt != step) continue;
      const Ref<Node> guide = NodeAt(cover);
      const Rect covered = Box::Of(step == GuideStep::LineUpHero ? *guide->Parent() : *guide->Child(1)).WorldRect();
      EXPECT_FALSE(covered.Overlaps(Box::Of(*NodeAt(kept)).WorldRect())) << "step " << step << ": " << kept;
    }
    Picture(fmt::format("Tutorial_Step{}", step));
    Tap(target);
    // The increment sits in the check: every tap has to move the guide on by exactly one step.
    EXPECT_EQ(GuideCtrl::ClientStep(), ++step) << target;
  }
  EXPECT_EQ(server.Read().base->guideStep, GuideStep::FirstLevel);
}

TEST_F(LineUpEditor, Gallery) {
  EnterHall();
  Open(UINotifEnum::OPEN_FORMAT_PANEL, FormationType::Pve);
  Picture("FormatPanel");
}

}  // namespace
}  // namespace gw
