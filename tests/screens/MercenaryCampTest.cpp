/*
 * Recruits and upgrades mercenary troops through the camp's panel and compares what the player
 * pays with the configured prices. OpenWith sets the balances on the server and logs in, Own hands
 * over a troop with spare copies, and OpenFirstTroop and Upgrade do the tapping. Gold is read from
 * the server and cards from the client's mirror, so a check that uses both notices when the two
 * sides drift apart.
 */
#include "tests/support/Play.h"

namespace gw {
namespace {

constexpr int kTroop = 5004;

class MercenaryCamp : public Play {
 protected:
  // The balances are edited before the login, which then brings them to the client.
  void OpenWith(int gold, int gems = 0) {
    server.Prepare({.pveMaxLevel = 31});
    server.Edit([=](server::Player& player) {
      player.base.money = gold;
      player.base.crystal = gems;
    });
    LogIn();
    Open(UINotifEnum::OPEN_GUYONGBING_PANEL, 1);
  }
  void Own(int level, int copies) { OwnTroop({.buduiId = kTroop, .buduiLevel = level, .buduiNum = copies}); }
  void OpenFirstTroop() {
    Tap("BuduiBook_Button");
    Tap("TroopsList/ClickTroops_Button[0]");
  }
  void Upgrade() {
    Tap("Infopart/upbtn");
    Tap("uppanel/upbtn");
  }
  // A record stands for one card plus its spare copies, so four kinds of troop with six spares
  // between them make ten cards.
  int CardsHeld() {
    int cards = 0;
    for (const auto& [id, troop] : Mirror().GetPlayerBuduiDict()) cards += 1 + troop->buduiNum;
    return cards;
  }
  int Gold() { return server.Read().base->money; }
  // Gold goes by the troop's quality and copies by its LockLv. Both are looked up under the base
  // id, even after the troop has changed its form.
  int GoldCost(int level) { return ConfigManager::GetTroopsUpGold(Config().GetCreature(kTroop)->Quality, level); }
  int CopyCost(int level) { return ConfigManager::GetTroopsUpNum(Config().GetCreature(kTroop)->LockLv, level); }
};

TEST_F(MercenaryCamp, DrawsCostTheirTiersPriceAndEveryCardIsKept) {
  OpenWith(3000, 800);
  Tap("high_Toggle");
  EXPECT_EQ(TextOf("unlock_Text"), "到达第6章解锁");
  EXPECT_FALSE(IsShown("putongchouBtn"));
  Tap("middle_Toggle");
  // One draw for gold and one for gems, which together use up the 3000 and the 800 exactly.
  for (const char* button : {"putongchouBtn", "gaojichouBtn"}) {
    Tap(button);
    StepSeconds(1.1f);
    Tap("RecruitingMask_Button");
  }
  EXPECT_TRUE(NodeAt("OrdinaryRecruitingGrid")->Child(0)->Find("ChouKaZoneYellow")->ActiveSelf());
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(server.Read().base->crystal, 0);
  for (const auto& [id, troop] : Mirror().GetPlayerBuduiDict()) EXPECT_EQ(Config().GetCreature(id)->Quality, 3);
  Tap("putongchouBtn");
  EXPECT_EQ(LastTip(), Config().GetLanguageByKey("LackOfMoney_error"));
  // Two draws of five. The third was refused for lack of gold and must not have added a card.
  EXPECT_EQ(CardsHeld(), 10);
}

TEST_F(MercenaryCamp, ARefusedDrawGivesNothingAndTheTutorialsIsFree) {
  OpenWith(2000);
  server.Game().FailNext(pb::C2G_GetAwardByConfig::opcode, 200001, "稍后再试");
  Tap("putongchouBtn");
  EXPECT_EQ(CardsHeld(), 0);
  Open(UINotifEnum::OPEN_GUYONGBING_PLAYERGUIDE, 502);
  // The tutorial's draw gives five cards, the expected troop among them, and leaves the gold as it
  // was.
  EXPECT_EQ(CardsHeld(), 5);
  EXPECT_EQ(Mirror().GeBuduiDataById(kTroop)->buduiId, kTroop);
  EXPECT_EQ(Gold(), 2000);
}

TEST_F(MercenaryCamp, UpgradesCostWhatIsQuotedAlsoAfterARestartOrALoginAgain) {
  OpenWith(100'000);
  // Exactly the copies that three upgrades need, so the fourth attempt fails for want of copies,
  // not of gold.
  Own(1, CopyCost(1) + CopyCost(2) + CopyCost(3));
  OpenFirstTroop();
  for (int level = 1; level <= 3; ++level) {
    const int before = Gold();
    Upgrade();
    EXPECT_EQ(before - Gold(), GoldCost(level));
    Tap("Hero_Button");
  }
  // At level 4 the troop shows the name of creature 5104, while its record is still found under
  // 5004.
  EXPECT_EQ(TextOf("TroopsList/TroopsName_Text[0]"), Config().GetCreature(kTroop + 100)->Name);
  EXPECT_EQ(TextOf("Infopart/exp_num_Text"), fmt::format("0/{}", CopyCost(4)));
  Upgrade();
  EXPECT_EQ(LastTip(), Config().GetLanguageByKey("NotEnoughTroops"));

  // The upgraded troop comes back with each login, with or without a restart in between, and costs the same.
  int upgraded = 4;
  // Starts at level 4. The first round upgrades to 6 and the second to 8, each with just enough
  // copies for two upgrades.
  for (const bool restarts : {true, false}) {
    restarts ? Relaunch() : Open(UINotifEnum::OPEN_LOGIN_PANEL);
    LogIn();
    Open(UINotifEnum::OPEN_GUYONGBING_PANEL, 0);
    ASSERT_EQ(Mirror().GeBuduiDataById(kTroop)->buduiLevel, upgraded) << restarts;
    Own(upgraded, CopyCost(upgraded) + CopyCost(upgraded + 1));
    OpenFirstTroop();
    for (const int next : {upgraded, upgraded + 1}) {
      const int before = Gold();
      Upgrade();
      EXPECT_EQ(before - Gold(), GoldCost(next)) << restarts;
      Tap("Hero_Button");
    }
    upgraded += 2;
  }
  const pb::PlayerBuduiData kept = server.Read().troops.at(0);
  EXPECT_EQ(kept.buduiLevel, upgraded);
  EXPECT_EQ(kept.buduiNum, 0);
}

TEST_F(MercenaryCamp, DetailsShowOnlyTheViewedFormsSkillsAndNoUpgradeAtTheTop) {
  OpenWith(0);
  // Level 11 is the top, so there is no upgrade button to show.
  Own(11, 0);
  OpenFirstTroop();
  EXPECT_FALSE(IsShown("Infopart/upbtn"));
  EXPECT_NE(TextOf("SkillText_Text"), "");
  // Every sample troop has a skill.
  std::string& skill = const_cast<std::string&>(Config().GetCreature(kTroop)->Skill);
  // Overwrites the loaded configuration itself, with "0" for a form without a skill. The old value
  // must be put back, or whatever reads this troop later would find the change.
  const std::string sampleSkill = std::exchange(skill, "0");
  Tap("one_Toggle");
  skill = sampleSkill;
  EXPECT_EQ(TextOf("SkillText_Text"), "");
}

TEST_F(MercenaryCamp, Gallery) {
  OpenWith(50'000, 900);
  Tap("high_Toggle");
  Picture("GuyongbingPanel_Locked");
  Tap("low_Toggle");
  Picture("GuyongbingPanel");
  Tap("gaojichouBtn");
  StepSeconds(1.1f);
  Picture("GuyongbingPanel_Cards");
  Tap("RecruitingMask_Button");
  // Enough spare copies to get from the book through the upgrade to the celebration.
  Own(6, 99);
  Tap("BuduiBook_Button");
  Picture("GuyongbingPanel_Book");
  Tap("TroopsList/ClickTroops_Button[0]");
  Picture("GuyongbingPanel_Troop");
  Tap("Infopart/upbtn");
  Picture("GuyongbingPanel_Upgrade");
  Tap("uppanel/upbtn");
  StepSeconds(0.6f);
  Picture("GuyongbingPanel_Celebration");
}

}  // namespace
}  // namespace gw
