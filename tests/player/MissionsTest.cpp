/*
 * Checks mission progress, which the mirror keeps as text in event records and matches against the
 * mission tables. An entry reads id+progress+state, with state 0 for open, 1 for done and 2 for
 * claimed, and entries are joined by '|'. Loading pads a record with what it lacks; reports and
 * claims then rewrite the text and save it, while some kinds are counted live from the player's
 * data.
 */
#include "player/HeroCtrl.h"
#include "tests/player/MirrorFixture.h"

namespace gw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum MissionState;

class MirrorMissions : public MirrorFixture {
 protected:
  MirrorMissions() {
    Load("Mission", R"([
      {"MissionID":101,"Type":1,"Level":1,"SubType":1,"UseId":12,"UseNum":1},
      {"MissionID":102,"Type":1,"Level":1,"SubType":8,"UseNum":10},
      {"MissionID":103,"Type":1,"Level":1,"SubType":14,"UseNum":5},
      {"MissionID":111,"Type":1,"Level":2,"SubType":4,"UseNum":1},
      {"MissionID":201,"Type":2,"Level":1,"SubType":10,"UseId":3,"UseNum":2},
      {"MissionID":301,"Type":3,"Level":1,"SubType":11,"UseNum":3},
      {"MissionID":302,"Type":3,"Level":1,"SubType":25,"UseNum":1},
      {"MissionID":303,"Type":3,"Level":1,"SubType":12,"UseNum":20}])");
    SetEvent(OneEventId::kDailyTasks, "0");
  }
};

TEST_F(MirrorMissions, RecordsArePaddedToTheTables) {
  Load("Migong", R"([{"MiGongID":11,"ChaptersId":1}])");
  // Stars get eight entries for the one chapter in the table. The missions keep their order, and
  // those missing from chapter 1 follow; 111 belongs to chapter 2 and stays out.
  mirror.LoadOneEvents({{"7|5", 3, 0}, {"102+3+1", 7, 1}, {"1", 27, 0}});
  EXPECT_EQ(EventText(3), "7|5|0|0|0|0|0|0");
  EXPECT_EQ(EventText(7), "102+3+1|101+0+0|103+0+0");
  EXPECT_EQ(EventText(27), "1|0:0:0|0:0:0|0:0:0|0:0:0|0:0:0|0:0:0|0:0:0");
  // Each set bit is a star: 7 gives three and 5 gives two.
  EXPECT_EQ(mirror.GetDungeonsStarNum(), 5);

  // Codes are compared whole, so "1" is new although "12" contains it, and the second "12" saves
  // nothing. The campaign record is created once.
  for (const char* code : {"12", "1", "12"}) {
    mirror.CheckPveData();
    mirror.AddExchanged(code);
  }
  EXPECT_THAT(Sent(), ElementsAre("save 19=0|0|0|0|0|0|0|0/11", "save 13=12/0", "save 13=12|1/0"));
}

TEST_F(MirrorMissions, AReportAdvancesItsKindAndListsDoneThenOpenThenClaimed) {
  SetEvent(OneEventId::kDailyTasks, "301+3+2|303+15");
  // 303 has no state yet, which counts as open. The report takes it from 15 to 25, past the 20 it
  // needs, and the surplus is kept.
  EXPECT_THAT(
      mirror.MissionListStr(kDailyTasks, 12, 10, false),
      ElementsAre(MissionEntry{303, 25, 20, Done}, MissionEntry{302, 0, 1, Open}, MissionEntry{301, 3, 3, Claimed}));
  EXPECT_THAT(Sent(),
              ElementsAre("save 7=0|101+0+0|102+0+0|103+0+0/1", "save 8=0/1", "save 6=301+3+2|302+0+0|303+25+1/0"));

  // With true as the last argument the call only lists: 302 stays at 0 although its kind is
  // reported. The save below comes from the claim.
  mirror.MissionListStr(kDailyTasks, 25, 1, true);
  mirror.ChangTaskOneEvent(303, Claimed);
  EXPECT_THAT(Sent(), ElementsAre("save 7=101+0+0|102+0+0|103+0+0/1 8=/1 6=301+3+2|302+0+0|303+25+2/0"));
}

TEST_F(MirrorMissions, LiveProgressNeverFallsAndTheChapterFollowsItsRecord) {
  SetEvent(OneEventId::kMainLineTasks, "101+1+1|102+0+0|103+0+0", 0);
  SetEvent(OneEventId::kAchievements, "201+2+1");
  SetEvent(OneEventId::kCampaignStars, "7|1");
  mirror.MissionListStr(kMainLineTasks, TaskKind::CampaignStars, 50, true);
  // The stars 7 and 1 give 3 + 1 = 4, and the 50 passed in is ignored. Mission 101 keeps its 1
  // although the player has reached no level.
  EXPECT_EQ(EventText(OneEventId::kMainLineTasks), "101+1+1|102+0+0|103+4+0");
  EXPECT_THAT(Sent(), ElementsAre("save 7=101+1+1|102+0+0|103+0+0/1"));

  // The campaign level is asked of the player's data, so the stored 1 does not help. The bag is
  // empty, so the equipment mission passes on its stored 2.
  EXPECT_FALSE(mirror.MissionCompete(TaskKind::CampaignLevel, 12, 1, 101));
  EXPECT_TRUE(mirror.MissionCompete(TaskKind::EquipmentOfQuality, 3, 2, 201));

  // Chapter 9 is beyond the table, and the list shows its last chapter, 2.
  mirror.GetFindOneEventData(OneEventId::kMainLineTasks)->Extend = 9;
  EXPECT_THAT(mirror.MissionListStr(kMainLineTasks, TaskKind::None, 0, true),
              ElementsAre(MissionEntry{111, 0, 1, Open}));
}

TEST_F(MirrorMissions, EventTasksCountLiveOrStoredByKind) {
  Load("Qitask", R"([{"Id":1,"Type":1,"UseId":35},{"Id":2,"Type":8},{"Id":3,"Type":19}])");
  Load("Zhanlintask", R"([{"Id":1,"Subtype":17},{"Id":2,"Subtype":23},{"Id":3,"Subtype":19}])");
  mirror.PlayerBaseData->pveMaxLevel = 35;
  // The 9 is the stored count. Kind 19 is counted live for the seven-day tasks but taken from
  // storage for the pass, and id 4, which is in neither table, gives 0.
  for (const auto [id, sevenDay, pass] : {std::array{1, 1, 0}, {2, 9, 0}, {3, 0, 9}, {4, 0, 0}}) {
    EXPECT_EQ(mirror.GetSevenTaskCurNum(TaskDetailsItem{id, 9}), sevenDay) << id;
    EXPECT_EQ(mirror.GetOrderTaskCurNum(TaskDetailsItem{id, 9}), pass) << id;
  }
}

TEST_F(MirrorMissions, GoButtonsLeadThroughTheGates) {
  Load("configuration", R"([{"ID":1116,"Ids":6,"Ids1":"locked"},{"ID":1128,"Ids":5.9},{"ID":1115,"Ids":12}])");
  // Without a hero these two kinds open nothing.
  mirror.RefureCommonTaskTypeOneEvet(TaskKind::HeroRankUps, 0);
  mirror.RefureCommonTaskTypeOneEvet(TaskKind::SoldierResearch, 0);
  EXPECT_THAT(Notified(), IsEmpty());

  mirror.UpdatePlayerAllHeroData({{.heroId = 4}});
  mirror.PlayerBaseData->pveMaxLevel = 12;
  // Kind 15 has to stay last: the checks after the loop read the hero and the tab that it leaves
  // behind.
  const std::pair<int, std::vector<std::string>> cases[] = {
      {5, {"OPEN_TIPS_PANEL"}}, {22, {"OPEN_ARENA_PANEL"}}, {17, {"OPEN_SOLDIER_TECH_PANEL"}}, {18, {}}, {23, {}},
      {15, {"OPEN_HERO_PANEL"}}};
  for (const auto& [kind, notifications] : cases) {
    const cfg::Zhanlintask task{.Subtype = kind};
    mirror.OrderTaskGoto(task);
    EXPECT_EQ(Notified(), notifications) << kind;
  }
  EXPECT_EQ(LastBody<int>(), 4);
  EXPECT_EQ(HeroCtrl::OpenStyle, HeroTab::RankUp);
}

}  // namespace
}  // namespace gw
