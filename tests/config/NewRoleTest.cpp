/*
 * Builds the starting records of a new player from a few configuration tables and checks their
 * values and their order. AddInitBaseData supplies the base record and RegisterNeedOneEventList
 * the list of event records, both reading the fixture's store, so tables have to be loaded before
 * either is called. The length of some event texts depends on the tables, and the test works out
 * the same lengths independently.
 */
#include "config/NewRole.h"

#include <gmock/gmock.h>

#include "config/ConfigManager.h"
#include "engine/core/Singleton.h"
#include "engine/core/Strings.h"

namespace gw {
namespace {

using testing::ElementsAre;

class NewRole : public testing::Test {
 protected:
  ~NewRole() override { EndSingletons(); }
  void Load(std::string_view table, std::string_view json) { ASSERT_TRUE(store.LoadTable(table, json)) << table; }

  // The text of each record, by id, in the order the list gives them.
  std::vector<std::pair<int, std::string>> Records() const {
    std::vector<std::pair<int, std::string>> texts;
    for (const auto& record : RegisterNeedOneEventList(store)) texts.emplace_back(record.oneEventId, record.eventStr);
    return texts;
  }

  ConfigManager store;
};

TEST_F(NewRole, TheBaseRecordTakesItsTunablesTruncated) {
  Load(
      "configuration",
      R"([{"ID":1105,"Ids1":"40"},{"ID":1107,"Ids1":"3|5"},{"ID":1117,"Ids":2.9},{"ID":1118,"Ids":3},{"ID":1119,"Ids":0.5}])");
  const pb::PlayerBaseDataServer base = AddInitBaseData(store, "领主");
  EXPECT_EQ(base.nickName, "领主");
  // Ids1 holds text, and its two numbers fill the first two of six towers. The copy times come
  // from Ids, where 2.9 is cut to 2 and 0.5 to 0.
  EXPECT_EQ(base.playerTech, 40);
  EXPECT_THAT(base.towers, ElementsAre(3, 5, 0, 0, 0, 0));
  EXPECT_THAT(base.copyTimes, ElementsAre(2, 3, 0));
  EXPECT_THAT(base.payFunds1, ElementsAre(1, 0, 0, 0, 0, 0));
  EXPECT_EQ(std::tuple(base.money, base.crystal, base.energy, base.pveMaxLevel, base.wujinPataMaxLevel),
            std::tuple(10000, 200, 60, 11, 201));
}

TEST_F(NewRole, EventRecordsGrowWithTheChaptersAndTheFunds) {
  struct Case {
    const char* levels;
    const char* funds;
    size_t entries;
    const char* fundRecord;
  };
  // Chapter 10 at eight entries each makes 80; chapter 20 has LevelType 2 and does not count.
  // Three funds of type 1 give three zeros. Without levels one entry remains, not an empty text.
  const Case cases[] = {
      {R"([{"MiGongID":11,"ChaptersId":1},{"MiGongID":101,"ChaptersId":10},{"MiGongID":201,"LevelType":2,"ChaptersId":20}])",
       R"([{"Id":1,"Type":1},{"Id":2,"Type":2},{"Id":3,"Type":1},{"Id":4,"Type":1}])", 80, "1&0+0+0"},
      {"[]", "[]", 1, "1"},
  };
  for (const Case& test : cases) {
    Load("Migong", test.levels);
    Load("Fundation", test.funds);
    const auto records = Records();
    ASSERT_EQ(records.size(), 14u);
    std::vector<int> ids;
    for (const auto& [id, text] : records) ids.push_back(id);
    EXPECT_THAT(ids, ElementsAre(1, 3, 27, 28, 4, 14, 2, 5, 6, 16, 12, 17, 18, 9));
    EXPECT_EQ(records[1].second, Join(std::vector<std::string_view>(test.entries, "0"), "|"));
    EXPECT_EQ(records[2].second, Join(std::vector<std::string_view>(test.entries, "0:0:0"), "|"));
    EXPECT_EQ(records[3].second, records[2].second);
    EXPECT_EQ(records[9].second, test.fundRecord);
  }
  // The tables are empty after the last case, so these two values do not depend on the chapters
  // loaded earlier.
  EXPECT_EQ(RegisterNeedOneEventList(store)[4].extend, 12);
  EXPECT_EQ(RegisterNeedOneEventList(store)[12].extend, 10);
}

}  // namespace
}  // namespace gw
