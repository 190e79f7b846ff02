/*
 * Checks the screens around a battle through taps and drags: the bar of heroes, skill picks,
 * menus, the pause, the wave tip, awards and the way out. Begin enters a level from a new hall,
 * and the helpers reach the slots and teams behind the screen, so a test can bring about a
 * level-up or a death directly and then look at what the player sees. Time::Scale() runs through
 * many of the tests as the sign of whether the battle stands still, runs or runs fast. Tests whose
 * names end in Gallery, and some others, also take pictures.
 */
#include "battle/level/MiGongManager.h"
#include "battle/level/MiGongUI.h"
#include "battle/level/hud/BattleMainUI.h"
#include "battle/level/hud/HeroOptUIItem.h"
#include "battle/level/hud/SkillLearnItem.h"
#include "battle/level/hud/SkillOffers.h"
#include "battle/level/hud/WinUI.h"
#include "battle/units/HeroUnitC.h"
#include "battle/units/SoldierUnitC.h"
#include "battle/units/SpawnPlayerC.h"
#include "config/ConfigManager.h"
#include "engine/core/Time.h"
#include "engine/io/Preferences.h"
#include "engine/render/TouchCamera.h"
#include "engine/widgets/Box.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "player/TempDataSave.h"
#include "proto/Protocol.pb.h"
#include "tests/play/AutoPlayer.h"
#include "ui/UITextHelp.h"

namespace gw {
namespace {

using testing::Contains;
using testing::ElementsAre;

class BattleScreens : public AutoPlayer {
 protected:
  void Begin(int levelId = 12) {
    EnterHall();
    EnterLevel(levelId);
  }
  // The half second lets the hero arrive, so that the slot has its unit when the next step asks
  // for it.
  void CallFirstHero() {
    Tap("HeroSlot1/heroBg");
    StepSeconds(0.5f);
  }
  static HeroOptUIItem& Slot(int index = 0) { return *Hud().heroOptUIItems.at(index); }
  static BattleTeamSpawnUnit& Side(BattleTeam team) { return BattleLevel::Instance().spawnPlayerC->GetSpawnUnit(team); }
};

TEST_F(BattleScreens, PauseOutlastsPopupsAndDefersTheSpeed) {
  Begin();
  // The fast speed is whatever the settings make of it.
  auto& doubleSpeed = const_cast<cfg::configuration&>(*Config().GetConfiguration(1113));
  // With 1.5 in place of the configured value, the test can tell the speed that is applied from
  // the x2 on the label. The row is shared by the whole process, so the old value is kept for the
  // end.
  const float savedSpeed = std::exchange(doubleSpeed.Ids, 1.5f);
  Tap("btnPause");
  Tap("btnSpeed");
  EXPECT_EQ(TextOf("speedText"), "x2");
  // Opening and closing a popup must not end the player's own pause. The new speed is on the label
  // already, but neither applied nor stored until the battle goes on.
  Tap("btnHeroSkillInfo");
  Tap("SkillInfoUI/btnClose");
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(Preferences::GetInt("PVE_Speed", 1), 1);

  Tap("btnPause");
  EXPECT_EQ(Time::Scale(), 1.5f);
  EXPECT_EQ(Preferences::GetInt("PVE_Speed", 1), 2);
  Tap("btnSpeed");
  EXPECT_EQ(Time::Scale(), 1);
  // Without this, later tests would run at the changed speed. A failed EXPECT does not leave the
  // test, so it still gets here.
  doubleSpeed.Ids = savedSpeed;
}

// The banner would run across the popup, behind its frame; it comes back with the battle.
TEST_F(BattleScreens, AWaveWarningStandsAsideWhileAPopupIsOpen) {
  Begin();
  Hud().ShowFinalWaveWarning(true);
  ASSERT_TRUE(Shows("最后一波怪来袭！"));
  Tap("btnSetting");
  ASSERT_TRUE(IsShown("MenuUI"));
  EXPECT_FALSE(Shows("最后一波怪来袭！"));
  Picture("MenuUI_WaveWarning");
  Tap("MenuUI/btnClose");
  EXPECT_TRUE(Shows("最后一波怪来袭！"));
}

TEST_F(BattleScreens, RestartingAndLeavingInMidFightReportNothing) {
  Begin();
  const int startingGold = Gold();
  // Three enemies on the field mean that the battle is well under way, with something to lose by a
  // restart.
  const auto isFighting = [] { return Side(BattleTeam::RedTeam).Units().size() >= 3; };
  Tap("btnSpeed");
  ASSERT_TRUE(PlayUntil(isFighting));
  // The restart comes out of a paused battle. The new one must run, and at the fast speed chosen
  // before, while gold and units are back at the start.
  Tap("btnPause");
  Tap("btnSetting");
  Tap("MenuUI/btnRestart");
  WaitForScene();
  EXPECT_GT(Time::Scale(), 1);
  EXPECT_EQ(Gold(), startingGold);
  EXPECT_THAT(Side(BattleTeam::BlueTeam).Units(), testing::IsEmpty());

  ASSERT_TRUE(PlayUntil(isFighting));
  Tap("btnSetting");
  Tap("MenuUI/btnExit");
  WaitForScene();
  // Leaves time for a late report of the battle to go out. None may, as the player left without a
  // result.
  StepSeconds(3);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_THAT(notifications, Contains(UINotifEnum::OPEN_DUNGEONS_PANEL));
  EXPECT_FALSE(Sent<pb::C2G_GetAwardByConfig>());
}

TEST_F(BattleScreens, TheVolumeSwitchesAreStoredAndRestoreASilentVolume) {
  Begin();
  // Stored before the menu opens, so the menu finds music that is silent. Switching it on has to
  // give an audible 80, not the stored 0 again.
  Preferences::SetInt("music_on", 0);
  Tap("btnSetting");
  EXPECT_TRUE(IsShown("noMusicTip"));
  Picture("MenuUI");
  Tap("btnMusic");
  Tap("btnAudio");
  Tap("MenuUI/btnClose");
  // The default of -1 cannot be mistaken for a stored volume, so a missing entry fails both
  // checks.
  EXPECT_EQ(Preferences::GetInt("music_on", -1), 80);
  EXPECT_EQ(Preferences::GetInt("Effectmusic", -1), 0);
}

TEST_F(BattleScreens, TheHeroBarRefusesWhatIsLockedOrTooDear) {
  Begin();
  // The first hero still comes with an empty purse and without a tip. The three taps that are
  // refused each leave one tip, in the order of the taps.
  Hud().SetStartMineralNum(0);
  CallFirstHero();
  Tap("HeroSlot2/heroBg");
  Tap("HeroSlot1/soldierBg");
  // Tells the slot alone that its hero died, which is why the unit is still counted at the end.
  Slot().HeroDie();
  Tap("HeroSlot1/heroBg");
  EXPECT_THAT(tips, ElementsAre("升级基地可出战更多英雄", "购买士兵所需金币不足", "复活所需金币不足"));
  EXPECT_EQ(Side(BattleTeam::BlueTeam).Units().size(), 1);
}

// Revivals are paid in battle gold, as calls and purchases are, and say so with the same coin.
TEST_F(BattleScreens, RevivalPricesShowTheCoinTheyArePaidIn) {
  Begin();
  CallFirstHero();
  Slot().HeroDie();
  // The coin is the first child of a price's node. Comparing sprites shows that it is the same
  // picture, whatever that picture is.
  const auto coin = [&](std::string_view price) {
    return NodeAt(fmt::format("HeroSlot1/{}", price))->Child(0)->GetComponent<Image>()->GetSprite();
  };
  StepSeconds(1);
  EXPECT_TRUE(IsShown("HeroSlot1/heroCostIcon2"));
  EXPECT_GT(std::stoi(TextOf("HeroSlot1/heroCost2")), 0);
  for (const char* price : {"heroCostIcon2", "soldierCostIcon1", "soldierCostIcon2"})
    EXPECT_EQ(coin(price), coin("heroCostIcon1")) << price;
  Picture("HeroBarReviving");
}

// The hero screen's names and colours of skill qualities.
TEST_F(BattleScreens, ASkillCardNamesItsQualityAsTheHeroScreenDoes) {
  Begin();
  CallFirstHero();
  // One level-up opens the pick, which supplies a real card. The card is then filled again with a
  // skill of each quality.
  Slot(0).RefreshUpdateLvTimes(1, true);
  StepSeconds(0.5f);
  SkillLearnItem& card = *NodeAt("SkillUpUI/Card1")->GetComponent<SkillLearnItem>();
  for (const int quality : {3, 4}) {
    // Kept in a variable, so that the iterator found in it stays valid down to SetShow.
    const auto skills = Config().SkillDict.All();
    const auto skill = std::ranges::find(skills, quality, [](auto row) { return row->Quality; });
    ASSERT_NE(skill, skills.end()) << quality;
    card.SetShow(**skill, 1, false, [] {});
    EXPECT_THAT(Texts("SkillUpUI/Card1"), Contains(UITextHelp::GetSkillQualityText(quality))) << quality;
  }
  Picture("SkillUpUI_Qualities");
}

TEST_F(BattleScreens, SoldiersRevivedTogetherArePaidForAndGetPlacesOfTheirOwn) {
  Begin();
  CallFirstHero();
  const int cap = Slot().curHeroSoldierNumMax;
  // SoldierDie takes a living soldier off the count, so one is added first each time. This leaves
  // the slot with as many fallen soldiers as it may have, all waiting for revival.
  for (int i = 0; i < cap; ++i) {
    ++Slot().fightHeroData->curAliveSoldierNum;
    Slot().SoldierDie();
  }
  // Enough for two and a half revivals. At a price of 20 that is 50 gold: one tap revives two for
  // 40 and leaves 10, half a price.
  Hud().SetStartMineralNum(Config().FightBaseDic->SoldierRiseCost * 5 / 2);
  Tap("HeroSlot1/soldierBg");
  EXPECT_EQ(Gold(), Config().FightBaseDic->SoldierRiseCost / 2);
  EXPECT_EQ(TextOf("HeroSlot1/curSoldierNum"), fmt::format("2/{}", cap));

  // SoldierRise is in milliseconds, and the half second on top lets the revived soldiers appear.
  // No two may share a callIndex, though their order does not matter.
  StepSeconds(static_cast<float>(Config().FightBaseDic->SoldierRise) / 1000 + 0.5f);
  std::vector<int> places;
  for (const auto& soldier : Side(BattleTeam::BlueTeam).Soldiers()) places.push_back(soldier->callIndex);
  EXPECT_THAT(places, testing::UnorderedElementsAre(0, 1, 2));
}

// A closed pick comes back with the same cards when its hero levels up again, and a hero that levels up while it is
// open takes its turn after the last pick of the first, without the popup closing.
TEST_F(BattleScreens, AClosedPickKeepsItsCardsAndTheNextHeroWaitsItsTurnGallery) {
  Begin();
  CallFirstHero();
  Slot(0).RefreshUpdateLvTimes(1, true);
  StepSeconds(0.5f);
  // The texts stand for the cards: the same texts after closing and reopening mean that nothing
  // was drawn anew.
  const std::vector<std::string> cards = Texts("SkillUpUI/Cards");
  EXPECT_EQ(Time::Scale(), 0);
  Picture("SkillUpUI");
  Tap("SkillUpUI/btnClose");

  // The first pick was closed without a choice, so the hero now has two to make.
  Slot(0).RefreshUpdateLvTimes(1, true);
  StepSeconds(0.5f);
  EXPECT_EQ(Texts("SkillUpUI/Cards"), cards);
  // Comes while the first hero's pick is open, so it has to queue behind both of that hero's
  // picks.
  Slot(1).RefreshUpdateLvTimes(1, true);
  Tap("SkillUpUI/Card2");
  // Right after a choice the cards take no tap, so a double tap cannot use up the next pick. A
  // second later they do.
  EXPECT_FALSE(CanTap("SkillUpUI/Card1"));
  StepSeconds(1);
  Tap("SkillUpUI/Card1");
  StepSeconds(1);
  EXPECT_EQ(Slot(0).CanUpdateLvTimes, 0);
  // The first hero has no picks left, yet the battle must still stand, because the popup has
  // passed to the second hero.
  EXPECT_EQ(Time::Scale(), 0) << "the second hero's turn";
  Tap("SkillUpUI/Card1");
  StepSeconds(1);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Slot(1).CanUpdateLvTimes, 0);
  for (const int hero : {0, 1}) EXPECT_FALSE(Slot(hero).fightHeroData->inSideSkills.empty()) << hero;

  Tap("btnHeroSkillInfo");
  Tap("SkillInfoUI/skillIcon");
  EXPECT_TRUE(IsShown("SkillInfoUI/skillTip"));
  Picture("SkillInfoUI");
  Tap("togLearnSkill");
  EXPECT_FALSE(IsShown("SkillInfoUI/skillTip"));
  // The first hero alone has learned two skills by now.
  EXPECT_GE(AllShown("SkillInfoUI/skillIcon").size(), 2);
}

// Closing a pick with a hero waiting leaves the battle alone: the picks of two heroes left waiting do not come up by
// themselves at their next level-ups.
TEST_F(BattleScreens, HeroesLeftWaitingByAClosedPickStayWaiting) {
  Begin();
  CallFirstHero();
  Slot(0).RefreshUpdateLvTimes(1, true);
  StepSeconds(0.5f);
  Tap("SkillUpUI/btnClose");
  // The first hero's pick is still open to it when the second hero levels up, which makes two that
  // wait. From then on neither one's level-up may bring the popup back or stop the battle.
  for (const int hero : {1, 0, 1}) {
    Slot(hero).RefreshUpdateLvTimes(1, true);
    StepSeconds(0.5f);
    EXPECT_FALSE(IsShown("SkillUpUI")) << hero;
    EXPECT_EQ(Time::Scale(), 1) << hero;
  }
}

// A level gained in mid-drag: the drag goes on to its end before the pick comes up, and the new cards take no tap at
// first, since a tap already on its way was meant for the battle.
TEST_F(BattleScreens, APickWaitsForTheDragInProgressAndIgnoresItsFirstInstants) {
  Begin();
  CallFirstHero();
  const Vec2 head = CenterOf("HeroSlot1/heroBg"), ground = head + Vec2(0, 400);
  PointerDown(head);
  // The finger moves up in three stages, to 100, 200 and 400 above the head, and stays down, so
  // the drag is under way when the level comes.
  for (const float part : {0.25f, 0.5f, 1.0f}) PointerMove(glm::mix(head, ground, part));
  Slot(0).RefreshUpdateLvTimes(1, true);
  StepSeconds(0.5f);
  EXPECT_FALSE(IsShown("SkillUpUI"));
  EXPECT_TRUE(Slot(0).HeroUnitC->isDragging);
  PointerUp(ground);
  // The pick that is waiting must not swallow the release: the hero gets its order first.
  EXPECT_TRUE(Slot(0).HeroUnitC->isDragPro) << "the hero was sent";
  // One step is enough for the popup to appear once the drag has ended. Its cards stay closed to
  // taps at first and open within half a second.
  Step();
  ASSERT_TRUE(IsShown("SkillUpUI"));
  EXPECT_FALSE(CanTap("SkillUpUI/Card1"));
  StepSeconds(0.5f);
  EXPECT_TRUE(CanTap("SkillUpUI/Card1"));
}

// A tap on the head of a fighting hero is no order: the hero goes on fighting where it stands. Only a press that moves
// on far enough sends it.
TEST_F(BattleScreens, ATapOnAFightingHerosHeadLeavesItFighting) {
  Begin();
  CallFirstHero();
  const Ref<HeroUnitC> hero = Slot().HeroUnitC;
  ASSERT_TRUE(hero);
  const struct {
    float moved;
    bool isSent;
  } presses[] = {{0, false}, {6, false}, {12, false}, {300, true}};
  for (const auto& [moved, isSent] : presses) {
    // A fresh fight is awaited before each press, with no order from the player still being
    // carried out.
    ASSERT_TRUE(StepUntil([&] { return hero->AttackTarget && !hero->isDragPro; }, 120)) << moved;
    const Vec2 head = CenterOf("HeroSlot1/heroBg");
    PointerDown(head);
    PointerMove(head + Vec2(0, moved));
    PointerUp(head + Vec2(0, moved));
    EXPECT_EQ(hero->isDragPro, isSent) << moved;
    // No press, short or long, may leave the slot marked as selected.
    EXPECT_FALSE(IsShown("HeroSlot1/selectIcon")) << moved;
    if (isSent) continue;
    // Its target may fall meanwhile; it takes the next one.
    EXPECT_TRUE(StepUntil([&] { return static_cast<bool>(hero->AttackTarget); }, 1)) << moved;
    EXPECT_FALSE(hero->isDragPro) << moved;
  }
}

TEST_F(BattleScreens, ASoldierTaskGrantsAPickAndMovesOnGallery) {
  Begin();
  CallFirstHero();
  // The loop below ends when the pick opens, so the gold has to pay for all the soldiers that the
  // task asks for.
  Hud().SetStartMineralNum(500);
  while (!IsShown("SoldierSkillUpUI")) Tap("HeroSlot1/soldierBg");
  StepSeconds(0.5f);
  Picture("SoldierSkillUpUI");
  Tap("SoldierSkillUpUI/Card3");
  StepSeconds(1);
  // The task has moved on to a goal of 6, and the count goes on from 3 instead of starting again
  // at 0.
  EXPECT_EQ(TextOf("lbSoliderSkillDesc"), "3/6");
  Tap("btnSoliderSkillInfo");
  EXPECT_TRUE(Shows("士兵属性提升5%", "SoldierSkillInfoUI"));
  EXPECT_EQ(AllShown("SoldierSkillInfoUI/HeroSkillItem").size(), 1);
  Picture("SoldierSkillInfoUI");
}

// The squad that learns is not the first hero's: the next pick still builds on what it learned, and lists it.
TEST_F(BattleScreens, SoldierPicksBuildOnWhatAnySquadLearned) {
  Begin();
  CallFirstHero();
  FightLineUp& lineUp = TempDataSave::Instance().tmpFightHeroList;
  ASSERT_GE(lineUp.size(), 2);
  // Puts another hero at the head of the line-up than the one in the first slot. The offers are
  // read from the head, while the soldiers bought belong to the slot's hero, so code that mixes up
  // the two is caught.
  std::ranges::rotate(lineUp, lineUp.begin() + 1);
  ASSERT_NE(Slot().fightHeroData, lineUp.front());
  Hud().SetStartMineralNum(500);
  while (!IsShown("SoldierSkillUpUI")) Tap("HeroSlot1/soldierBg");
  StepSeconds(0.5f);
  // Copies the first offer, since the list is filled anew for the next pick.
  const auto [group, level] = *lineUp.front()->curShowSoldierCanLearnList.begin();
  ASSERT_EQ(level, 1);
  Tap("SoldierSkillUpUI/Card1");
  StepSeconds(1);
  ASSERT_FALSE(IsShown("SoldierSkillUpUI"));

  // Reports the next task as done, without buying the soldiers for it.
  TempDataSave::Instance().onSoldierTaskChecked(true);
  StepSeconds(0.5f);
  ASSERT_TRUE(IsShown("SoldierSkillUpUI"));
  const SkillOffers& offers = lineUp.front()->curShowSoldierCanLearnList;
  // The next draw need not hold the same group again. If it does, it must offer level 2, as level
  // 1 is already learned.
  if (offers.contains(group)) EXPECT_EQ(*offers.Find(group), 2);
  EXPECT_FALSE(IsShown("SoldierSkillUpUI/emptyTip"));
  EXPECT_EQ(AllShown("SoldierSkillUpUI/skillItem").size(), 1);
  Tap("SoldierSkillUpUI/btnClose");
  Tap("btnSoliderSkillInfo");
  EXPECT_EQ(AllShown("SoldierSkillInfoUI/HeroSkillItem").size(), 1);
}

TEST_F(BattleScreens, AnEarlyWavePaysItsBonusOnce) {
  Begin();
  ASSERT_TRUE(StepUntil([this] { return IsShown("monsterSpawnTip"); }, 30));
  const Rect tip = Box::Of(*AllShown("monsterSpawnTip").at(0)).WorldRect();
  // The badge of the soldier skills juts out of its button.
  const Ref<Node> badge = NodeAt("lbSoliderSkillDesc")->Parent();
  for (const Ref<Node>& other : {NodeAt("btnSetting"), NodeAt("btnSpeed"), NodeAt("btnPause"),
                                 NodeAt("btnHeroSkillInfo"), NodeAt("btnSoliderSkillInfo"), badge}) {
    const Rect rect = Box::Of(*other).WorldRect();
    // Two boxes are apart if one ends before the other begins on at least one axis. Boxes that
    // merely touch pass.
    const bool isApart =
        tip.max.x <= rect.min.x || rect.max.x <= tip.min.x || tip.max.y <= rect.min.y || rect.max.y <= tip.min.y;
    EXPECT_TRUE(isApart) << other->Path();
  }
  Picture("Battle_EarlyWave");
  // Gold is read directly before and after the tap, so the difference is the bonus and can be
  // compared with the amount on the screen.
  const int before = Gold();
  Tap("monsterSpawnTip");
  const int paid = Gold();
  EXPECT_GT(paid, before);
  EXPECT_EQ(TextOf("mineralAdd"), fmt::format("+{}", paid - before));
  // A second tap in the same place must not pay again.
  TapOver("monsterSpawnTip");
  EXPECT_EQ(Gold(), paid);
}

TEST_F(BattleScreens, AnUndefendedLevelIsLostAndItsShortcutLeadsOnGallery) {
  Begin();
  Tap("btnSpeed");
  // No hero is ever called, so the enemies reach the city unhindered. The fast speed shortens the
  // wait.
  ASSERT_TRUE(StepUntil([this] { return IsOver(); }, 300));
  Picture("FailUI");
  Tap("FailUI/btnEquip");
  WaitForScene();
  EXPECT_THAT(notifications, Contains(UINotifEnum::OPEN_EQUIP_PANEL));
  // The fast speed belongs to the battle and must not follow the player into the hall.
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BattleScreens, AwardsAreMergedByItemAndTaggedByOriginGallery) {
  Begin();
  WinUI& win = *MiGongUI::Instance()->WinUI;
  // Item 12 comes twice, with 5 and 10, and makes a single cell of 15. Item 11 keeps a cell of its
  // own with 7. The 0 in the middle of the first text is what hides fullHpTip1.
  win.Show("1|0|1", false, "1:12:5#1:11:7|1:12:10");
  Settle();
  EXPECT_FALSE(IsShown("fullHpTip1"));
  EXPECT_TRUE(IsShown("noHeroDeadTip1"));
  EXPECT_THAT(Texts("awardsRoot/NormalItem[0]"), ElementsAre("15", "挑战"));
  EXPECT_THAT(Texts("awardsRoot/NormalItem[1]"), ElementsAre("7", "挑战"));

  // Uses the same panel again, so the cells of the first result have to be gone: one award, one
  // cell.
  win.ShowPVPAward(1200, 16, "1:12:500");
  Settle();
  EXPECT_THAT(Texts("scoreRoot"), ElementsAre("积分：1200", "+16"));
  EXPECT_EQ(AllShown("awardsRoot/NormalItem").size(), 1);
  Picture("WinUI_Arena");
}

// Ten awards fill a row on the low background; from eleven on a second row needs the tall one, which holds them all.
TEST_F(BattleScreens, MoreThanTenAwardsUseTheTallBackgroundGallery) {
  Begin();
  WinUI& win = *MiGongUI::Instance()->WinUI;
  // Holds the width from the round before. The first round has none and compares the width with
  // itself.
  std::optional<float> width;
  // 10 and 11 lie on the two sides of the change from one row to two, and 1 and 20 are the far
  // ends.
  for (const auto& [count, height] : {std::pair{1, 227.0f}, {10, 227.0f}, {11, 315.0f}, {20, 315.0f}}) {
    SCOPED_TRACE(count);
    std::vector<std::string> awards;
    // Every award is of item 12, yet each is to get its own cell: here, unlike in Show, equal
    // items are not merged.
    for (int award = 1; award <= count; ++award) awards.push_back(fmt::format("1:12:{}", award));
    win.ShowPVPAward(1200, 16, Join(awards, "|"));
    Settle();
    const Rect background = Box::Of(*NodeAt("awardsBg")).WorldRect();
    EXPECT_EQ(background.Size().y, height);
    EXPECT_EQ(background.Size().x, width.value_or(background.Size().x));
    width = background.Size().x;
    const std::vector<Ref<Node>> cells = AllShown("awardsRoot/NormalItem");
    ASSERT_EQ(Count(cells), count);
    for (const Ref<Node>& cell : cells) {
      const Rect place = Box::Of(*cell).WorldRect();
      // A cell passes if both its corners lie within the background, its edge included.
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(place.min, background.min)) &&
                  glm::all(glm::lessThanEqual(place.max, background.max)));
    }
    if (count == 11) Picture("WinUI_ManyAwards");
  }
}

// A player drags the map as far as it goes either way: the field's lower edge comes up above the hero cards, and its
// upper edge still reaches the top of the screen.
TEST_F(BattleScreens, TheMapPansFarEnoughToShowItsLowerEdgeAboveTheHeroCards) {
  Begin();
  ASSERT_TRUE(IsShown("herosRoot"));
  const TouchCamera& limits = *MiGongManager::Instance().mobileTouchCamera;
  // Gives the z of the ground that appears at a height of the canvas, halfway across the screen.
  const auto groundSeenAt = [](float canvasY) {
    return Camera::Main()->ScreenToGround(Canvas::ToScreen({0, canvasY})).z;
  };
  // Dragging upward brings the lower part of the map into view. The drags are repeated so that the
  // map surely reaches its limit, where more dragging changes nothing.
  for (int drag = 0; drag < 3; ++drag) DragBetween({-200, -150}, {-200, 350});
  const float cardsTop = Box::Of(*NodeAt("herosRoot")).WorldRect().max.y;
  // The field's edge has to stop at the top of the cards, not at the bottom of the screen, where
  // they would cover it.
  EXPECT_NEAR(groundSeenAt(cardsTop), limits.boundMin.y, 0.01f);
  Picture("Battle_LowerEdge");
  for (int drag = 0; drag < 3; ++drag) DragBetween({-200, 350}, {-200, -150});
  // The canvas has its origin in the middle, so half its height is the top of the screen.
  EXPECT_NEAR(groundSeenAt(Canvas::Size().y / 2), limits.boundMax.y, 0.01f);
}

TEST_F(BattleScreens, ALevelPlayedThroughGallery) {
  EnterHall({.heroLevel = 8, .pveMaxLevel = 16});
  EnterLevel(15);
  StepSeconds(1);
  Picture("Battle_Start");
  Tap("Chests/pveChallengeItems");
  EXPECT_TRUE(Shows("首次挑战奖励", "ChallengeUI"));
  Picture("ChallengeUI");
  Tap("ChallengeUI/btnCheck");
  TapInWorld(NodeAt("resBuildPoint1"));
  Tap("BuildHUDUI/togTower");
  // The slot is low on the map; the ring and its details rise clear of the hero cards.
  const float cardsTop = Box::Of(*NodeAt("herosRoot")).WorldRect().max.y;
  EXPECT_GE(Box::Of(*NodeAt("BuildHUDUI/detailPanel")).WorldRect().min.y, cardsTop);
  for (const Ref<Node>& price : AllShown("BuildHUDUI/priceText"))
    EXPECT_GE(Box::Of(*price).WorldRect().min.y, cardsTop);
  Picture("Battle_Ring");
  // A tap on open ground, away from the ring, clears it off before the fight begins.
  TapAt({-900, 0});
  // Waits for a moment worth a picture: a later wave, no popup holding the battle, three enemies,
  // and a hero with a target. The slot's hero is tested first, as there may be none at that
  // moment.
  ASSERT_TRUE(PlayUntil([] {
    const auto hero = Slot().HeroUnitC;
    return Hud().CurWave >= 2 && Time::Scale() > 0 && hero && hero->AttackTarget &&
           Side(BattleTeam::RedTeam).Units().size() >= 3;
  })) << "wave "
      << Hud().CurWave << (IsShown("WinUI") ? ", won" : ", not won");
  Picture("Battle_Fight");
  EXPECT_TRUE(PlayToTheEnd());
}

TEST_F(BattleScreens, GivingUpAWorldBossEndsTheBattleAndReportsOnceGallery) {
  EnterHall();
  const cfg::Xboss& boss = *Config().XbossDict.All().front();
  // The boss and its health have to be set before the level is entered, since the battle takes
  // them from here.
  TempDataSave::Instance().CirculateBossId = boss.Id;
  TempDataSave::Instance().CirculateBossStartHp = boss.Hp;
  EnterLevel(boss.Mpaid);
  ASSERT_TRUE(PlayUntil([this] { return IsShown("BossHealthBar") && Time::Scale() > 0; }));
  Picture("Battle_WorldBoss");
  Tap("btnSetting");
  Tap("MenuUI/btnExit");
  Tap("CommonPanel/确定");
  // Read right after giving up. If the clock still ran, it would show a lower number three seconds
  // later and could end the battle a second time.
  const int secondsLeft = Hud().TotalLeftTime;
  StepSeconds(3);
  EXPECT_EQ(Hud().TotalLeftTime, secondsLeft);
  EXPECT_EQ(Received<pb::C2G_BossFight>().size(), 1);
}

// Needs no battle, as the function works from its arguments alone. The points lie 3000 away,
// outside the rectangle in every direction.
TEST(SpawnTip, LiesOnTheBorderTowardItsPoint) {
  const Rect bound{{-850.3f, -270.7f}, {850.3f, 270.7f}};
  for (int degrees = 0; degrees < 360; ++degrees) {
    const Vec2 toward{std::cos(glm::radians(1.0f * degrees)), std::sin(glm::radians(1.0f * degrees))};
    const Vec2 tip = BattleMainUI::GetOutInRectPos(bound, toward * 3000.0f);
    EXPECT_NEAR(glm::dot(glm::normalize(tip), toward), 1, 1e-4) << degrees;
    // The larger of the two ratios is 1 exactly on the border. Toward 45 degrees the tip is at
    // (270.7, 270.7): about 0.32 of the half width, but the whole half height.
    EXPECT_NEAR(std::max(std::abs(tip.x) / bound.max.x, std::abs(tip.y) / bound.max.y), 1, 1e-4) << degrees;
  }
}

}  // namespace
}  // namespace gw
