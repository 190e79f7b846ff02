/*
 * Covers the hall itself: which entries it shows, what they open, when gates, passes and rewards
 * appear, and whether its texts fit. Some tests alter the client's mirror and send a notification
 * to make the hall redraw; others alter the server's account before the log-in, as EnterWith does,
 * and use Stored to read back what the server recorded. The two fit tests measure world rectangles
 * at several window sizes, and the gallery takes pictures of one panel after another.
 */
#include "battle/effects/BulletStatusC.h"
#include "config/Award.h"
#include "config/ConfigManager.h"
#include "config/OneEventId.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widgets.h"
#include "screens/hall/main/GameHallManager.h"
#include "screens/hall/main/MainLogicView.h"
#include "tests/support/Play.h"

namespace gw {
namespace {

class Hall : public Play {
 protected:
  // The change comes before the log-in, so the client starts from it.
  void EnterWith(const server::PreparedAccount& account, const std::function<void(server::Player&)>& change) {
    server.Prepare(account);
    server.Edit(change);
    LogIn(account);
  }
  Ref<MainLogicView> Logic() { return Get<MainLogicView>("MainPanel"); }
  std::string Stored(int oneEventId) {
    std::string text;
    server.Edit([&](server::Player& player) { text = player.Event(oneEventId).eventStr; });
    return text;
  }
  void DismissAward() { TapAt({0, -500}); }
  // Shared edges count as inside, so a panel flush with the border of the screen passes.
  static bool Inside(const Rect& inner, const Rect& outer) {
    return glm::all(glm::greaterThanEqual(inner.min, outer.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
  }
};

TEST_F(Hall, EveryEntryOpensItsScreen) {
  EnterHall();
  // The seven-day event gets an end an hour ahead and the idle reward an amount, so that their
  // entries are there to tap. The two notifications make the hall take up the new values.
  Mirror().PlayerBaseData->SevenTaskOutTime = Mirror().NowServerTime() + 3600;
  Mirror().PlayerBaseData->HookAwardStr = "5|0";
  Open(UINotifEnum::UPDATE_MAIN_RES);
  Open(UINotifEnum::GET_HOOK_AWARD);
  const std::pair<const char*, const char*> entries[] = {
      {"酒馆", "JiuGuanPanel"},     {"英雄", "JiuGuanPanel"},       {"英雄召唤", "CallPanel"},
      {"商店", "ShopPanel"},        {"任务", "RenwuPanel"},         {"出征", "DungeonsPanel"},
      {"mailBtn", "MailPanel"},     {"设置", "SetPanel"},           {"HookBtn", "HookPanel"},
      {"首充", "PayFirstPanel"},    {"七日庆典", "SevenTaskPanel"}, {"每日副本", "CopyPanel"},
      {"竞技场", "ArenaPanel"},     {"世界首领", "BossPanel"},      {"无尽之塔", "EndlessTowerPanel"},
      {"背包", "BagPanel"},         {"装备工坊", "EquipPanel"},     {"士兵训练", "SoldierTechPanel"},
      {"每日活动", "HuodongPanel"}, {"技能学院", "ChoukaPanel"},    {"TroopsUniverBtn", "TroopsUniverPanel"},
      {"战令", "OrderPanel"},       {"佣兵营地", "GuyongbingPanel"}};
  for (const auto& [entry, screen] : entries) {
    Tap(fmt::format("MainPanel/{}", entry));
    EXPECT_TRUE(IsShown(screen)) << entry;
    if (IsShown(screen)) Tap(fmt::format("{}/CloseBtn", screen));
    EXPECT_FALSE(IsShown(screen)) << entry;
  }
  EXPECT_THAT(tips, testing::ElementsAre("保存成功")) << "leaving the tower saves its line-up";
}

// A player who taps a named place expects to arrive at a screen of that name.
TEST_F(Hall, ANamedPlaceOpensAScreenOfTheSameName) {
  EnterHall();
  const std::pair<const char*, const char*> places[] = {{"每日活动", "HuodongPanel"},
                                                        {"技能学院", "ChoukaPanel"},
                                                        {"战令", "OrderPanel"},
                                                        {"佣兵营地", "GuyongbingPanel"}};
  for (const auto& [place, screen] : places) {
    Tap(fmt::format("MainPanel/{}", place));
    EXPECT_EQ(TextOf(fmt::format("{}/Title", screen)), place);
    Tap(fmt::format("{}/CloseBtn", screen));
  }
}

TEST_F(Hall, AScreenThatCannotBeBuiltSaysSoAndLeavesTheHallUsable) {
  EnterHall();
  // The hook sits on a shared instance and would outlast the test, so it is taken off again below.
  // The checks are EXPECTs, so a failure does not skip that.
  Templates::Instance().shouldFail = [](std::string_view address) { return address == "BagPanel"; };
  Tap("MainPanel/背包");
  EXPECT_FALSE(IsShown("BagPanel"));
  EXPECT_EQ(LastTip(), "内容缺失，无法载入：BagPanel");
  Templates::Instance().shouldFail = nullptr;
  Tap("MainPanel/背包");
  EXPECT_TRUE(IsShown("BagPanel")) << "a later open tries again";
}

TEST_F(Hall, TheDailyLogInTaskIsDoneOnceWhateverTheAccountOwns) {
  EnterHall();
  Tap("MainPanel/任务");
  EXPECT_THAT(Texts("RenwuPanel/TaskItem[0]"), testing::IsSupersetOf({"登录游戏", "1/1"}));
}

TEST_F(Hall, AGateOpensExactlyAtItsThreshold) {
  EnterHall();
  using N = UINotifEnum;
  // Pointers to members let one table gate some entries by campaign progress and others by the
  // player's level.
  const auto campaign = &PlayerBaseData::pveMaxLevel, level = &PlayerBaseData::PlayerLevel;
  const std::tuple<const char*, int, int PlayerBaseData::*, std::string_view> gates[] = {
      {"装备工坊", 1121, campaign, N::OPEN_EQUIP_PANEL},
      {"士兵训练", 1115, campaign, N::OPEN_SOLDIER_TECH_PANEL},
      {"无尽之塔", 1129, campaign, N::OPEN_ENDLESS_TOWER_PANEL},
      {"每日副本", 1116, level, N::OPEN_COPY_PANEL},
      {"竞技场", 1128, level, N::OPEN_ARENA_PANEL},
      {"世界首领", 1139, level, N::OPEN_BOSS_PANEL},
      {"troopsBtn", 1138, campaign, N::OPEN_GUYONGBING_PANEL}};
  for (const auto& [entry, row, field, opening] : gates) {
    // The entry may be a label inside the button, so the button is looked up among its parents. It
    // is invoked directly, so screens opened by earlier gates cannot be in the way.
    const Ref<Button> button = NodeAt(fmt::format("MainPanel/{}", entry))->GetComponentInParent<Button>();
    const auto tapAt = [&](int value) {
      (*Mirror().PlayerBaseData).*field = value;
      button->Invoke();
      Settle();
      // Counts the openings so far, not just those of this call: 0 at one below the threshold,
      // then 1 at it. With a threshold of 20, the values tried are 19 and 20.
      return std::ranges::count(notifications, opening);
    };
    const auto gate = Config().GetConfiguration(row);
    EXPECT_EQ(tapAt(static_cast<int>(gate->Ids) - 1), 0) << entry;
    EXPECT_EQ(LastTip(), gate->Ids1);
    EXPECT_EQ(tapAt(static_cast<int>(gate->Ids)), 1) << entry;
  }
}

TEST_F(Hall, ALockedCampTellsWhenItOpens) {
  // 13 is stage 1-3, still to be cleared, which is what the tip asks for.
  EnterHall({.pveMaxLevel = 13});
  EXPECT_TRUE(IsShown("troopsBtn_lock"));
  Picture("MainPanel_CampLocked");
  Tap("MainPanel/troopsBtn");
  EXPECT_EQ(LastTip(), "通关1-3后开放佣兵营地");
  EXPECT_FALSE(IsShown("GuyongbingPanel"));
}

TEST_F(Hall, TheSeasonPassIsOfferedWhileASeasonRuns) {
  EnterHall();
  EXPECT_TRUE(IsShown("MainPanel/战令"));
  Mirror().PlayerBaseData->OrderOutTime = Mirror().NowServerTime();
  Open(UINotifEnum::UPDATE_MAIN_RES);
  EXPECT_FALSE(IsShown("MainPanel/战令")) << "the season is over";
  // The end moves a day ahead again, so the entry hidden below is owed to the 0 in OrderDetails
  // alone.
  Mirror().PlayerBaseData->OrderOutTime += secondsPerDay;
  Mirror().PlayerBaseData->OrderDetails.at(0) = 0;
  Open(UINotifEnum::UPDATE_ORDER_PANEL);
  EXPECT_FALSE(IsShown("MainPanel/战令")) << "no season runs";
}

TEST_F(Hall, TheIdleRewardGrowsInThreeStages) {
  EnterHall();
  // Matches no index from 0 to 2, so a hidden reward also expects the three stage objects to be
  // off.
  constexpr int kHidden = -1;
  // The limits belong to the lower stage: 600 seconds is stage 0 and 601 stage 1, 7200 is still 1
  // and 7201 stage 2. The second amount alone is enough to show the reward, while 0.9 is less than
  // one whole unit and a text without its second part shows nothing.
  const std::tuple<const char*, int, int> cases[] = {{"5|0", 600, 0},  {"0|2", 601, 1},         {"5|0", 7200, 1},
                                                     {"5|0", 7201, 2}, {"0.9|0", 600, kHidden}, {"5", 600, kHidden}};
  for (const auto& [amounts, seconds, stage] : cases) {
    Mirror().PlayerBaseData->HookAwardStr = amounts;
    Mirror().PlayerBaseData->HookTime = seconds;
    Notify(UINotifEnum::GET_HOOK_AWARD);
    EXPECT_EQ(IsShown("MainPanel/HookBtn"), stage != kHidden) << amounts;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Logic()->HookObjs[i]->ActiveSelf(), i == stage) << seconds;
  }
}

TEST_F(Hall, TheSignInPaysOnceADayAndEndsAfterTheSeventh) {
  EnterHall();
  for (size_t day = 1; day <= 7; ++day) {
    EXPECT_TRUE(IsShown("SignBtn_tips"));
    Tap("MainPanel/签到");
    // Odd days are claimed with the button and even days by closing the panel, so both ways are
    // taken in turn.
    if (day % 2 == 1) {
      Tap("signPart/lingqu_Button");
      DismissAward();
      EXPECT_FALSE(IsShown("signPart/lingqu_Button"));
    }
    TapAt({0, -500});  // Closing the panel claims an unclaimed day.
    if (day % 2 == 0) DismissAward();
    EXPECT_FALSE(IsShown("SignBtn_tips"));
    EXPECT_EQ(Stored(OneEventId::kSignIn), std::to_string(day));
    PassTime(secondsPerDay);
    Open(UINotifEnum::OPEN_MAIN_PANEL);
  }
  Open(UINotifEnum::UPDATE_MAIN_RES);
  EXPECT_FALSE(IsShown("MainPanel/签到"));
  // The entry is hidden by now, so its button is reached through the marker inside it. Closing the
  // panel claims an unclaimed day, which is how an eighth request would come about.
  NodeAt("SignBtn_tips")->GetComponentInParent<Button>()->Invoke();
  Settle();
  TapAt({0, -500});
  EXPECT_EQ(Received<pb::C2G_GetAwardByConfig>().size(), 7u) << "there is no eighth day";
  EXPECT_THAT(tips, testing::IsEmpty());
}

TEST_F(Hall, ATotalRechargeRewardIsDueAtItsAmountAndStaysClaimed) {
  EnterWith({}, [](server::Player& player) {
    // Set to exactly the amount of the second row, so the first two rewards are due and two
    // buttons show.
    player.base.totalRenMinBi = static_cast<float>(player.tables.GetRMBAwardDayList().at(1)->Need);
  });
  Tap("MainPanel/RMBBtn");
  EXPECT_EQ(AllShown("RMBPart/lingqu_Button").size(), 2u);
  Tap("RMBPart/lingqu_Button[1]");
  EXPECT_THAT(tips, testing::IsEmpty());
  EXPECT_THAT(Stored(OneEventId::kRechargeRewards), testing::StartsWith("0|1|0"));
  const Award troop = ParseAwards(Config().GetRMBAwardDayList().at(1)->Troop).at(0);
  EXPECT_TRUE(Mirror().GetPlayerBuduiDict().contains(troop.id)) << "the troop of the reward joins the player";
  EXPECT_EQ(Mirror().GeBuduiDataById(troop.id)->buduiId, troop.id);

  // A copy, not a reference: the troop after the restart and the new log-in must equal what it was
  // before them.
  const pb::PlayerBuduiData claimed = *Mirror().GeBuduiDataById(troop.id);

  Relaunch();
  LogIn();
  Tap("MainPanel/RMBBtn");
  EXPECT_EQ(AllShown("RMBPart/lingqu_Button").size(), 1u);
  EXPECT_EQ(*Mirror().GeBuduiDataById(troop.id), claimed) << "the troop is kept";
}

TEST_F(Hall, BuildingsThatAreDueRiseSideBySideAndAreRecordedOnce) {
  EnterWith({.pveMaxLevel = 15},
            [](server::Player& player) { player.Event(OneEventId::kHallProgress).eventStr = "1"; });
  EXPECT_TRUE(IsShown("troopsBtn_lock"));
  // The hall is already on screen from the log-in. Opening it again while two buildings are due
  // must not record them twice: 1 becomes 1|81|82, with each number added once.
  Open(UINotifEnum::OPEN_MAIN_PANEL);
  StepSeconds(1.6f);
  EXPECT_TRUE(IsShown("guyongbyJianZaoVfx"));
  StepSeconds(2);
  EXPECT_EQ(Stored(OneEventId::kHallProgress), "1|81|82");
  EXPECT_TRUE(IsShown("guyongbytittle") && IsShown("tiejiangputitle") && IsShown("XunlianChang_Lock"));
  EXPECT_FALSE(IsShown("guyongbyJianZaoVfx") || IsShown("troopsBtn_lock"));
}

TEST_F(Hall, TheLineUpShootsAtTheTargets) {
  EnterHall();
  Ref<BulletStatusC> bullet;
  // Steps single frames because the bullet is gone within the half second allowed below, and a
  // longer step could miss it. The limit of 200 ends the search if no shot comes.
  for (int frame = 0; frame < 200 && !bullet; ++frame) {
    Step();
    if (const Ref<Node> node = FindNode("BulletMelee")) bullet = node->GetComponent<BulletStatusC>();
  }
  ASSERT_TRUE(bullet);
  EXPECT_THAT(GameHallManager::Instance()->targetTranList, testing::Contains(bullet->target));
  StepSeconds(0.5f);
  EXPECT_FALSE(bullet) << "it ends at the target";
}

// The hall shows one guiding goal at a time; any goal that the content writes, for a task, the event or the pass, could
// be one of them. Each stands whole in the panel, reached or not, at every window shape.
TEST_F(Hall, EveryGoalFitsItsPanelInEveryWindow) {
  EnterHall();
  std::vector<std::string> goals;
  for (const auto& goal : Config().MissionLeaderDict.All()) goals.push_back(goal->showTip);
  for (const auto& task : Config().MissionDict.All()) goals.push_back(task->Name);
  for (const auto& task : Config().QitaskDict.All()) goals.push_back(task->Name);
  for (const auto& task : Config().ZhanlintaskDict.All()) goals.push_back(task->Desc);
  // Longest in bytes, where a Chinese character counts as three. It serves for the picture; the
  // checks measure every goal.
  const std::string longest = *std::ranges::max_element(goals, {}, [](const std::string& goal) { return goal.size(); });
  const Ref<Text> goalText = Get<Text>("MainPanel/missionleader_Image_Text");
  for (const Vec2& window : {Vec2{1920, 1080}, Vec2{2340, 1080}, Vec2{1280, 720}}) {
    RenderSystem::Instance().GetDisplay().Resize(window);
    // World positions are centred on the canvas, so one of 1920 by 1080 spans -960 to 960 and -540
    // to 540. The rectangle is worked out after each resize, since the canvas size may follow the
    // window.
    const Rect screen{-Canvas::Size() / 2.f, Canvas::Size() / 2.f};
    for (const std::string& goal : goals) {
      for (const bool isReached : {false, true}) {
        goalText->SetText(goal);
        NodeAt("MainPanel/missionDoneObj")->SetActive(isReached);
        NodeAt("MainPanel/missionNoDoneObj")->SetActive(!isReached);
        // Layout has to run before the rectangles are read, or they could belong to the previous
        // goal.
        Settle();
        const Rect panel = Box::Of(*NodeAt("MainPanel/missionLeaderBtn")).WorldRect();
        const Rect text = Box::Of(goalText->GetNode()).WorldRect();
        const std::string where = fmt::format("{} at {}x{}", goal, window.x, window.y);
        EXPECT_TRUE(Inside(panel, screen)) << where;
        EXPECT_TRUE(Inside(text, panel)) << where;
        EXPECT_LE(goalText->Typeset().Size().x, text.Size().x + 0.5f) << where;
        EXPECT_LE(goalText->Typeset().Size().y, text.Size().y + 0.5f) << where;
        // Catches a text that fits only because its type was made too small.
        EXPECT_GE(goalText->Typeset().FontSize(), 20) << where;
      }
    }
  }
  // At the smallest window, the last one above.
  goalText->SetText(longest);
  Settle();
  Picture("MainPanel_LongGoal");
}

// Its details tell the story around each guiding goal and show the goal's reward; all of it stands inside the popup.
TEST_F(Hall, EveryGuidingGoalsDetailsFitTheirPopup) {
  EnterHall();
  for (const Vec2& window : {Vec2{1920, 1080}, Vec2{2340, 1080}, Vec2{1280, 720}}) {
    RenderSystem::Instance().GetDisplay().Resize(window);
    for (const Row<cfg::MissionLeader>& goal : Config().MissionLeaderDict.All()) {
      // The goal on show is picked by the id in Extend of this event, so writing it there reaches
      // any goal without playing up to it.
      Mirror().GetFindOneEventData(OneEventId::kHallProgress)->Extend = goal->id;
      Tap("MainPanel/missionLeaderBtn");
      const Rect frame = Box::Of(*NodeAt("missionLeaderPart/Frame")).WorldRect();
      const Ref<Text> story = Get<Text>("missionLeaderPart/des_Text");
      const std::string where = fmt::format("{} at {}x{}", goal->showTip, window.x, window.y);
      EXPECT_TRUE(Inside(frame, {-Canvas::Size() / 2.f, Canvas::Size() / 2.f})) << where;
      EXPECT_LE(story->Typeset().Size().y, Box::Of(story->GetNode()).WorldRect().Size().y + 0.5f) << where;
      EXPECT_GE(story->Typeset().FontSize(), 28) << where;
      const std::vector<Ref<Node>> rewards = AllShown("missionLeaderPart/awardList/rewardItem");
      // Without this check an empty list would pass the loop below unnoticed.
      EXPECT_FALSE(rewards.empty()) << where;
      for (const Ref<Node>& cell : rewards) EXPECT_TRUE(Inside(Box::Of(*cell).WorldRect(), frame)) << where;
      Tap("missionLeaderPart/CloseBtn");
    }
  }
}

// Kept as a separate suite, so a gtest filter can choose the pictures alone.
class HallGallery : public Play {};

TEST_F(HallGallery, HallAndItsPanels) {
  server.Prepare({});
  server.Edit([](server::Player& player) { player.base.totalRenMinBi = 30; });
  LogIn();
  StepSeconds(4);
  Picture("MainPanel");
  Tap("MainPanel/签到");
  Picture("MainPanel_SignIn");
  // Closing the sign-in panel claims the day, which brings up the award panel for the next
  // picture.
  TapAt({0, -500});
  Picture("GetAwardPanel");
  Tap("GetAwardPanel/AwardList/rewardItem");
  Picture("PropDescPanel");
  Tap("PropDescPanel/CloseBtn");
  TapAt({0, -500});
  Tap("MainPanel/RMBBtn");
  Picture("MainPanel_TotalRecharge");
  Tap("RMBPart/CloseButton");
  Tap("MainPanel/missionLeaderBtn");
  Picture("MainPanel_MissionLeader");
  Tap("missionLeaderPart/CloseBtn");
  Open(UINotifEnum::OPEN_EQUIP_SHOW_DETAIL_BEFORE_GET, 20413);
  Picture("EquipDescPanel_Preview");
  Tap("EquipDescPanel/CloseBtn");
  Open(UINotifEnum::OPEN_LEVELUP_PANEL, LevelUpInfo{9, 11});
  Picture("LevelUpPanel");
  Tap("LevelUpPanel/close_Button");
  PressBack();
  Open(UINotifEnum::OPEN_TIPS_PANEL, "体力不足");
  Picture("CommonPanel");
}

}  // namespace
}  // namespace gw
