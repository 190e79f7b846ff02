/*
 * Loads the tables folder into a ConfigManager and checks that its rows refer to rows that exist
 * and can be used by the code that reads them. SetUp fills db afresh for each test; the tests then
 * walk the tables through Each, follow ids with Refer or At, and run hero sheets built by NewHero
 * or HeroFor through StatFormulas. A broken link surfaces as an exception, which Each turns into a
 * reported failure before going on, so one bad row does not hide the next. Some getters are called
 * just to show that they do not throw, and their results are dropped.
 */
#include <gmock/gmock.h>

#include "config/Award.h"
#include "config/ConfigManager.h"
#include "config/OpeningHours.h"
#include "config/SplitUtil.h"
#include "config/StatFormulas.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/io/Content.h"

namespace gw {
namespace {

constexpr int kTopStar = 6;
constexpr int kTopStage = 6;

// The numbers in field `field` of each entry of a list; none for "" and "0".
std::vector<int> Ids(const std::string& cell, char separator = '|', int field = 0, char fieldSeparator = ':') {
  // Ids("40+2|41+1", '|', 0, '+') gives {40, 41}. An entry with too few fields throws from at(),
  // and one that is not a number throws from ParseInt, so a malformed cell fails its row.
  std::vector<int> ids;
  if (SplitUtil::IsNone(cell)) return ids;
  for (const std::string& entry : Split(cell, separator))
    ids.push_back(ParseInt(Split(entry, fieldSeparator).at(field)));
  return ids;
}

// Throwing, where a gtest macro would carry on, ends the check of the whole row from any depth of
// helper. The text may view a temporary from fmt::format, because it is copied into the exception
// before the caller's statement ends.
void Require(bool holds, std::string_view what) {
  if (!holds) throw std::runtime_error(fmt::format("expected: {}", what));
}

// Every check throws when it fails, and Each says at which row.
class SampleTables : public testing::Test {
 protected:
  // Any message logged during the load counts as a failure, whatever its type. A load that throws
  // is fatal, so the test body does not run on half-filled tables.
  void SetUp() override {
    const Log::Subscription log([](LogType, std::string_view message, std::string_view) { ADD_FAILURE() << message; });
    ASSERT_NO_THROW(db.LoadFolder(Content::DefaultFolder() / "tables"));
  }

  // type_identity_t keeps Record from being deduced from the check. It comes from the table alone,
  // which lets callers pass a plain or a generic lambda that then converts to std::function.
  template <class Record>
  static void Each(const Table<Record>& table, const std::type_identity_t<std::function<void(const Record&)>>& check) {
    // Without this an empty table would pass, since the loop would have nothing to check.
    EXPECT_FALSE(table.empty()) << testing::internal::GetTypeName<Record>();
    for (const Record& row : table) {
      try {
        check(row);
      } catch (const std::exception& error) {
        // The row number is the position in the table counted from 1, not the row's id: the third
        // row is reported as 3.
        ADD_FAILURE() << testing::internal::GetTypeName<Record>() << ", row " << &row - table.begin() + 1 << ": "
                      << error.what();
      }
    }
  }

  // 0 refers to nothing.
  template <class Record>
  static void Refer(const Table<Record>& table, const std::vector<int>& ids) {
    for (const int id : ids) {
      if (id != 0) table.At(id);
    }
  }
  // Takes career ids, which GetCareer looks up, not the row ids of CareerDict. Unlike in Refer, 0
  // is not skipped here.
  void ReferToCareers(const std::vector<int>& ids) const {
    for (const int id : ids) Require(bool(db.GetCareer(id)), fmt::format("career {}", id));
  }
  // Calls At directly, so an item id of 0 in a cost gets no exemption as it would in Refer.
  void CheckCost(const std::string& cell) const {
    for (const SplitItem& cost : SplitUtil::Get(cell)) db.ItemDict.At(cost.id);
  }
  void CheckAwards(const std::vector<std::string>& cells) const {
    for (const std::string& cell : cells) {
      for (const Award& award : ParseAwards(cell)) CheckAward(award);
    }
  }
  // Items and named items share one table, and so do heroes and troops. With no default label a
  // compiler can warn when AwardType gains a value; until a case is added, such an award reaches
  // the Require at the end and fails.
  void CheckAward(const Award& award) const {
    switch (award.type) {
      case AwardType::Item:
      case AwardType::NamedItem: return Refer(db.ItemDict, {award.id});
      case AwardType::Hero:
      case AwardType::Troop: return Refer(db.allBaseCreatureDataDict, {award.id});
      case AwardType::Skill: return Refer(db.SkillDict, {award.id});
      case AwardType::Box: return Refer(db.BoxDict, {award.id});
    }
    Require(false, "a known award type");
  }
  // Only the id before the plus sign is checked, not the level after it.
  void CheckSkillsWithLevels(const std::string& cell) const { Refer(db.SkillDict, Ids(cell, '|', 0, '+')); }

  // Builds the barest valid sheet: level 1, star 0, stage 0, the starting career at rank 1 as both
  // current and only job, and no equipment. The soldier is the first of the career's InitTroop, so
  // a career without one throws from at(0).
  HeroSheet NewHero(const cfg::Creature& hero) const {
    const HeroSheet::Job job{ParseInt(hero.InitCareer), 1};
    const Row<cfg::Career> career = db.GetCareer(job.jobId);
    return {hero.ID, 1, 0, 0, Ids(career->InitTroop).at(0), job, {job}, {}, Ids(career->InitSkill)};
  }
  // Returns the first hero whose starting career has the wanted Type. Throwing when there is none
  // makes equipment that no hero can wear a failure of its own row.
  HeroSheet HeroFor(int equipmentClass) const {
    for (const Row<cfg::Creature> hero : db.GetHeroDataList()) {
      if (db.GetCareer(ParseInt(hero->InitCareer))->Type == equipmentClass) return NewHero(*hero);
    }
    throw std::runtime_error("no hero can wear it");
  }
  // HeroStats answers with zeros, not an exception, when the row for a star and stage is missing.
  // The test for Hp above 0 is what catches such a gap.
  void CheckStats(const HeroSheet& hero) const {
    Require(formulas.HeroStats(hero)[PropType::Hp] > 0,
            fmt::format("stats at star {} stage {}", hero.star, hero.starStage));
    Require(formulas.Power(hero, {}) > 0, "power");
    Refer(db.SkillDict, formulas.EquipmentSkills(hero));
  }

  // Must stay above formulas, whose initialiser takes it: members are built in the order of their
  // declaration. The tables are loaded later, into this same object.
  ConfigManager db;
  StatFormulas formulas{db};
};

TEST_F(SampleTables, EveryHeroHasStatsAtEveryStarAndRank) {
  Each(db.allBaseCreatureDataDict, [&](const cfg::Creature& row) {
    CheckSkillsWithLevels(row.Skill);
    Refer(db.SkillDict, Ids(row.Talent));
    Refer(db.allBaseCreatureDataDict, Ids(row.SoldierShow, ':'));
    // Creatures outside the hero list stop here, as the rest needs a starting career to build a
    // sheet from.
    if (std::ranges::count(db.GetHeroDataList(), Row(row)) == 0) return;
    CheckCost(row.Synthesis);
    db.ItemDict.At(row.Show);
    HeroSheet hero = NewHero(row);
    // The sheet's own fields are the loop counters and both ends are included, so stars 0 to 6 and
    // stages 0 to 6 make 49 sheets for each hero.
    for (hero.star = 0; hero.star <= kTopStar; ++hero.star) {
      for (hero.starStage = 0; hero.starStage <= kTopStage; ++hero.starStage) CheckStats(hero);
    }
  });
  Each(db.CareerDict, [&](const cfg::Career& row) {
    ReferToCareers(Ids(row.UpGrade));
    db.IsExistPreJob({}, row.CareerId);
    Refer(db.allBaseCreatureDataDict, Ids(row.InitTroop));
    Refer(db.SkillDict, Ids(row.InitSkill));
    Refer(db.SkillDict, Ids(row.Skills));
    Refer(db.SkillDict, db.GetFightDungeonJobSkills(row.TypeHero));
    HeroSheet hero = NewHero(*db.GetCreature(row.HeroId));
    // The highest rank is read from the career's rank 1 row. Current job and job list are set
    // together, since the formulas draw on both and the sheet should not contradict itself.
    for (int rank = 1; rank <= db.GetCareerLv(row.CareerId, 1)->max; ++rank) {
      hero.currentJob = hero.jobs[0] = {row.CareerId, rank};
      CheckStats(hero);
    }
  });
  Each(db.CareerLvDict, [&](const cfg::CareerLv& row) {
    ReferToCareers({row.CareerId});
    CheckCost(row.CostProp);
    Refer(db.SkillDict, {row.UnlockSkill});
    Refer(db.allBaseCreatureDataDict, {row.UnlockTroop});
  });
  Each(db.HeroStarDict, [&](const cfg::HeroStar& row) {
    CheckCost(row.Cost);
    Refer(db.SkillDict, {row.SkillUp});
  });
  Each(db.PlayerEXPDict, [&](const cfg::PlayerEXP& row) {
    // Position and level must agree, so the third row has to be level 3.
    Require(&row - db.PlayerEXPDict.begin() + 1 == row.Level, "levels in order, without gaps");
    Require(db.GetExpLv(row.Level)->Exp > 0 && db.GetMaxEnergy(row.Level) > 0, "a hero level and an energy cap");
  });
}

TEST_F(SampleTables, EveryPieceOfEquipmentWorksAtEveryLevelAndInEverySet) {
  // The item loop leaves its last piece here, at that piece's highest level, and the enchantment
  // loop below wears it. The item loop therefore has to run first.
  HeroSheet::Equipment anyPiece;
  Each(db.ItemDict, [&](const cfg::Item& row) {
    if (row.Type != kEquipmentItem) return;
    Refer(db.EquipRandDict, Ids(row.PowerLimit));
    HeroSheet hero = HeroFor(row.Type3);
    for (int level = 1; level <= db.GetEquipLv(1, row.Quality)->LvMax; ++level) {
      hero.equipment = {anyPiece = {row.ID, level, ""}};
      CheckStats(hero);
    }
  });
  // Only the part of StarCast before the first semicolon is read as a cost.
  Each(db.EquipLvDict, [&](const cfg::EquipLv& row) { CheckCost(Split(row.StarCast, ';')[0]); });
  Each(db.EquipEnchantDict, [&](const cfg::EquipEnchant& row) {
    CheckCost(row.Consume);
    CheckCost(row.Econsume);
    for (const int kind : Ids(row.Attnum)) db.GetAttributeStr(kind);
    HeroSheet hero = HeroFor(db.GetItemDataByID(anyPiece.itemId)->Type3);
    anyPiece.encInfo = fmt::format("{}:1:1:1", row.id);
    // Wears as many copies as Condition2 asks for, each with one line of this enchantment. That
    // completes the set, so CheckStats also follows the skills that the full set grants.
    hero.equipment.assign(row.Condition2, anyPiece);
    CheckStats(hero);
  });
}

TEST_F(SampleTables, SkillsComeInLevelOrderAndEveryDrawHasCandidates) {
  Each(db.SkillDict, [&](const cfg::Skills& row) {
    Require(row.ID != 0 && (row.Level != 1 || row.ID == row.skillid), "level 1 has the group's id");
    Require(db.GetSkillsLvid(row.ID, row.Level) == Row(row), "levels in order, without gaps");
    Refer(db.FightBuffDict, Ids(row.Buffandid));
    // A PoolKind of 0 means that the skill is in no pool. For the others, the pool needs a level 1
    // card of each of the three qualities, or a draw of that quality would have nothing to pick
    // from.
    if (row.PoolKind == 0) return;
    for (const int quality : {2, 3, 4}) {
      const auto cards = db.SkillDict.Where(
          [&](const auto& s) { return s.PoolKind == row.PoolKind && s.Level == 1 && s.Quality == quality; });
      Require(!cards.empty(), fmt::format("a card of quality {} in the pool", quality));
    }
  });
  for (const auto& [group, members] : db.GetSkillGroupDictList()) Refer(db.SkillDict, members);
  Each(db.SkillGroupDict, [&](const cfg::SkillGroup& row) { Refer(db.SkillDict, {row.DoSkill}); });
  Each(db.EntourageDict, [&](const cfg::Entourage& row) { db.SkillDict.At(row.BuffByLevel); });
  for (const int type : {1, 2, 3}) {
    for (const int tier : {2, 4}) EXPECT_NO_THROW(db.GetBuduiDataByQuality(1, type, tier)) << type << ", tier " << tier;
  }
  for (const Row<cfg::Creature> troop : db.GetTroopsDataList(0)) {
    for (const int level : {4, 7})
      EXPECT_TRUE(db.GetCreature(db.GetTrueTroopidByBaseID(troop->ID, level))) << troop->ID;
  }
}

// What a boost shared with the squad does to the soldiers reads as one phrase, not as "士兵的受到的伤害".
TEST_F(SampleTables, SquadBoostsReadWithoutAStrayParticle) {
  Each(db.SkillDict, [&](const cfg::Skills& row) {
    for (const std::string_view stray : {"的的", "的受到"})
      Require(row.Detail.find(stray) == std::string::npos, fmt::format("no \"{}\" in {}", stray, row.Detail));
  });
  const struct {
    const char* name;
    const char* detail;
  } shields[] = {{"同袍之盾", "自身与麾下士兵受到的伤害降低6%。"},
                 {"盾墙", "自身与麾下士兵受到的伤害降低10%。"},
                 {"战吼", "自身与麾下士兵的攻击和法强提高10%。"}};
  for (const auto& [name, detail] : shields) {
    const auto rows = db.SkillDict.Where([&](const cfg::Skills& row) { return row.Name == name && row.Level == 1; });
    // Fatal on purpose: front() below needs a row, and a second row of that name would leave open
    // which text is meant.
    ASSERT_EQ(rows.size(), 1u) << name;
    EXPECT_EQ(rows.front()->Detail, detail);
  }
}

TEST_F(SampleTables, EveryResearchLevelHasItsEffect) {
  Each(db.ScienceDict, [&](const cfg::Science& row) {
    Refer(db.ScienceDict, Ids(row.Unlock, ','));
    // The number of costs sets the number of levels, so "100:200:300" tries levels 1 to 3.
    // ResearchBonuses throws for a level that the effect has no value for.
    for (int level = 1; level <= Count(Ids(row.Lvupconsume, ':')); ++level) {
      formulas.ResearchBonuses(FightType::Dungeons, {{{row.Id, level}}});
    }
  });
  Each(db.SoldierAddDict, [&](const cfg::SoldierAdd& row) {
    if (!row.Cost.empty()) CheckCost(row.Cost);
    db.SoldierBaseDict.At(row.Type1);
    Require(db.GetOneSoldierConfigDataByIDAndLv(row.ID1, 0) && row.Lv <= db.GetMaxLvByID(row.ID1),
            "a first and a last level");
    // A Nextid of 0 ends the chain. Otherwise a row of level 3 must point to one of level 4.
    if (row.Nextid != 0) Require(db.SoldierAddDict.At(row.Nextid)->Lv == row.Lv + 1, "the next level");
    for (const auto& [kind, value] : formulas.SoldierResearchBonuses({{{row.ID1, row.Lv}}})) db.GetAttributeStr(kind);
  });
}

TEST_F(SampleTables, LevelsNameMonstersAndRewardsThatExist) {
  for (int chapter = 1; chapter <= db.GetMigongZhangjieCount(); ++chapter) {
    std::vector<int> ids;
    // Level ids are the chapter times ten plus the place in it, so chapter 3 must hold exactly 31
    // to 38, in that order.
    for (const Row<cfg::Migong> level : db.GetChapter(chapter)) ids.push_back(level->MiGongID - chapter * 10);
    EXPECT_THAT(ids, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8)) << "chapter " << chapter;
  }
  Each(db.MigongDict, [&](const cfg::Migong& row) {
    CheckAwards(Split(row.BossReward, '#'));
    CheckAwards({row.Showitem});
    // Levels of this type are excused from the monster checks, but their rewards have been checked
    // by now.
    if (row.LevelType == static_cast<int>(BattleType::PVP)) return;
    // With TroopLib "5:101,102|6:103" the pools are 5 and 6 and the monsters 101, 102 and 103. A
    // BossMonster entry "1#6" then names pool 6, which must occur exactly once.
    for (const std::string& pool : Split(row.TroopLib, '|'))
      Refer(db.FightMonsterDict, Ids(Split(pool, ':').at(1), ','));
    for (const int pool : Ids(row.BossMonster, '|', 1, '#'))
      Require(std::ranges::count(Ids(row.TroopLib), pool) == 1, "the pool");
    if (SplitUtil::IsNone(row.BOSS)) return;
    for (const std::string& wave : Split(row.BOSS, '|')) Refer(db.FightMonsterDict, Ids(Split(wave, '#').at(1), ','));
  });
  Each(db.FightMonsterDict, [&](const cfg::Monster& row) { CheckSkillsWithLevels(row.skill); });
  Each(db.FightUpDict, [&](const cfg::FightUp& row) {
    db.GetFightUpEffectByFightUpDb(row);
    Refer(db.SkillDict, Ids(row.Skill));
    Refer(db.MigongDict, {ParseInt(row.Unlock)});
    // Looking a row up by its own three keys must lead back to it. Of two rows with equal keys, at
    // least one fails.
    Require(db.GetFightUpDbByBuildIDAndConcernAndLv(row.BuildId, row.Concern, row.Lv) == Row(row), "no twin");
  });
  Each(db.DungeonDict, [&](const cfg::Dungeon& row) {
    Refer(db.MigongDict, {row.Id, row.Unlock});
    CheckAwards({row.Reward1, row.Reward2, row.Reward3, row.Reward4, row.Reward5, row.Reward6, row.Reward7});
    // Noon stands for the whole day, so a dungeon that opens only in the evening would fail here.
    const auto openAtNoon = [&](int weekday) {
      return IsWithinOpeningHours(row.Opentime, {.hour = 12, .weekday = weekday});
    };
    Require(std::ranges::any_of(std::array{0, 1, 2, 3, 4, 5, 6}, openAtNoon), "open on some day");
  });
  Each(db.XbossDict, [&](const cfg::Xboss& row) { db.MigongDict.At(row.Mpaid); });
  Each(db.BoundlessDict, [&](const cfg::Boundless& row) { db.SkillDict.At(ParseInt(row.Att)); });
  Each(db.RobotDict, [&](const cfg::Robot& row) {
    for (const std::string& hero : {row.Hero1, row.Hero2, row.Hero3}) Refer(db.allBaseCreatureDataDict, Ids(hero));
  });
}

TEST_F(SampleTables, OffersAndTasksGiveWhatExists) {
  Each(db.ShopDict, [&](const cfg::Shop& row) {
    db.ItemDict.At(row.Moneytype);
    CheckAwards({row.Give});
  });
  Each(db.PayDict, [&](const cfg::Pay& row) {
    CheckAwards({row.Reward1, row.Reward2, row.Reward3, row.Present});
    db.GetPayDataByType2(row.Type, INT32_MAX, INT32_MAX);
    if (row.Openshow == 1) db.GetPayDataByMonthType(row.Type, ParseInt(row.Association));
  });
  Each(db.ZlpackDict, [&](const cfg::Zlpack& row) {
    CheckAwards({row.Reward});
    Refer(db.PayDict, {row.Payid});
    db.GetZlpacks(row.Id);
  });
  Each(db.MissionDict, [&](const cfg::Mission& row) {
    CheckAwards({row.Reward, row.ChapterReward});
    // Treats Research as the highest kind, so a kind numbered after it needs this bound moved.
    Require(row.SubType >= 1 && row.SubType <= TaskKind::Research, "a kind that missions count");
    Require(row.Level >= 1 && row.Level <= Count(db.MissionTypeDict(row.Type)), "groups numbered from 1");
  });
  Each(db.MissionLeaderDict, [&](const cfg::MissionLeader& row) {
    CheckAwards({row.Reward});
    Refer(db.MissionDict, {row.Mission});
  });
  Each(db.SummonDict, [&](const cfg::Summon& row) {
    Refer(db.ItemDict, Ids(row.Consume, ':'));
    for (const std::string& pool : {row.Ptpool, row.Xbdpool}) Refer(db.allBaseCreatureDataDict, Ids(pool));
  });
  Each(db.JijinDict, [&](const auto& row) { CheckAwards({row.Mfreward, row.Zxreward, row.Zzreward}); });
  Each(db.RmbAwardDict, [&](const auto& row) { CheckAwards({row.Give, row.Troop}); });
  Each(db.ZhanlinDict, [&](const auto& row) { CheckAwards({row.Ptreward, row.Gjreward}); });
  Each(db.LoginAwardDict, [&](const auto& row) { CheckAwards({row.Give}); });
  // One generic lambda serves these tables of different record types, as all it needs is a Reward
  // column.
  const auto checkReward = [&](const auto& row) { CheckAwards({row.Reward}); };
  Each(db.ZhanlintaskDict, checkReward);
  Each(db.QipackDict, checkReward);
  Each(db.QitaskDict, checkReward);
  Each(db.BoundlesspackDict, checkReward);
  Each(db.XbossrewardDict, checkReward);
  Each(db.RankrewardDict, checkReward);
  Each(db.ExchangecodeDict, checkReward);
}

TEST_F(SampleTables, HoldTheRowsThatTheCodeNames) {
  for (const int id :
       {1003, 1004, 1005, 1006, 1008, 1010, 1012, 1013, 1014, 1104, 1105, 1106, 1107, 1109, 1110, 1111, 1112, 1113,
        1115, 1116, 1117, 1118, 1119, 1121, 1122, 1123, 1124, 1126, 1127, 1128, 1129, 1133, 1135, 1136, 1139}) {
    EXPECT_TRUE(db.GetConfiguration(id)) << id;
  }
  for (const int id : {1002, 1003, 1006, 1007, 1008, 1012}) EXPECT_TRUE(db.globalSetDict.contains(id)) << id;
  for (const int type : {kMainLineTasks, kAchievementTasks, kDailyTasks})
    EXPECT_TRUE(db.FindLevelFirstTaskData(type, 1));
  for (const CallType type : {CallType::Normal, CallType::Senior, CallType::Limit})
    EXPECT_NO_THROW(db.GetCurCallTypeConfig(type));
  for (const char* key : {"NetworkError", "Energy_Error"}) EXPECT_NE(db.GetLanguageByKey(key), "");
  EXPECT_TRUE(db.IsPingbizi(db.GetRandomName()));
}

// Every name the die can roll passes the name screen's checks, so a rolled name is always accepted.
TEST_F(SampleTables, EveryRollableNameIsAValidName) {
  // Lists come in pairs of first and second parts: 0 goes with 1, and 2 with 3. Their number has
  // to be even, because list + 1 is read too.
  for (size_t list = 0; list < db.randomNameDict.size(); list += 2) {
    for (const std::string& first : db.randomNameDict[list]) {
      for (const std::string& second : db.randomNameDict[list + 1]) {
        const std::string name = first + second;
        // Length counts UTF-16 units, so a character outside the basic plane takes two of the six.
        EXPECT_TRUE(!name.empty() && Utf16Length(name) <= 6 && db.IsPingbizi(name) && IsVisibleWord(name)) << name;
      }
    }
  }
}

}  // namespace
}  // namespace gw
