#include "battle/level/MiGongManager.h"
#include "battle/level/hud/BattleMainUI.h"
#include "battle/level/hud/HeroOptUIItem.h"
#include "engine/widgets/Toggle.h"
#include "tests/play/AutoPlayer.h"

namespace gw {
namespace {

class BuildRing : public AutoPlayer {
 protected:
  BuildRing() {
    EnterHall();
    EnterLevel(12);
    Hud().SetStartMineralNum(500);
  }
  static const cfg::FightUp& Tower(int level) {
    return *Config().GetFightUpDbByLevelAndType(BuildType::JianTower, level);
  }
};

TEST_F(BuildRing, ATowerIsBoughtWithTheLastCoinAndSoldAgain) {
  const Ref<Node> site = NodeAt("resBuildPoint1");
  TapInWorld(site);
  Tap("BuildHUDUI/togTower");
  EXPECT_EQ(TextOf("detailName"), Tower(1).Name);
  const int price = std::stoi(TextOf("togTower/priceText"));
  Hud().SetStartMineralNum(price - 1);
  Tap("togTower/BuyBtn");
  EXPECT_EQ(LastTip(), "金币不足");
  Hud().SetStartMineralNum(price);
  Tap("togTower/BuyBtn");
  EXPECT_EQ(Gold(), 0);
  EXPECT_FALSE(IsShown("hudBtnsRoot"));

  StepSeconds(4);
  TapInWorld(site);
  Tap("togSell");
  Hud().SetStartMineralNum(0);
  Tap("togSell/BuyBtn");
  EXPECT_EQ(Gold(), Tower(1).Sell);
  TapInWorld(site);
  EXPECT_TRUE(CanTap("togFactory"));
}

// The panel says "再点一次确认": a second tap on the chosen option, on its price as on its middle, buys it.
TEST_F(BuildRing, ASecondTapAnywhereOnTheChosenOptionConfirmsIt) {
  const Ref<Node> site = NodeAt("resBuildPoint1");
  TapInWorld(site);
  Tap("BuildHUDUI/togTower");
  Tap("BuildHUDUI/togFactory");
  EXPECT_EQ(Gold(), 500);
  EXPECT_TRUE(Get<Toggle>("BuildHUDUI/togFactory")->IsOn());
  Tap("BuildHUDUI/togTower");
  const int price = std::stoi(TextOf("togTower/priceText"));
  TapOver("togTower/priceText");
  EXPECT_EQ(Gold(), 500 - price);
  EXPECT_FALSE(IsShown("hudBtnsRoot"));

  StepSeconds(4);
  TapInWorld(site);
  Tap("togSell");
  TapOver("togSell/priceText");
  EXPECT_EQ(Gold(), 500 - price + Tower(1).Sell);
  EXPECT_FALSE(IsShown("hudBtnsRoot"));
}

// A mouse that moves on right after a quick click has left the building by the end of the frame.
TEST_F(BuildRing, AQuickClickOpensTheRingAndATapOutsideItOnlyClosesIt) {
  const Vec2 openMap{-700, 300};
  for (const Ref<Node>& site : {NodeAt("resBuildPoint1"), MainCity()}) {
    ClickAndMoveOn(BringIntoView(site->Position()), openMap);
    EXPECT_TRUE(IsShown("hudBtnsRoot")) << site->Path();
    TapAt(openMap);
    ASSERT_FALSE(IsShown("hudBtnsRoot"));
  }
  TapInWorld(MainCity());
  TapInWorld(NodeAt("resBuildPoint1"));
  EXPECT_FALSE(IsShown("hudBtnsRoot"));
}

TEST_F(BuildRing, TheCityUpgradesOnceAtATimeAndItsLevelLocksTechnologies) {
  const Ref<Node> city = MainCity();
  ASSERT_TRUE(Buy(city, "togMainBuild_Farm"));
  TapInWorld(city);
  Tap("togMainBuild_Farm/lockTip");
  EXPECT_EQ(LastTip(), "需要该建筑升级到2级");
  TapAt({-900, 0});

  ASSERT_TRUE(Buy(city, "togUpdate"));
  Buy(city, "togUpdate");
  EXPECT_EQ(LastTip(), "当前建筑正在升级中");
  StepSeconds(9);
  EXPECT_TRUE(Buy(city, "togMainBuild_Farm"));
}

// A hero that levels up while the ring waits for its second tap: that tap still buys the offer, and the pick comes
// up once the ring has closed. Over the ring, its cards took the tap meant for the ring and chose a skill unread.
TEST_F(BuildRing, APickWaitsForTheRingToClose) {
  Tap("HeroSlot1/heroBg");
  StepSeconds(0.5f);
  HeroOptUIItem& hero = *Hud().heroOptUIItems.at(0);
  enum class Then { Tap, HoldThenTap, CloseTheRing };
  for (const Then then : {Then::Tap, Then::HoldThenTap, Then::CloseTheRing}) {
    SCOPED_TRACE(static_cast<int>(then));
    Hud().SetStartMineralNum(500);
    TapInWorld(NodeAt(fmt::format("resBuildPoint{}", static_cast<int>(then) + 1)));
    Tap("BuildHUDUI/togTower");
    const Vec2 buy = CenterOf("togTower/BuyBtn");
    const size_t learned = hero.fightHeroData->inSideSkills.size();
    if (then == Then::HoldThenTap) PointerDown(buy);
    hero.RefreshUpdateLvTimes(1, true);
    StepSeconds(1);
    ASSERT_FALSE(IsShown("SkillUpUI"));
    if (then == Then::HoldThenTap) PointerUp(buy);
    if (then == Then::Tap) TapAt(buy);
    if (then == Then::CloseTheRing) TapAt({-900, 0});
    EXPECT_EQ(Gold(), then == Then::CloseTheRing ? 500 : 500 - Tower(1).Cost);
    EXPECT_FALSE(IsShown("hudBtnsRoot"));
    ASSERT_TRUE(IsShown("SkillUpUI"));
    StepSeconds(0.5f);
    EXPECT_EQ(hero.fightHeroData->inSideSkills.size(), learned) << "no card was chosen";
    Tap("SkillUpUI/Card1");
    StepSeconds(1);
    EXPECT_FALSE(IsShown("SkillUpUI"));
  }
}

TEST_F(BuildRing, TheRingItsExplanationAndAWaveWarningCloseWhenTheBattleEnds) {
  TapInWorld(MainCity());
  Tap("BuildHUDUI/togUpdate");
  ASSERT_TRUE(IsShown("BuildHUDUI/detailPanel"));
  Hud().ShowFinalWaveWarning(true);
  ASSERT_TRUE(Shows("最后一波怪来袭！"));
  MiGongManager::Instance().LoseBattle();
  ASSERT_TRUE(StepUntil([this] { return IsShown("FailUI"); }));
  EXPECT_FALSE(IsShown("BuildHUDUI/detailPanel"));
  EXPECT_FALSE(IsShown("hudBtnsRoot"));
  EXPECT_FALSE(Shows("最后一波怪来袭！"));
}

}  // namespace
}  // namespace gw
