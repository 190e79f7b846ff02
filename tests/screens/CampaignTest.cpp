/*
 * Plays the campaign screen end to end: an account is prepared and altered on the server, the
 * player logs in, and the panels are worked by taps. Results are read from the nodes and tips on
 * screen, from the requests the server received and from the account it holds afterwards. The tap
 * helpers need the view they name to be open already. A gallery suite at the end walks through the
 * same panels for pictures.
 */
#include "engine/widgets/Button.h"
#include "player/TempDataSave.h"
#include "tests/support/Play.h"

namespace gw {
namespace {

class Campaign : public Play {
 protected:
  // The change is made between preparing and logging in, so the client starts from the altered
  // account. The argument 1 opens the map; the gallery passes 2 for the research view.
  void OpenMap(const server::PreparedAccount& account = {}, const std::function<void(server::Player&)>& change = {}) {
    server.Prepare(account);
    if (change) server.Edit(change);
    LogIn(account);
    Open(UINotifEnum::OPEN_DUNGEONS_PANEL, 1);
  }
  void TapLevel(int n) { Tap(fmt::format("DungeonsPanel/Level{}/SelectBtn", n)); }
  // Ids count from 1 and the buttons from 0, so research 4 is SelectBtn[3].
  void TapResearch(int id) { Tap(fmt::format("kejishu/SelectBtn[{}]", id - 1)); }
  void TapTower(int position) { Tap(fmt::format("TowerList/SelectBtn[{}]", position)); }
};

TEST_F(Campaign, TheMapFollowsTheProgress) {
  // Level 51 is stage 5-1, still to be fought: it carries the fight mark, 5-2 is refused, and the
  // difficult tab waits for 5-1 to be cleared.
  OpenMap({.pveMaxLevel = 51},
          [](server::Player& player) { player.Event(OneEventId::kCampaignStars).eventStr[0] = '5'; });
  EXPECT_EQ(TextOf("Map/TitleText"), "第5章");
  EXPECT_TRUE(IsShown("Level1/FightObj"));
  TapLevel(2);
  EXPECT_EQ(LastTip(), "不可挑战");
  Tap("Map/DiffBtn");
  EXPECT_EQ(LastTip(), "通关5-1解锁");
  // Three chapters on from 5 is the last, 8, and seven back from there is the first. The arrow
  // disappears at either end.
  for (int turn = 0; turn < 3; ++turn) Tap("Map/RightBtn");
  EXPECT_FALSE(IsShown("Map/RightBtn"));
  for (int turn = 0; turn < 7; ++turn) Tap("Map/LeftBtn");
  EXPECT_FALSE(IsShown("Map/LeftBtn"));
  // The first character of the star string was set to 5 and gives level 1 two stars, while the
  // untouched second level shows three.
  EXPECT_EQ(AllShown("Level1/StarObj/Image").size(), 2u);
  EXPECT_EQ(AllShown("Level2/StarObj/Image").size(), 3u);
}

TEST_F(Campaign, AFinishedCampaignShowsItsLastChapter) {
  OpenMap({.pveMaxLevel = 91});
  EXPECT_EQ(TextOf("Map/TitleText"), "第8章");
  EXPECT_EQ(AllShown("Map/StarObjRoot").size(), 8u);
}

TEST_F(Campaign, TheDifficultTabStaysAndFightsWithItsOwnLineUp) {
  OpenMap({}, [](server::Player& player) { player.SetLineUp(FormationType::pveDiff, std::array{105, 104}); });
  Tap("Map/DiffBtn");
  Tap("Map/CloseBtn");
  Open(UINotifEnum::OPEN_DUNGEONS_PANEL, 1);
  EXPECT_EQ(TextOf("Map/TitleText"), "第1章");
  TapLevel(1);
  EXPECT_EQ(TextOf("OptView/TitleTxt1"), "首通奖励");
  EXPECT_FALSE(IsShown("OptView/SweepBtn"));
  // Nothing settles after this call, so the battle data is read as the button's handler left it.
  Get<Button>("OptView/FightBtn1")->Invoke();

  const TempDataSave& battle = TempDataSave::Instance();
  EXPECT_EQ(std::tuple(battle.migongId, battle.pveNandu, battle.dungeonsType, battle.isFirstPass),
            std::tuple(11, 1, 1, true));
  ASSERT_EQ(battle.tmpFightHeroList.size(), 2u);
  EXPECT_EQ(battle.tmpFightHeroList[0]->heroId, 105);
  EXPECT_THAT(notifications, testing::Contains(UINotifEnum::OPEN_LOADING_PANEL));
}

TEST_F(Campaign, AFightNeedsHeroesAndThePlayerLevel) {
  // Level 4 asks for more than account level 2. Level 1 of the difficult tab gets past that check
  // and so reaches the next one, the empty line-up.
  OpenMap({.accountLevel = 2}, [](server::Player& player) { player.SetLineUp(FormationType::pveDiff, {}); });
  TapLevel(4);
  Tap("OptView/FightBtn1");
  EXPECT_EQ(LastTip(), "等级不足");
  Tap("OptView/CloseBtn");
  Tap("Map/DiffBtn");
  EXPECT_TRUE(IsShown("Map/FormatTipsObj"));
  TapLevel(1);
  Tap("OptView/FightBtn1");
  EXPECT_EQ(LastTip(), "没有出战英雄，请设置编队后再试");
}

TEST_F(Campaign, ASweepTakesTheLastEnergyAndTheNextSendsNothing) {
  OpenMap({}, [](server::Player& player) {
    // Energy of 10 pays for exactly one sweep, so the display ends at 0/10.
    player.base.energy = 10;
    player.Event(OneEventId::kEnergyPurchases).eventStr = "99";
    player.account.items.clear();
  });
  const int gold = server.Read().base->money;
  TapLevel(1);
  Tap("OptView/SweepBtn");
  EXPECT_TRUE(IsShown("GetAwardPanel"));
  EXPECT_GT(server.Read().base->money, gold);
  EXPECT_EQ(TextOf("OptView/StyleObj2/EnergyTxtList"), "0/10");

  Get<Button>("OptView/SweepBtn")->Invoke();
  Settle();
  EXPECT_EQ(LastTip(), Config().GetLanguageByKey("Energy_Error"));
  // Counts both presses: the first sent one request, the second was stopped before sending.
  EXPECT_EQ(Received<pb::C2G_GetAwardByConfig>().size(), 1u);
}

TEST_F(Campaign, ResearchUnlocksAlongItsChainAndAResetGivesBackWhatItCost) {
  OpenMap({}, [](server::Player& player) { player.base.playerTech = 6; });
  Tap("Map/TechBtn");
  TapResearch(4);
  Tap("TechOptView/LvlBtn");
  EXPECT_EQ(LastTip(), "前置条件未满足");
  Tap("TechOptView/CloseBtn");

  // The levels cost 1, 1 and 2.
  TapResearch(1);
  // Three levels take 1 + 1 + 2 = 4 of the 6 points, and the fourth tap meets the maximum. The 2
  // left buy two levels of research 4 at 1 each, so its third tap lacks points. The reset returns
  // 4 + 2 = 6.
  for (int level = 0; level < 4; ++level) Tap("TechOptView/LvlBtn");
  EXPECT_EQ(LastTip(), "已满级");
  EXPECT_EQ(TextOf("TechOptView/DescTxt"), "当前等级：开战时金币+60");
  EXPECT_EQ(TextOf("TechView/TechTxt"), "2");
  Tap("TechOptView/CloseBtn");
  TapResearch(4);
  for (int level = 0; level < 3; ++level) Tap("TechOptView/LvlBtn");
  EXPECT_EQ(LastTip(), "科技点不足");
  EXPECT_EQ(server.Read().techs, (std::vector<pb::PlayerTech>{{1, 3}, {4, 2}}));
  Tap("TechOptView/CloseBtn");

  Tap("TechView/ResetBtn");
  Tap("CommonPanel/确定");
  EXPECT_EQ(TextOf("TechView/TechTxt"), "6");
  EXPECT_EQ(server.Read().base->playerTech, 6);
  EXPECT_TRUE(server.Read().techs.empty());
}

TEST_F(Campaign, TowersFillTheSlotsAndThenReplaceOne) {
  OpenMap();
  Tap("Map/TowerBtn");
  for (const int position : {4, 5, 6}) {
    TapTower(position);
    Tap("TowerView/OptBtn1");
  }
  // Free slots took the first two towers. The third finds none, and the mask asks which slot to
  // replace.
  ASSERT_TRUE(IsShown("TowerView/MaskObj"));
  for (const auto& [position, tip] : {std::pair{0, "已装备"}, {15, "未解锁"}, {6, "装备成功"}}) {
    TapTower(position);
    Tap("TowerView/Slot2/SelectBtn");
    EXPECT_EQ(LastTip(), tip);
  }
  // Two placements and one replacement; the refused taps, on an equipped and a locked tower, send
  // nothing.
  EXPECT_EQ(Received<pb::C2G_UpdatePlayerTowers>().size(), 3u);
  EXPECT_EQ(server.Read().base->towers, (std::vector{3001, 5001, 2001, 4001, 7001, 10081}));
  EXPECT_FALSE(IsShown("TowerView/MaskObj"));
  EXPECT_EQ(NodeAt("TowerView/SpineRoot")->ChildCount(), 1);
}

TEST_F(Campaign, TheMissionBarMovesOnAfterAClaim) {
  OpenMap();
  const std::string first = TextOf("MissionBar/missionleader_Image_Text");
  Tap("MissionBar/MissionBtn");
  Tap("MissionInfoView/lingquBtn");
  EXPECT_FALSE(IsShown("MissionInfoView"));
  EXPECT_NE(TextOf("MissionBar/missionleader_Image_Text"), first);
}

TEST_F(Campaign, TheIdleRewardGathersUpToItsLimitAndIsPaidOnce) {
  server.Prepare({.kind = Kind::Fresh});
  // A whole day away counts for the limit of 12 hours, which pays 3600 gold, or 300 an hour.
  server.Edit([](server::Player& player) { player.base.lastHookTime -= server::kSecondsPerDay; });
  LogIn();
  const int gold = server.Read().base->money;
  Open(UINotifEnum::OPEN_HOOK_PANEL);
  EXPECT_EQ(TextOf("HookPanel/TimeTxt"), "12时0分");
  Tap("HookPanel/GetBtn");
  EXPECT_THAT(Texts("GetAwardPanel"), testing::Contains(testing::HasSubstr("3600")));
  EXPECT_EQ(Mirror().PlayerBaseData->money, gold + 3600);

  Open(UINotifEnum::OPEN_HOOK_PANEL);
  EXPECT_FALSE(IsShown("HookPanel/MoneyItem"));
  Get<Button>("HookPanel/GetBtn")->Invoke();
  Settle();
  EXPECT_EQ(LastTip(), "暂无可领取的奖励");
  EXPECT_EQ(server.Read().base->money, gold + 3600);
}

// A suite name of its own lets a gtest filter run or leave out the pictures separately from the
// checks.
class CampaignGallery : public Campaign {};

TEST_F(CampaignGallery, MapAndItsPanels) {
  OpenMap({}, [](server::Player& player) { player.account.techs = {{1, 3}, {2, 3}, {3, 1}, {4, 3}, {5, 1}, {7, 2}}; });
  Picture("DungeonsPanel");
  for (const int level : {4, 3}) {
    TapLevel(level);
    Picture(level == 4 ? "DungeonsPanel_Level" : "DungeonsPanel_ClearedLevel");
    Tap("OptView/CloseBtn");
  }
  for (const char* land : {"Valley", "Desert", "Forest"}) {
    Tap("Map/LeftBtn");
    Picture(fmt::format("DungeonsPanel_{}", land));
  }
  Tap("Map/DiffBtn");
  Picture("DungeonsPanel_Difficult");
  Tap("MissionBar/MissionBtn");
  Picture("DungeonsPanel_Mission");
  Tap("MissionInfoView/CloseBtn");
  Tap("Map/TowerBtn");
  TapTower(6);
  Picture("DungeonsPanel_Towers");
  // The same three towers as in the slot test, so the third one brings up the choice of a slot.
  for (const int position : {4, 5, 6}) {
    TapTower(position);
    Tap("TowerView/OptBtn1");
  }
  StepSeconds(3);
  Picture("DungeonsPanel_TowerSlotChoice");
  Open(UINotifEnum::OPEN_DUNGEONS_PANEL, 2);
  Picture("DungeonsPanel_Research");
  TapResearch(7);
  Picture("DungeonsPanel_ResearchDetails");
  Open(UINotifEnum::CLOSE_DUNGEONS_PANEL);
  Open(UINotifEnum::OPEN_HOOK_PANEL);
  Picture("HookPanel");
}

}  // namespace
}  // namespace gw
