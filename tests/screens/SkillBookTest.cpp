/*
 * Checks the skill book panel: the list of skills, the groups it can be narrowed to and the
 * details of a chosen skill. The fixture overwrites the skill book in Mirror before it opens the
 * panel, so that exactly one skill is owned, and the tests work out most of what they expect from
 * the config rows.
 */
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "tests/support/Play.h"

namespace gw {
namespace {

class SkillBook : public Play {
 protected:
  // The player owns only the last skill of the first group, at level 3.
  void SetUp() override {
    EnterHall();
    group = Config().GetSkillGroupList().front();
    // SkillChild holds ids joined by '+'. Owning the last of them gives the order test its
    // meaning, since the group's own order would put that skill at the end.
    skill = Config().GetSkill(ParseInts(group->SkillChild, '+').back());
    Mirror().SetChangerPlayerSkillBookDataDict({Share(pb::PlayerSkillData{.skillId = skill->ID, .level = 3})});
    Open(UINotifEnum::OPEN_SKILL_PANEL);
  }
  void ChooseGroup() {
    Tap("SkillPanel/技能组合");
    Tap("jiban_Content/chakanBtn[0]");
  }

  Row<cfg::SkillGroup> group;
  Row<cfg::Skills> skill;
};

TEST_F(SkillBook, AGroupListsItsSkillsWithTheOwnedOneFirst) {
  ChooseGroup();
  EXPECT_FALSE(IsShown("jibanpart"));
  EXPECT_EQ(TextOf("nowjibanname"), fmt::format("{}[{}]", group->Name, group->SkillNum));
  EXPECT_EQ(Count(AllShown("SkillBookList/btn_Button")), group->SkillNum);
  EXPECT_EQ(TextOf("SkillBookList/Name_Text[0]"), skill->Name);
  EXPECT_EQ(Count(AllShown("SkillBookList/btn_Button[0]/Pip")), Count(Config().GetSkillIDList(skill->ID)));
  // Counted over the whole list: three pips for the owned skill's level 3 and none for the other
  // skills.
  EXPECT_EQ(Count(AllShown("SkillBookList/Filled")), 3);
  EXPECT_FALSE(IsShown("SkillBookList/btn_Button[0]/lock"));
  Tap("SkillPanel/技能组合");
  EXPECT_EQ(TextOf("nowjibanname"), "全部技能");
}

TEST_F(SkillBook, DetailsSwitchBetweenFirstAndLastLevelAndTheMarkFollowsTheSkill) {
  Tap("SkillBookList/btn_Button[0]");
  Tap("maxskill_Button");
  EXPECT_EQ(TextOf("SkillTips_Text"), Config().GetSkillIDList(skill->ID).back()->Detail);
  EXPECT_EQ(TextOf("SkillUpName_Text"), "当前属性");
  EXPECT_NE(TextOf("jiban_Text"), "-");
  // Another skill starts again from its first level, although the last level was on view before.
  Tap("SkillBookList/btn_Button[12]");
  EXPECT_EQ(TextOf("SkillLv_Text"), "1");
  EXPECT_EQ(TextOf("SkillUpName_Text"), "满级属性");
  EXPECT_EQ(Count(AllShown("SkillBookList/select")), 1);
  Open(UINotifEnum::OPEN_SKILL_PANEL);
  EXPECT_FALSE(IsShown("SkillPanel/right"));
  EXPECT_FALSE(IsShown("SkillBookList/select"));
}

TEST_F(SkillBook, ASkillThatAHeroCarriesNamesTheHeroInPlaceOfTheLock) {
  // The bound ends the search when no hero's name comes into view, and the assertion then reports
  // it.
  for (int drags = 0; drags < 30 && !IsShown("heroname_text"); ++drags) Drag("SkillPanel/Viewport", {0, 300});
  ASSERT_TRUE(IsShown("heroname_text"));
  EXPECT_FALSE(NodeAt("heroname_text")->Parent()->Parent()->Find("lock")->ActiveSelf());
}

TEST_F(SkillBook, Gallery) {
  Tap("SkillPanel/技能组合");
  Picture("SkillPanel_Groups");
  Tap("SkillPanel/技能组合");
  Tap("SkillBookList/btn_Button[0]");
  Picture("SkillPanel");
}

}  // namespace
}  // namespace gw
