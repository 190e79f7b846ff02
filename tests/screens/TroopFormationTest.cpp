/*
 * Checks the screen that fills a formation with heroes and troops. The screen takes its formation
 * and its troops from the functions in FormationSource::Current(), so OpenAt sets those before it
 * opens the panel. Choices are followed through the notifications they send, and an upgrade
 * through the server's gold and the redrawn texts.
 */
#include "screens/heroes/formation/FormationSource.h"
#include "tests/support/Play.h"

namespace gw {
namespace {

constexpr int kTroop = 5004;

class TroopFormation : public Play {
 protected:
  // The source is shared and outlives a test. Emptying it here keeps this formation out of the
  // next test, one of which needs there to be none.
  ~TroopFormation() override { FormationSource::Current() = {}; }

  // A main hero, one vice hero and one troop of level 1.
  void OpenAt(int campaignLevel) {
    // Needs a player who is already logged in with at least two heroes. In the text the heroes are
    // joined by '+', with 0 for an empty place, and the troop follows the '|'.
    const auto heroes = Mirror().GetSortHeroList(FormationType::Pve);
    const std::string text = fmt::format("{}+{}+0|{}", heroes.at(0)->heroId, heroes.at(1)->heroId, kTroop);
    const auto troop = OwnTroop({.buduiId = kTroop, .buduiLevel = 1, .buduiNum = 50});
    Mirror().PlayerBaseData->pveMaxLevel = campaignLevel;
    // The functions run after OpenAt has returned, so they capture their data by value.
    FormationSource::Current().formation = [text](int) { return text; };
    FormationSource::Current().troopsFor = [troop](int, int) { return std::vector{troop}; };
    Open(UINotifEnum::OPEN_FORMATION_PANEL, 1);
  }
  int Announcements() { return std::ranges::count(notifications, UINotifEnum::UPDATE_FORMATION_SHOW); }
};

TEST_F(TroopFormation, WithoutAFormationItSaysSoAndCanBeLeft) {
  EnterHall();
  Open(UINotifEnum::OPEN_FORMATION_PANEL, 1);
  Open(UINotifEnum::OPEN_FORMATION_PLAYERGUIDE, 603);
  EXPECT_TRUE(IsShown("NoFormation"));
  Tap("FormationPanel/CloseBtn");
  EXPECT_FALSE(IsShown("FormationPanel"));
}

TEST_F(TroopFormation, PlacesOpenWithTheCampaign) {
  EnterHall();
  // Both sides of each step are tried: places open at levels 31, 41 and 61.
  for (const auto& [level, locks] : {std::pair(30, 3u), {31, 2}, {40, 2}, {41, 1}, {60, 1}, {61, 0}}) {
    OpenAt(level);
    EXPECT_EQ(AllShown("FormationPanel/LockHero").size(), locks) << level;
  }
}

TEST_F(TroopFormation, OnlyAChoiceIsAnnounced) {
  EnterHall();
  OpenAt(31);
  Tap("genghuan_Button");
  Tap("SelectFrame_heroOk_Button");
  Tap("Add_Troops_Button");
  Tap("SelectOkBtn");
  // Both choosers were confirmed without a new choice, which must not be announced.
  EXPECT_EQ(Announcements(), 0);
  Tap("genghuan_Button");
  Tap("HeroClick_Button[0]");
  Tap("HeroClick_Button[1]");
  // The second tap replaces the first choice instead of adding to it.
  EXPECT_EQ(AllShown("heroCardTranform/Select").size(), 1u);
  Tap("SelectFrame_heroOk_Button");
  EXPECT_EQ(Announcements(), 1);
}

TEST_F(TroopFormation, AnUpgradeFromTheChooserIsPaidAndRedrawsEverything) {
  EnterHall();
  OpenAt(31);
  // Worked out before the upgrade, from the price of level 1, since the server's gold changes with
  // it.
  const int gold = server.Read().base->money - ConfigManager::GetTroopsUpGold(Config().GetCreature(kTroop)->Quality, 1);
  Tap("Troops_Button");
  Tap("UpButtonBtn");
  Tap("Uptroops_Tuarms/upbtn");
  Tap("uppanel/upbtn");
  Tap("Hero_Button");
  EXPECT_EQ(server.Read().base->money, gold);
  EXPECT_EQ(TextOf("FormationPanel/GoldText"), std::to_string(gold));
  EXPECT_EQ(TextOf("SelectTroopsTransForm/TroopsLv_Text"), "2");
  EXPECT_EQ(TextOf("fenBingList/Hero_Lv_Text"), "2");
}

TEST_F(TroopFormation, Gallery) {
  EnterHall();
  OpenAt(41);
  Picture("FormationPanel");
  Tap("Hero1_Button");
  Picture("FormationPanel_Heroes");
  Tap("frame_arms_CloseBtn");
  Open(UINotifEnum::OPEN_FORMATION_PLAYERGUIDE, 603);
  Picture("FormationPanel_Troops");
}

}  // namespace
}  // namespace gw
