/*
 * Plays the two daily events through their real screens, from the hall's button into a battle, on
 * to the result and back to the events screen. The helpers each expect a certain screen, so their
 * order matters: an event starts from the hall, and a result can be left only once it is shown.
 * Attempts are read both from the server's record and from the client's mirror, so a test notices
 * when only one of them has changed.
 */
#include "battle/level/MiGongManager.h"
#include "battle/level/buildings/MainCityBuildC.h"
#include "config/ConfigGetAward.h"
#include "config/ConfigManager.h"
#include "config/DailyEvents.h"
#include "config/OneEventId.h"
#include "engine/widgets/Image.h"
#include "player/NetworkPlayerManager.h"
#include "player/TempDataSave.h"
#include "proto/Protocol.pb.h"
#include "tests/play/AutoPlayer.h"

namespace gw {
namespace {

using namespace DailyEvents;

// The two events from the hall's button, through real battles, against the local server.
class DailyEventsPlay : public AutoPlayer {
 protected:
  // A new account, of the level that opens the arena, and past the tutorial's first levels, which hide the pause menu.
  void SetUp() override {
    EnterHall({.kind = server::PreparedAccount::Kind::Fresh, .accountLevel = 7, .pveMaxLevel = 13});
  }

  // Starts and ends in the hall, so an event can follow at once. Whether the fight is won does not
  // matter, so the way out is picked from whichever result screen came up.
  void FightInTheArena() {
    Tap("MainPanel/竞技场");
    Tap("Rival1/挑战");
    Tap("FightBtnObj/FightBtn");
    WaitForScene();
    PlayToTheEnd();
    StepSeconds(2);
    Leave(IsShown("WinUI") ? "WinUI/btnClose" : "FailUI/btnClose");
    Tap("ArenaPanel/CloseBtn");
  }

  void StartEvent(std::string_view button) {
    Tap("MainPanel/每日活动");
    Tap(button);
    WaitForScene();
  }

  // Needs a running battle. An amount this large brings the city down, whatever the call's name
  // suggests, and the wait gives the defeat screen time to appear before the caller looks for it.
  void Lose() {
    MiGongManager::Instance().MainCity()->ShowHealthBar(1e9f);
    StepSeconds(2);
  }

  // A level gained in the battle opens a panel of its own, which has to be closed before the given
  // button is tapped.
  void Leave(std::string_view button) {
    if (IsShown("LevelUpPanel")) Tap("LevelUpPanel/close_Button");
    Tap(button);
    WaitForScene();
    Settle();
  }

  // The server's own copy, taken out through the edit callback; the player is left unchanged.
  std::string StoredAttempts() {
    std::string text;
    server.Edit([&](server::Player& player) { text = player.Event(OneEventId::kDailyEvents).eventStr; });
    return text;
  }
  static std::string KnownAttempts() { return Mirror().GetFindOneEventData(OneEventId::kDailyEvents)->EventStr; }
  // The stored number leaves out the first copy: a troop with no entry counts 0, an entry with
  // buduiNum 0 counts 1, and one with buduiNum 2 counts 3.
  static int TroopCopies(int troopId) {
    const auto& troops = Mirror().GetPlayerBuduiDict();
    return troops.contains(troopId) ? troops.at(troopId)->buduiNum + 1 : 0;
  }
  // The day of the month picks the troop and wraps around the list: were it five long, day 12
  // would give index 2. It follows the server's time, not the machine's.
  static int TodaysTroop() { return kRewardTroops[DayOfMonth(Mirror().NowServerTime()) % kRewardTroops.size()]; }
  static const cfg::Creature& Troop(int id) { return *Config().GetCreature(id); }
};

// In attemptsLeft the first number belongs to the Xueguai event and the second to the Nianshou
// event; a win lowers only its own.
struct EventCase {
  const char* name;
  const char* button;
  int levelId;
  bool afterArena;
  const char* attemptsLeft;  // As the record holds them after the win.
  const char* attemptText;   // As the screen shows them after the win.
};

class EachEvent : public DailyEventsPlay, public testing::WithParamInterface<EventCase> {};

// The hand-off is the player's line-up and nothing of the last battle; the win pays what the events screen promised.
TEST_P(EachEvent, IsWonWithTheLineUpAndPaysWhatTheScreenPromised) {
  const EventCase& event = GetParam();
  if (event.afterArena) FightInTheArena();
  // Read after the arena fight, so nothing gained there is mistaken for the event's reward. The
  // troop is fixed here too, because a later call could fall on another day.
  const int troop = TodaysTroop(), troopsBefore = TroopCopies(troop);
  const int moneyBefore = Mirror().PlayerBaseData->money;
  StartEvent(event.button);
  const TempDataSave& battle = TempDataSave::Instance();
  EXPECT_FALSE(battle.isInPvp);
  EXPECT_EQ(Count(battle.tmpFightHeroList), Count(Mirror().GetPlayerFormationDataByType(FormationType::Pve)));
  EXPECT_TRUE(IsShown("HeroSlot1"));
  EXPECT_GT(Gold(), 0);
  // An arena fight played first has already sent its report, so the count is compared after the
  // win instead of being expected to be zero.
  const size_t arenaReports = Received<pb::C2G_ArenaFight>().size();

  ASSERT_TRUE(PlayToTheEnd());
  StepSeconds(2);
  ASSERT_TRUE(IsShown("WinUI"));
  Picture(fmt::format("Result_DailyEvent_{}", event.name));
  EXPECT_EQ(Received<pb::C2G_ArenaFight>().size(), arenaReports);
  const auto claims = Received<pb::C2G_GetAwardByConfig>();
  ASSERT_FALSE(claims.empty());
  EXPECT_EQ(claims.back().type, static_cast<int>(ConfigGetAward::HuodongTongguan));
  // The claim names the level that was won, and the reward follows from it.
  EXPECT_EQ(claims.back().awardId, event.levelId);
  EXPECT_EQ(StoredAttempts(), event.attemptsLeft);
  EXPECT_EQ(KnownAttempts(), event.attemptsLeft);

  const std::vector<Ref<Node>> cells = AllShown("WinUI/awardsRoot/NormalItem");
  // Xueguai pays a fixed reward in three cells, 6000 money among it. Nianshou pays one cell of
  // today's troop, with as many copies as the level's place after kNianshouLevels: kNianshouLevels
  // + 1 gives 1.
  if (event.levelId == kXueguaiLevel) {
    EXPECT_EQ(cells.size(), 3);
    EXPECT_EQ(Mirror().PlayerBaseData->money, moneyBefore + 6000);
  } else {
    ASSERT_EQ(cells.size(), 1);
    EXPECT_EQ(TextOf("WinUI/awardsRoot/NormalItem/NumTxt"), std::to_string(event.levelId - kNianshouLevels));
    EXPECT_EQ(TroopCopies(troop), troopsBefore + event.levelId - kNianshouLevels);
  }

  Leave("WinUI/btnClose");
  ASSERT_TRUE(IsShown("HuodongPanel"));
  EXPECT_EQ(TextOf(event.levelId == kXueguaiLevel ? "xueguaitiaozhannum" : "nianshoutiaozhannum"), event.attemptText);

  // The troops of the reward are kept for the next login.
  const int copies = TroopCopies(troop);
  // The new client has to learn the count from the server, so a reward that was added only to the
  // old client's mirror would be missing here.
  Relaunch();
  LogIn();
  EXPECT_EQ(TroopCopies(troop), copies);
}

// Each event runs twice, once straight from the hall and once after an arena fight, with the same
// expectations both times. The names become part of the test names, so they must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    DailyEventsPlay, EachEvent,
    testing::Values(EventCase{"Xueguai", "xueguai_Button", kXueguaiLevel, false, "1|2|2|2|2|2", "1/2"},
                    EventCase{"Nianshou", "nianshou_Button", kNianshouLevels + 1, false, "2|1|2|2|2|2", "1/2"},
                    EventCase{"XueguaiAfterArena", "xueguai_Button", kXueguaiLevel, true, "1|2|2|2|2|2", "1/2"},
                    EventCase{"NianshouAfterArena", "nianshou_Button", kNianshouLevels + 1, true, "2|1|2|2|2|2",
                              "1/2"}),
    [](const auto& info) { return std::string(info.param.name); });

// A loss reports nothing and spends nothing; the defeat screen and the pause menu lead back to the events.
TEST_F(DailyEventsPlay, ALossKeepsTheAttemptAndEveryWayOutLeadsBackToTheEvents) {
  for (const char* button : {"xueguai_Button", "nianshou_Button"}) {
    StartEvent(button);
    Lose();
    ASSERT_TRUE(IsShown("FailUI")) << button;
    Leave("FailUI/btnClose");
    EXPECT_TRUE(IsShown("HuodongPanel"));
    Tap("HuodongPanel/CloseBtn");

    // The same event can start again because the loss before it spent nothing; this time the
    // battle is left by the pause menu.
    StartEvent(button);
    Tap("btnSetting");
    Leave("MenuUI/btnExit");
    EXPECT_TRUE(IsShown("HuodongPanel"));
    Tap("HuodongPanel/CloseBtn");
  }
  // Checked after both events, so it covers two defeats and two exits together.
  EXPECT_FALSE(Sent<pb::C2G_GetAwardByConfig>());
  EXPECT_EQ(StoredAttempts(), kFullAttempts);
  EXPECT_EQ(KnownAttempts(), kFullAttempts);
}

TEST_F(DailyEventsPlay, TwoWinsSpendTheDayAndAThirdTryIsRefused) {
  // The first number goes from 2 to 1 to 0. Closing the events screen returns to the hall, where
  // the next round starts.
  for (int win = 0; win < 2; ++win) {
    StartEvent("xueguai_Button");
    ASSERT_TRUE(PlayToTheEnd());
    StepSeconds(2);
    Leave("WinUI/btnClose");
    Tap("HuodongPanel/CloseBtn");
  }
  EXPECT_EQ(StoredAttempts(), "0|2|2|2|2|2");
  Tap("MainPanel/每日活动");
  EXPECT_EQ(TextOf("xueguaitiaozhannum"), "0/2");
  // No scene change is awaited, because the refusal keeps the player on this screen.
  Tap("xueguai_Button");
  EXPECT_EQ(LastTip(), "今天挑战次数已用尽");
  EXPECT_TRUE(IsShown("HuodongPanel"));
  EXPECT_EQ(Received<pb::C2G_GetAwardByConfig>().size(), 2);
}

// The server has the last word: a refused claim still leaves the won battle by its victory screen.
TEST_F(DailyEventsPlay, AWinThatTheServerRefusesStillHasAWayOut) {
  StartEvent("nianshou_Button");
  // The edit comes after the start, while the client still believes it has attempts. The battle
  // can therefore be won, and only the claim meets the spent record.
  server.Edit([](server::Player& player) { player.Event(OneEventId::kDailyEvents).eventStr = "2|0|2|2|2|2"; });
  ASSERT_TRUE(PlayToTheEnd());
  StepSeconds(2);
  EXPECT_EQ(LastTip(), "今天挑战次数已用尽");
  ASSERT_TRUE(IsShown("WinUI/btnEndlessClose"));
  Leave("WinUI/btnEndlessClose");
  EXPECT_TRUE(IsShown("HuodongPanel"));
  // The refused claim must not lower the client's count either.
  EXPECT_EQ(KnownAttempts(), kFullAttempts);
}

}  // namespace
}  // namespace gw
