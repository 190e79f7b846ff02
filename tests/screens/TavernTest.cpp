/*
 * Checks the tavern, the list of heroes that a player owns or could own. One fixture comes in
 * through the hall's two buttons; the other prepares a role with known heroes on the server, logs
 * in and opens the panel directly. Order and filter are judged by the names on show, and a tap by
 * the panel it leads to.
 */
#include "engine/widgets/Widgets.h"
#include "tests/support/Play.h"

namespace gw {
namespace {

using testing::ElementsAre;

class TavernFromTheHall : public Play {};

// The hall has two ways in, each with its own name, and the tavern answers to both.
TEST_F(TavernFromTheHall, ItsTitleNamesWhatEitherWayInSays) {
  EnterHall();
  for (const char* wayIn : {"Logic/HeroBtn", "Menu/HeroBtn"}) {
    // The label is read in the hall before the tap, so the title is compared with what the player
    // saw on that button.
    const std::string label = TextOf(wayIn);
    ASSERT_FALSE(label.empty()) << wayIn;
    Tap(wayIn);
    EXPECT_TRUE(Shows(label, "JiuGuanPanel/Title")) << wayIn;
    Tap("JiuGuanPanel/CloseBtn");
  }
}

class Tavern : public Play {
 protected:
  void SetUp() override {
    server.Prepare({.kind = Kind::Fresh, .accountLevel = 10});
    server.Edit([](server::Player& player) {
      // Four heroes on top of the three that a fresh role has make seven owned out of sixteen.
      for (const int hero : {105, 108, 109, 111}) player.GrantHero(hero);
      player.Hero(103).heroLv = 5;
    });
    LogIn();
    Open(UINotifEnum::OPEN_JIUGUAN_PANEL);
  }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& label : AllShown("JiuGuan_Content/HeroName_Text"))
      names.push_back(label->GetComponent<Text>()->GetText());
    return names;
  }
};

TEST_F(Tavern, OwnedHeroesComeFirstAndAFilterLastsUntilTheNextVisit) {
  const std::vector<std::string> all = Names();
  ASSERT_EQ(all.size(), 16u);
  EXPECT_THAT(std::vector(all.begin(), all.begin() + 9),
              ElementsAre("妮芙", "拉格娜", "奥林", "加里克", "芮恩", "霍洛", "布拉姆", "薇丝珀", "斯卡恩"));
  EXPECT_EQ(NodeAt("JiuGuan_Content")->Child(1)->ChildCount(), 2);

  Tap("gongbingTog");
  // The update redraws the open panel, which must keep the filter; closing and opening it clears
  // the filter.
  Open(UINotifEnum::UPDATE_HEROINFO_PANEL);
  EXPECT_THAT(Names(), ElementsAre("芮恩", "赤尾"));
  // The bar still counts the whole collection, not the two heroes that pass the filter. 7/16 has
  // an exact float value, so plain equality holds.
  EXPECT_EQ(Get<Image>("HeroHaveSlider_Image")->Fill(), 7.f / 16);
  Tap("JiuGuanPanel/CloseBtn");
  Open(UINotifEnum::OPEN_JIUGUAN_PANEL);
  EXPECT_EQ(Names(), all);
  EXPECT_FALSE(Get<Toggle>("gongbingTog")->IsOn());
}

TEST_F(Tavern, ATapOpensTheHeroOrItsPreview) {
  Tap("JiuGuan_Content/赤尾");
  EXPECT_THAT(notifications, testing::Contains(std::string(UINotifEnum::OPEN_HERO_PRE_PANEL)));
  EXPECT_FALSE(IsShown("HeroPanel"));
  // The preview of a hero not yet owned is closed before an owned one is tapped.
  Open(UINotifEnum::CLOSE_HERO_PRE_PANEL);
  Tap("JiuGuan_Content/芮恩");
  EXPECT_TRUE(Shows("芮恩", "HeroPanel"));
}

TEST_F(Tavern, Gallery) {
  Picture("JiuGuanPanel");
  Tap("gongbingTog");
  Picture("JiuGuanPanel_Filtered");
}

}  // namespace
}  // namespace gw
