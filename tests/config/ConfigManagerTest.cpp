/*
 * Feeds small JSON tables to a ConfigManager and checks what its lookups, indexes and random draws
 * make of them, then tests the parsers for packed strings, awards, stars and opening hours. In the
 * fixture a Load replaces one table, and logged messages collect in errors, so a failed load can
 * be checked by its text. Lookups that draw at random are made repeatable by Random::Script, whose
 * numbers are used up in order. Much of the testing concerns the difference between an empty
 * result, a thrown out_of_range and a thrown invalid_argument, which callers have to tell apart.
 */
#include "config/ConfigManager.h"

#include <gmock/gmock.h>

#include "config/Award.h"
#include "config/OpeningHours.h"
#include "config/SplitUtil.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"

namespace gw {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

template <class Record>
std::vector<int> Column(const Rows<Record>& rows, int Record::* column) {
  // The rows' order is kept, so a comparison with ElementsAre checks the order of a lookup as well
  // as its content.
  std::vector<int> values;
  for (const Row<Record> row : rows) values.push_back((*row).*column);
  return values;
}

class ConfigStore : public testing::Test {
 protected:
  ~ConfigStore() override { EndSingletons(); }
  void Load(std::string_view table, std::string_view json) {
    // A failed assertion leaves this helper but not the test that called it. The message relies on
    // a failed load having logged something, since back() needs an entry.
    ASSERT_TRUE(store.LoadTable(table, json)) << errors.back();
  }

  ConfigManager store;
  std::vector<std::string> errors;
  // Declared after errors because the callback writes there; members are destroyed in reverse, so
  // the subscription goes before the vector.
  Log::Subscription log{[this](LogType, std::string_view message, std::string_view) { errors.emplace_back(message); }};
};

TEST_F(ConfigStore, ColumnsMatchByNameThenWithoutCase) {
  // Three spellings of HP compete here, and the exact one wins with 2 although it is neither first
  // nor last. A number turns into text for a string column, null and absent columns give the
  // default, and an unknown column is skipped.
  Load("Creature",
       R"([{"id":7,"NAME":"甲","UpHP":1.5,"InitCareer":12,"Unknown":[1],"Icon":null,"hp":1,"HP":2,"Hp":3}])");
  const Row<cfg::Creature> row = store.GetCreature(7);
  EXPECT_EQ(row->Name, "甲");
  EXPECT_EQ(row->UpHP, 1.5f);
  EXPECT_EQ(row->InitCareer, "12");
  EXPECT_EQ(row->HP, 2);
  EXPECT_EQ(row->Icon, "");
  EXPECT_EQ(row->Atk, 0);
}

TEST_F(ConfigStore, ABadTableIsLoggedAndStaysEmpty) {
  // The bad Quality values cover text with a tail, a fraction, and a number above the int limit of
  // 2147483647. Rows are counted from 1 in the messages.
  const struct {
    const char *table, *json, *reason;
  } cases[] = {
      {"Item", R"([{"ID":1},{"ID":2},{"ID":1}])", "key 1 occurs twice"},
      {"Item", R"([{"ID":1},)", "parse error"},
      {"Item", R"({"ID":1})", "not an array"},
      {"Item", R"([{"ID":1},5])", "row 2"},
      {"Item", R"([{"ID":1,"Quality":"12x"}])", "column Quality"},
      {"Item", R"([{"ID":1,"Quality":1.5}])", "column Quality"},
      {"Item", R"([{"ID":1,"Quality":3000000000}])", "column Quality"},
      {"Language", R"([{"Keyid":"a"},{"Zhcn":"b"}])", "no key"},
      {"Mission", R"([{"MissionID":1,"Type":1},{"MissionID":1,"Type":2}])", "occurs twice"},
      {"Fight", "[]", "no row"},
      {"Nonsense", "[]", "no such table"},
  };
  // Clearing the log first lets the check demand exactly one message for a bad table, naming both
  // the table and the reason.
  for (const auto& [table, json, reason] : cases) {
    errors.clear();
    EXPECT_FALSE(store.LoadTable(table, json)) << json;
    EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr(table), HasSubstr(reason))));
  }
  // Good rows ahead of the bad one are dropped too, so a table is taken whole or not at all.
  EXPECT_TRUE(store.ItemDict.empty() && store.languageDataDict.empty() && store.MissionTypeLevelIDDict.empty());
  EXPECT_FALSE(store.FightBaseDic);
}

TEST_F(ConfigStore, TablesAppearAsTheirTextsArrive) {
  // Holding the handlers back lets the test decide when a text arrives, and in which order.
  std::map<std::string, ConfigManager::TextHandler> pending;
  std::vector<std::string> asked;
  const auto request = [&](const std::string& address, auto done) {
    pending[address] = done;
    asked.push_back(address);
  };
  store.Init(request);
  EXPECT_EQ(pending.size(), 62u);
  // The texts and the hero tables are asked for first, the side modes last.
  EXPECT_THAT(std::vector(asked.begin(), asked.begin() + 5),
              ElementsAre("GlobalSet", "Pingbizi", "Language", "RandName", "Creature"));
  EXPECT_EQ(asked.back(), "Zhanlintask");
  EXPECT_FALSE(store.GetItemDataByID(1));

  pending.at("Shop")(std::nullopt);
  pending.at("Item")(R"([{"ID":1,"Name":"old"}])");
  EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr("Shop"), HasSubstr("missing"))));
  // A row that a caller holds outlives the replacement of its table, so a reload cannot pull it
  // away.
  const Row<cfg::Item> held = store.GetItemDataByID(1);
  Load("Item", "[]");
  EXPECT_EQ(held->Name, "old");

  // The temporary store dies at the end of this statement, but its handlers have replaced the
  // earlier ones in pending. Calling one afterwards must neither touch the dead store nor log, so
  // the count of errors stays at 1.
  ConfigManager().Init(request);
  pending.at("Item")("broken, but for a store that is gone");
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(ConfigStore, ReadingWhatIsAbsentThrowsAndNamesIt) {
  EXPECT_THAT([&] { return store.GetCreature(1)->HP; }, ThrowsMessage<std::out_of_range>(HasSubstr("Creature")));
  EXPECT_THAT([&] { return store.GetLanguageByKey("Tip"); }, ThrowsMessage<std::out_of_range>(HasSubstr("Tip")));
  EXPECT_THAT([&] { return store.GetGlobalByID(99); },
              ThrowsMessage<std::out_of_range>(HasSubstr("GlobalSet has no row 99")));
  EXPECT_THROW(store.GetRandomName(), std::out_of_range);
  EXPECT_THROW(store.MissionTypeDict(1), std::out_of_range);
  EXPECT_THROW(store.GetZlpacks(1), std::out_of_range);
}

TEST_F(ConfigStore, IndexesKeepTheFirstMatchInFileOrder) {
  Load(
      "Career",
      R"([{"ID":5,"CareerId":1,"UpGrade":"5|6"},{"ID":9,"CareerId":5,"UpGrade":"0"},{"ID":2,"CareerId":5,"UpGrade":"6"}])");
  // Career 5 has two rows, and ID 9 comes first in the text although ID 2 is lower.
  EXPECT_EQ(store.GetCareer(5)->ID, 9);
  EXPECT_EQ(store.IsExistPreJob(std::vector{1, 5}, 6), 1);
  // The match is in the second row of career 5, so the search must go on past its first row, whose
  // UpGrade is 0.
  EXPECT_EQ(store.IsExistPreJob(std::vector{5}, 6), 5);
  EXPECT_EQ(store.IsExistPreJob(std::vector{5}, 5), 0);

  // Both rows have Type1 2 and Lv 1, yet the lookup by type gives the second; the first carries a
  // Concern and a BuildId and is found through those. Braces around an effect are dropped, and an
  // entry of four fields keeps just its first.
  Load(
      "FightUp",
      R"([{"ID":1,"Type1":2,"Lv":1,"Concern":9,"BuildId":7,"Effice":"{3:50}"},{"ID":2,"Type1":2,"Lv":1,"Effice":"1:2:3:4"}])");
  EXPECT_EQ(store.GetFightUpEffectByFightUpDb(store.GetFightUpDbByBuildIDAndConcernAndLv(7, 9, 1)),
            (BuildEffect{3, 50, 0}));
  EXPECT_EQ(store.GetFightUpEffectByFightUpDb(store.GetFightUpDbByLevelAndType(BuildType::Farm, 1)),
            (BuildEffect{1, 0, 0}));

  Load("Migong", R"([{"MiGongID":11,"ChaptersId":2},{"MiGongID":12,"ChaptersId":9,"LevelType":2}])");
  EXPECT_EQ(store.GetMigongZhangjieCount(), 2);

  // Here the order is by MissionID and not by the text, which starts with 30.
  Load(
      "Mission",
      R"([{"MissionID":30,"Type":1,"Level":2},{"MissionID":10,"Type":1,"Level":2},{"MissionID":20,"Type":1,"Level":2},{"MissionID":5,"Type":2,"Level":2}])");
  EXPECT_THAT(Column(store.GetFindNowTaskDataDict(1, 2), &cfg::Mission::MissionID), ElementsAre(10, 20, 30));
  EXPECT_FALSE(store.FindLevelFirstTaskData(1, 3));
}

TEST_F(ConfigStore, SkillLevelsGoByPositionOrByColumn) {
  Load("Skills", R"([{"ID":1,"skillid":1,"Level":1},{"ID":2,"skillid":1,"Level":2},{"ID":4,"skillid":1,"Level":4}])");
  // By position, level 3 means the third row, ID 4, and 99 is held to the last one. By column, 3
  // finds nothing, since the levels are 1, 2 and 4; the result then equals that of the absent
  // skill 0. Both raise -5 to the first level.
  for (const auto [level, byPosition, byColumn] : {std::array{-5, 1, 1}, {2, 2, 2}, {3, 4, 0}, {99, 4, 0}}) {
    EXPECT_EQ(store.GetSkillsLvid(2, level)->ID, byPosition);
    EXPECT_EQ(store.GetSkillsByGroupIdAndLv(1, level), store.GetSkill(byColumn));
  }
  Load("Creature", R"([{"ID":1,"Talent":"11|12|13"}])");
  // Qualities 2 and 3 pick the second and third talent; 0 and 4 fall back to the first.
  for (const auto [quality, talent] : {std::array{0, 11}, {2, 12}, {3, 13}, {4, 11}}) {
    EXPECT_EQ(store.GetTalentIdByQuality(1, quality), talent);
  }
}

TEST_F(ConfigStore, EquipmentSkillsAndStarSteps) {
  Load("Item", R"([{"ID":1,"Quality":3,"EquipSkill":"5001|5002"},{"ID":2,"EquipSkill":"0"}])");
  Load(
      "EquipLv",
      R"([{"ID":1,"Lv":1,"Quality":3,"StarCast":"0"},{"ID":2,"Lv":3,"Quality":3,"SkillLv":2,"StarCast":""},{"ID":3,"Lv":4,"Quality":3,"SkillLv":3,"StarCast":"0"}])");
  EXPECT_EQ(store.GetEquipSkillOfItem(1, 1), (EquipSkill{5001, 0}));
  // Level 3 has SkillLv 2, which picks the second of the two skills. Level 4 has SkillLv 3, beyond
  // the end of the list, and so throws below.
  EXPECT_EQ(store.GetEquipSkillOfItem(1, 3), (EquipSkill{5002, 2}));
  // An EquipSkill of 0 gives the empty result even for level 77, which has no row in EquipLv.
  EXPECT_EQ(store.GetEquipSkillOfItem(2, 77), EquipSkill());
  EXPECT_THROW(store.GetEquipSkillOfItem(1, 4), std::out_of_range);
  // Rows with a StarCast of 0 are passed over, while an empty one counts, so the search from level
  // 1 stops at 3. From level 4 nothing is left.
  EXPECT_EQ(store.FindCurStageEquipLv(1, 3)->Lv, 3);
  EXPECT_FALSE(store.FindCurStageEquipLv(4, 3));
}

TEST_F(ConfigStore, OffersFollowTheirConditions) {
  Load(
      "Pay",
      R"([{"Id":1,"Type":3,"Openshow":1,"Condition":"1:10;2:25"},{"Id":2,"Type":3,"Openshow":1,"Condition":"3:100"},{"Id":3,"Type":3}])");
  // The first offer needs 10 in the one number and 25 in the other, and falling short by one in
  // either hides it. The third has no Openshow and stays out.
  EXPECT_THAT(Column(store.GetPayDataByType2(3, 10, 25), &cfg::Pay::Id), ElementsAre(1, 2));
  EXPECT_THAT(Column(store.GetPayDataByType2(3, 9, 25), &cfg::Pay::Id), ElementsAre(2));
  EXPECT_THAT(Column(store.GetPayDataByType2(3, 10, 24), &cfg::Pay::Id), ElementsAre(2));

  Load("Zlpack", R"([{"Id":1},{"Id":2},{"Id":3},{"Id":4},{"Id":5},{"Id":6},{"Id":7},{"Id":8}])");
  EXPECT_THAT(Column(store.GetZlpacks(2), &cfg::Zlpack::Id), ElementsAre(2, 3, 4, 5, 6, 7, 8));
  // Starting at 7 would leave two packs, so the list reaches back to 3 and gives the last six;
  // from 2 it can start where it was asked to.
  EXPECT_THAT(Column(store.GetZlpacks(7), &cfg::Zlpack::Id), ElementsAre(3, 4, 5, 6, 7, 8));
}

TEST_F(ConfigStore, NamesAreDrawnAndChecked) {
  Load("Pingbizi", R"([{"des":"abc"},{"des":""},{"des":"XyZ"}])");
  EXPECT_FALSE(store.IsPingbizi("xAbCx"));
  // True means that the name may be used. The row with an empty word must not count, because an
  // empty text is found in every name.
  EXPECT_TRUE(store.IsPingbizi("XyZ"));
  EXPECT_FALSE(store.IsPingbizi("\uFF41\uFF22\uFF43"));  // in full-width letters
  EXPECT_FALSE(store.IsPingbizi("\u24D0bc"));            // a circled letter

  Load("RandName", R"([{"Boyname1":"a","Boyname2":"b","Girname1":"c"},{"Boyname1":"e","Girname2":"h"}])");
  // A name takes three draws: the column pair, the first part, the second part. 0, 1, 0 gives the
  // boys' "e" and "b"; 1, 0, 1 gives the girls' "c" and "h". Empty cells are not among the
  // choices.
  Random::Script({0, 1, 0, 1, 0, 1});
  EXPECT_EQ(store.GetRandomName(), "eb");
  EXPECT_EQ(store.GetRandomName(), "ch");
}

TEST_F(ConfigStore, TextsComeFromTheChineseColumnAndGatesCutTheirThreshold) {
  Load("Language", R"([{"Keyid":"Tip","Zhcn":"提示","Zhtw":"提示繁","Eng":"Tip"}])");
  EXPECT_EQ(store.GetLanguageByKey("Tip"), "提示");
  EXPECT_THROW(store.GetLanguageByKey("tip"), std::out_of_range);

  // The threshold 15.9 is cut to 15, so 15 opens the gate and 14 does not.
  Load("configuration", R"([{"ID":1115,"Ids":15.9,"Ids1":"locked"},{"ID":1116,"Ids":-0.5}])");
  for (const auto [gate, reached, isOpen] : {std::tuple{1115, 15, true}, {1115, 14, false}, {1116, 0, true}}) {
    EXPECT_EQ(store.IsGateOpen(gate, reached), isOpen) << gate << " at " << reached;
  }
  EXPECT_FALSE(store.GetConfiguration(99999));
  EXPECT_THROW(store.IsGateOpen(99999, 100), std::out_of_range);
}

TEST_F(ConfigStore, DrawsFollowTheirOddsAndPools) {
  Load("Skills", R"([{"ID":2,"skillid":2,"Level":1,"Quality":2},{"ID":22,"skillid":2,"Level":2,"Quality":2},
                     {"ID":3,"skillid":3,"Level":1,"Quality":3,"PoolKind":1},{"ID":4,"skillid":4,"Level":1,"Quality":4}])");
  // The first number decides the quality: up to 60 gives 2, 61 to 97 gives 3, and 98 gives 4. The
  // second picks within that quality.
  for (const auto [roll, skillId] : {std::array{60, 2}, {61, 3}, {97, 3}, {98, 4}}) {
    Random::Script({roll, 0});
    EXPECT_EQ(store.GetSkillCardsDataByQuality(0, 0, {})->ID, skillId) << roll;
  }
  EXPECT_EQ(store.GetSkillCardsDataByQuality(1, 1, {})->ID, 3);
  // The map holds levels by skillid. Skill 4 is not owned yet and comes first; once the three are
  // owned, just skill 2 has a further level to reach, and at level 2 nothing remains.
  EXPECT_EQ(store.GetSkillCardsDataByQuality(0, 1, {{2, 1}, {3, 1}})->ID, 4);
  EXPECT_EQ(store.GetSkillCardsDataByQuality(0, 1, {{2, 1}, {3, 1}, {4, 1}})->ID, 2);
  EXPECT_FALSE(store.GetSkillCardsDataByQuality(0, 1, {{2, 2}, {3, 1}, {4, 1}}));

  Load("Creature",
       R"([{"ID":900,"Quality":2,"LockLv":2},{"ID":1001,"Quality":2,"LockLv":2},{"ID":1002,"Quality":3,"LockLv":4}])");
  // 96 still gives quality 2 and 97 gives 3. Creature 900 matches 1001 in quality and lock, but
  // the pick of 0 yields 1001, so 900 is not in the pool.
  Random::Script({96, 0, 97, 0, 97});
  EXPECT_EQ(store.GetBuduiDataByQuality(1, 0, 0)->ID, 1001);
  EXPECT_EQ(store.GetBuduiDataByQuality(1, 0, 0)->ID, 1002);
  EXPECT_THROW(store.GetBuduiDataByQuality(1, 1, 0), std::out_of_range);

  EXPECT_EQ(store.GetTroopsUpNum(5, 11), 30);
  EXPECT_EQ(store.GetTroopsUpGold(3, 1), 2000);
  EXPECT_EQ(store.GetTroopsUpGold(6, 99), 1);
  EXPECT_THROW(store.GetTroopsUpNum(2, -1), std::out_of_range);
  // The form rises by 100 at level 4 and again at level 7.
  for (const auto [level, form] : {std::array{3, 1005}, {4, 1105}, {6, 1105}, {7, 1205}}) {
    EXPECT_EQ(store.GetTrueTroopidByBaseID(1005, level), form);
  }
}

TEST(EquipmentAttributes, EachBandHoldsTenLevelsAndNoneLiesPastFifty) {
  const cfg::EquipRand attribute{.Lv10 = 10, .Lv20 = 20, .Lv30 = 30, .Lv40 = 40, .Lv50 = 50};
  // Both edges of a band matter: 10 still reads Lv10, and 11 already reads Lv20.
  for (const auto [level, value] :
       {std::pair{0, 0}, {1, 10}, {10, 10}, {11, 20}, {21, 30}, {40, 40}, {41, 50}, {50, 50}, {51, 0}, {-1, 0}}) {
    EXPECT_EQ(attribute.BandValue(level), value) << level;
  }
}

TEST(PackedStrings, EachFormHasItsOwnNone) {
  // Get takes the first two fields of an entry and ignores a third; Get2 skips the first and takes
  // the next two.
  EXPECT_THAT(SplitUtil::Get("1001:5:9| 2:-3"), ElementsAre(SplitItem{1001, 5}, SplitItem{2, -3}));
  EXPECT_THAT(SplitUtil::Get2("x:1001:5"), ElementsAre(SplitItem{1001, 5}));
  EXPECT_THAT(SplitUtil::Get("0"), IsEmpty());
  // A field that is not there is out of range; one that is there but no number is malformed.
  for (const char* bad : {"", "1:2|", "1:2x", "x:1"}) {
    EXPECT_THAT([&] { SplitUtil::Get(bad); },
                ThrowsMessage<std::invalid_argument>(HasSubstr(fmt::format("in \"{}\"", bad))));
  }
  // "00" is not the marker for an empty list that "0" is, so it is read as an entry with its
  // second field absent.
  for (const char* shortEntry : {"00", "1:2|3"}) {
    EXPECT_THAT([&] { SplitUtil::Get(shortEntry); },
                ThrowsMessage<std::out_of_range>(HasSubstr(fmt::format("in \"{}\"", shortEntry))));
  }
  EXPECT_THROW(SplitUtil::Get2("1:1001"), std::out_of_range);
  EXPECT_THROW(SplitUtil::Get2(""), std::out_of_range) << "the first field is not read";

  // Unlike Get, the award parser skips empty entries, so the doubled and trailing bars vanish on
  // the way back to text.
  EXPECT_EQ(FormatAwards(ParseAwards("1:12:500||2:101:1|")), "1:12:500|2:101:1");
  EXPECT_THAT(ParseAwards("0"), IsEmpty());
  EXPECT_THROW(ParseAwards("1:12"), std::out_of_range);
  EXPECT_THROW(ParseAwards("1:12:x"), std::invalid_argument);

  EXPECT_EQ(ConfigManager::GetSevenTaskDetails("3:10:1|7:2:0", 7), (TaskDetailsItem{7, 2, 0}));
  EXPECT_FALSE(ConfigManager::GetSevenTaskGift("", 7));
  EXPECT_THROW(ConfigManager::DecodeOrderTaskDetails("0"), std::out_of_range);
  // An empty last entry and a second entry with the same first field are both refused.
  for (const char* bad : {"3:1:0|", "3:1:0|3:2:0"}) {
    EXPECT_THROW(ConfigManager::DecodeOrderTaskDetails(bad), std::invalid_argument) << bad;
  }
}

TEST(PackedStrings, StarsPackFirstStarHighest) {
  // The first star is worth 4, the second 2 and the third 1, so 1, 1, 0 makes 6. One value other
  // than 0 or 1 turns the whole result to 0.
  EXPECT_EQ(SplitUtil::EncodeStarNum(1, 1, 0), 6);
  EXPECT_EQ(SplitUtil::EncodeStarNum(1, 2, 0), 0);
  EXPECT_EQ(SplitUtil::EncodeStarNum(0, 1, -1), 0);
  EXPECT_THAT(SplitUtil::DecodeStarNum(6), ElementsAre(1, 1, 0));
  // Three stars reach 7 at most, so 15 is out of range and gives no stars.
  EXPECT_THAT(SplitUtil::DecodeStarNum(15), ElementsAre(0, 0, 0));
}

TEST(OpeningHours, CompareTheTimeOfDayAsAWhole) {
  const auto openOnMonday = [](const char* windows, int hour, int minute, int second) {
    return IsWithinOpeningHours(windows, {.hour = hour, .minute = minute, .second = second, .weekday = 1});
  };
  // The first window belongs to weekday 0 and spans the whole day; it must not open a Monday,
  // which is weekday 1.
  const char* windows = "0,0:0:0,23:59:59|1,10:00:00,12:30:59";
  EXPECT_TRUE(openOnMonday(windows, 10, 0, 0));
  // Minute 45 lies past the closing minute 30, so comparing hour, minute and second one by one
  // would wrongly say closed.
  EXPECT_TRUE(openOnMonday(windows, 10, 45, 0));
  EXPECT_TRUE(openOnMonday(windows, 12, 30, 59));
  EXPECT_FALSE(openOnMonday(windows, 12, 31, 0));
  EXPECT_FALSE(openOnMonday(windows, 9, 59, 59));
  // A bare 0 sets no limit, while a window without its end keeps the doors closed.
  EXPECT_TRUE(openOnMonday("0", 3, 0, 0));
  EXPECT_FALSE(openOnMonday("1,10:00", 10, 0, 0));
}

}  // namespace
}  // namespace gw
