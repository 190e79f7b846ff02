/*
 * Checks the tutorial: which step may show itself, when its finger and tutor give way, and which
 * progress is saved. StartAt puts the client's copy of the player at a step and opens the guide;
 * CheckGuide then offers a node as the target of that step, and SaveGuide moves on to the next.
 * Tests that cover or destroy something settle before they read the screen again.
 */
#include "proto/Protocol.pb.h"
#include "tests/support/Play.h"
#include "ui/guide/GuideCtrl.h"

namespace gw {
namespace {

class Guide : public Play {
 protected:
  // The requests are cleared last, so whatever opening the guide sends is not counted by the
  // caller.
  void StartAt(int step, int level) {
    Mirror().PlayerBaseData->GuideStep = step;
    Mirror().PlayerBaseData->pveMaxLevel = level;
    Open(UINotifEnum::OPEN_GUIDE_PANEL);
    server.Game().ClearRequests();
  }
  Ref<Node> MakeTarget() { return Build(R"(<Canvas><Button name="Target" size="100"/></Canvas>)")->Find("Target"); }
};

TEST_F(Guide, OnlyTheCurrentStepIsShownAndItsFingerSurvivesALostTarget) {
  EnterHall();
  StartAt(GuideStep::CallHero, 11);
  const Ref<Node> target = MakeTarget();
  EXPECT_FALSE(GuideCtrl::CheckGuide(GuideStep::CallSoldier, target));
  EXPECT_FALSE(GuideCtrl::CheckGuide(GuideStep::CallHero, Node::Create("NoWidget")));
  EXPECT_FALSE(GuideCtrl::SaveGuide(GuideStep::CallSoldier));

  ASSERT_TRUE(GuideCtrl::CheckGuide(GuideStep::CallHero, target));
  Settle();
  EXPECT_TRUE(IsShown("Target/Finger"));
  EXPECT_TRUE(CanTap("Target"));
  EXPECT_EQ(TextOf("GuidePanel/DescTxt"), "点击头像，\n让英雄出战！");

  // The finger is a child of the target when the target goes, yet the next target must get one.
  target->Destroy();
  Settle();
  EXPECT_FALSE(IsShown("GuidePanel/DescTxt"));
  ASSERT_TRUE(GuideCtrl::CheckGuide(GuideStep::CallHero, MakeTarget()));
  EXPECT_TRUE(IsShown("Target/Finger"));
  EXPECT_TRUE(GuideCtrl::SaveGuide(GuideStep::CallHero));
  Settle();
  EXPECT_FALSE(IsShown("Finger"));
  EXPECT_EQ(GuideCtrl::ClientStep(), GuideStep::CallSoldier);
}

TEST_F(Guide, APopupOverTheTargetHidesTheFingerUntilItCloses) {
  EnterHall();
  StartAt(GuideStep::CallHero, 11);
  ASSERT_TRUE(GuideCtrl::CheckGuide(GuideStep::CallHero, MakeTarget()));
  Settle();
  ASSERT_TRUE(IsShown("Target/Finger"));

  // Canvas order decides: a blocking canvas at -1 lies under the target, and one at 5 lies over
  // it.
  const Ref<Node> below = Build(R"(<Canvas order="-1"><Node size="fill" blocks="true"/></Canvas>)");
  Settle();
  EXPECT_TRUE(IsShown("Target/Finger")) << "a panel under the target hides nothing";

  const Ref<Node> popup = Build(R"(<Canvas order="5"><Node size="fill" blocks="true"/></Canvas>)");
  Settle();
  EXPECT_FALSE(IsShown("Target/Finger"));
  EXPECT_FALSE(IsShown("GuidePanel/DescTxt"));
  EXPECT_FALSE(IsShown("GuidePanel/GuideAnimView"));

  popup->Destroy();
  Settle();
  EXPECT_TRUE(IsShown("Target/Finger"));
  EXPECT_TRUE(IsShown("GuidePanel/DescTxt"));
  EXPECT_TRUE(IsShown("GuidePanel/GuideAnimView"));
}

// Between steps too, as when a skill pick comes up after a lesson: he would stand on its cards and its close button.
TEST_F(Guide, TheTutorStandsAsideFromAPopupUnderHim) {
  EnterHall();
  // CheckGuide is not called, so there is no target here; the popup matters for where the tutor
  // stands.
  StartAt(GuideStep::CallHero, 11);
  // Where he has slid in to by then.
  NodeAt("GuideRoot")->SetLocalPosition(Vec3(0, 235, 0));
  Settle();
  ASSERT_TRUE(IsShown("GuidePanel/GuideAnimView"));
  const Ref<Node> popup = Build(R"(<Canvas order="5"><Node size="fill" blocks="true"/></Canvas>)");
  Settle();
  EXPECT_FALSE(IsShown("GuidePanel/GuideAnimView"));
  popup->Destroy();
  Settle();
  EXPECT_TRUE(IsShown("GuidePanel/GuideAnimView"));
}

TEST_F(Guide, SkippingEndsOnlyTheTwoBuildingLessons) {
  EnterHall();
  // Steps 1 and 3 jump to 4, and 6 and 8 jump to 9. Steps 4, 5 and 9 stay where they are, and the
  // result tells whether the step moved.
  for (const auto [from, to] : {std::pair{1, 4}, {3, 4}, {4, 4}, {5, 5}, {6, 9}, {8, 9}, {9, 9}}) {
    StartAt(from, 11);
    EXPECT_EQ(GuideCtrl::SkipGuide(), from != to) << from;
    EXPECT_EQ(GuideCtrl::ClientStep(), to) << from;
  }
}

TEST_F(Guide, AWonLevelSavesTheStepOnlyAtTheCheckpoints) {
  EnterHall();
  // At level 12 step 7 is saved as 9, the step that skipping its lesson would also lead to. Steps
  // 12 and 15 save nothing.
  const struct {
    int step, level;
    std::vector<int> saved;
  } cases[] = {{9, 12, {9}}, {7, 12, {9}}, {5, 12, {5}}, {12, 12, {}}, {14, 13, {14}}, {15, 13, {}}, {20, 16, {20}}};
  for (const auto& [step, level, expected] : cases) {
    StartAt(step, level);
    GuideCtrl::SaveGuideToServer();
    // Settling first makes an empty list mean that nothing was sent, not that it is still on its
    // way.
    Settle();
    std::vector<int> saved;
    for (const auto& request : Received<pb::C2G_UpdatePlayerGuide>()) saved.push_back(request.guideStep);
    EXPECT_EQ(saved, expected) << "step " << step << ", level " << level;
  }
}

}  // namespace
}  // namespace gw
