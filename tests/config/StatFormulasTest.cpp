/*
 * Checks StatFormulas against small hand-made tables and sums that can be followed on paper. The
 * constructor fills store with rows that should count and with decoys, often worth 999, that would
 * show up in a total if a wrong row or line were used. The tests share one hero sheet, from which
 * they derive base stats, equipment, power and skills; some load a table again or change a copy of
 * the sheet to reach an edge case. Expected values depend on these rows, so changing a number here
 * moves several results.
 */
#include "config/StatFormulas.h"

#include <gmock/gmock.h>

#include "config/ConfigManager.h"

namespace gw {
namespace {

using enum PropType;
using testing::ElementsAre;
using testing::Pair;

class Formulas : public testing::Test {
 protected:
  Formulas() {
    Load("Creature", R"([
      {"ID":1,"HP":100,"UpHP":10,"Atk":20,"UpAtk":2,"Def":5,"UpDef":0.5,"Ap":8,"UpAp":1,"Mdef":4,"UpMdef":0.25,"Dex":3,"UpDex":1.5},
      {"ID":201,"HP":200,"Atk":30,"Def":10,"Ap":50,"Mdef":20}])");
    Load("Career", R"([{"ID":1,"CareerId":11,"Type":2,"HP":50,"Atk":6,"Def":2,"Ap":1,"Mdef":3,"Dex":4}])");
    // Hp1 comes from the current job's rank, here 30. Hp2 is summed over the ranks reached in all
    // jobs where UnlockProficiency is set: 7 + 13. The first 999 lacks that mark and the second
    // sits at rank 3, which is not reached.
    Load("CareerLv", R"([
      {"ID":1,"CareerId":11,"Type1":1,"Hp2":999},
      {"ID":2,"CareerId":11,"Type1":2,"Hp1":30,"Atk1":4,"Def1":1,"Ap1":2,"Mdef1":5,"Dex1":6,"UnlockProficiency":1,"Hp2":7,"Atk2":1,"Def2":2,"Ap2":3,"Mdef2":4,"Dex2":5},
      {"ID":3,"CareerId":11,"Type1":3,"UnlockProficiency":1,"Hp2":999},
      {"ID":4,"CareerId":12,"Type1":1,"UnlockProficiency":1,"Hp2":13}])");
    // PowerLimit doubles the growth of Hp and halves that of Dex; stats it leaves out keep a
    // factor of 1. In AllUp, 31|250 is a quarter more Hp, 2|10 is 10 Atk, and the bare 0 is
    // skipped.
    Load("HeroStar",
         R"([{"ID":1,"HeroId":1,"Star":2,"Star1":3,"PowerLimit":"1|2#6|0.5","AllUp":"31|250:2|10:0:12|40"}])");
    Load(
        "Item",
        R"([{"ID":7,"Quality":3,"Type2":4,"Fighting":100,"EquipSkill":"531"},{"ID":8,"Quality":3,"Type2":4,"Fighting":11,"EquipSkill":"0"}])");
    Load("EquipLv", R"([{"ID":1,"Lv":2,"Quality":3}])");
    Load("EquipAdd", R"([{"ID":1,"Quality":3,"Type":4,"TypeHero":1,"Hp":999},
                         {"ID":2,"Quality":3,"Type":4,"TypeHero":2,"Hp":10,"Atk":1,"Pdef":2,"Apk":3,"Mdef":4,"Tec":0.5}])");
    Load("EquipEnchant", R"([{"id":5,"Condition1":2,"Setattribute1":"32:500","Condition2":3,"Setattribute2":"541"},
                             {"id":6,"Condition1":1,"Setattribute1":"1:999","Condition2":2,"Setattribute2":"542"}])");
    Load("Skills", R"([{"ID":40,"Fighting":25}])");
  }
  void Load(std::string_view table, std::string_view json) { ASSERT_TRUE(store.LoadTable(table, json)) << table; }
  static std::vector<float> Six(const PropDic& stats) {
    return {stats[Hp], stats[Atk], stats[Def], stats[Ap], stats[MDef], stats[Dex]};
  }

  ConfigManager store;
  StatFormulas formulas{store};
  // Piece 999 and skill 41 have no rows, and "5:1:999" lacks a fourth field, so none of them may
  // add to stats or power.
  HeroSheet hero{.heroId = 1,
                 .level = 10,
                 .star = 2,
                 .starStage = 3,
                 .soldierId = 201,
                 .currentJob = HeroSheet::Job{11, 2},
                 .jobs = {{11, 2}, {12, 1}},
                 .equipment = {{7, 2, "5:31:250:1;5:2:4:1;6:13:9:1;5:1:999"}, {8, 1, "5:3:1:2"}, {999, 1, "6:1:999:1"}},
                 .skills = {0, 40, 41}};
};

TEST_F(Formulas, HeroStatsMatchTheSumsByHand) {
  // Hp: 10 x 2 x 10 + 100 + 50 + 30 + (7 + 13). Dex: 1.5 x 0.5 x 10 + 3 + 4 + 6 + 5.
  EXPECT_THAT(Six(formulas.HeroBaseStats(hero)), ElementsAre(400, 51, 15, 24, 18.5f, 25.5f));
  // Three levels of equipment in all, with 4 Atk and 1 Def from enchantments.
  EXPECT_THAT(Six(formulas.EquipmentStats(hero)), ElementsAre(30, 7, 7, 9, 12, 1.5f));
  // Hp: 400 x (1 + 0.25 star + 0.25 enchantment) + 30. Atk: (51 + 10 star) x (1 + 0.5 set) + 7.
  const PropDic stats = formulas.HeroStats(hero);
  EXPECT_THAT(Six(stats), ElementsAre(630, 98.5f, 22, 33, 30.5f, 27));
  EXPECT_EQ(stats[CritAtkP], 40);
  EXPECT_EQ(stats[CirtHurt], 0);
}

TEST_F(Formulas, PowerLeavesOutMagicDefenceAndTheSoldiersSpellPower) {
  // TroopsHp is added as it is, 200 + 40, while the two Per kinds count in thousandths: 20 x 1.5
  // is 30 and 50 x 2 is 100. In the sum below, 54 is twice the hero's 27 Dex.
  const StatBonuses research = {{TroopsHp, 40}, {TroopsMDefPer, 500}, {TroopsApPer, 1000}, {PropType{777}, 1}};
  const PropDic soldier = formulas.SoldierStats(201, research);
  EXPECT_EQ(soldier[TroopsMDef], 30);
  EXPECT_EQ(soldier[TroopsAp], 100);
  EXPECT_EQ(soldier[PropType{777}], 1);
  // 630 x 5 + 98.5 + 22 + 33 + 54, then 111 equipment, 25 skill and (240 + 30 + 10 + 30) x 1.1.
  EXPECT_EQ(formulas.Power(hero, research), 3834.5f);
}

TEST_F(Formulas, RoundLikeThirtyTwoBitFloatsInTheFixedOrder) {
  // The growth of 0.05 x 2 x 10 is one of the four 1s, and the other rows bring the rest. Loading
  // replaces the old rows, or the 13 of career 12 would still count.
  Load("Creature", R"([{"ID":1,"HP":16777216,"UpHP":0.05}])");
  Load("Career", R"([{"ID":1,"CareerId":11,"HP":1}])");
  Load("CareerLv", R"([{"ID":1,"CareerId":11,"Type1":2,"Hp1":1,"UnlockProficiency":1,"Hp2":1}])");
  // Each 1 is lost against 2^24; doubles, or adding the integers first, would give 16777220.
  EXPECT_EQ(formulas.HeroBaseStats(hero)[Hp], 16777216.f);
}

TEST_F(Formulas, EveryEnchantLineCountsForSetSkills) {
  // Skill 541 needs three lines of enchantment 5, and only two known pieces are worn, so lines are
  // counted, not pieces. Skill 542 stays out because the second line of enchantment 6 is on the
  // unknown piece.
  EXPECT_THAT(formulas.EquipmentSkills(hero), ElementsAre(531, 541));
}

TEST_F(Formulas, MissingRowsGiveZerosAndBadCellsThrow) {
  HeroSheet unknownStage = hero;
  unknownStage.starStage = 4;
  EXPECT_EQ(formulas.HeroStats(unknownStage), PropDic());
  EXPECT_THROW(formulas.HeroBaseStats(unknownStage), std::out_of_range);
  EXPECT_THROW(formulas.HeroStats({.heroId = 1}), std::invalid_argument);
  EXPECT_THROW(formulas.SoldierStats(202, {}), std::out_of_range);
  for (const char* bad : {"0", "7|1", "1|x"}) EXPECT_THROW(formulas.GrowthFactors(bad), std::invalid_argument) << bad;
  HeroSheet badGrade = hero;
  badGrade.equipment = {{7, 2, "5:31:250:x"}};
  EXPECT_THROW(formulas.EquipmentStats(badGrade), std::invalid_argument);

  PropDic stats;
  EXPECT_EQ(stats.Kinds().size(), 217u);
  // Accepts 180, 1001 and 10072 but refuses 41 below, so the valid kinds have gaps and are no
  // simple range.
  formulas.AddStarBonuses("180|1:1001|2:10072|3", stats);
  EXPECT_EQ(stats[PropType{1001}], 2);
  EXPECT_THROW(formulas.AddStarBonuses("41|1", stats), std::out_of_range);
}

TEST_F(Formulas, ResearchAddsUpByKind) {
  Load(
      "Science",
      R"([{"Id":1,"Effecttype":101,"Value":"10:25"},{"Id":2,"Effecttype":101,"Value":"50"},{"Id":3,"Effecttype":135,"Value":"7"}])");
  Load("Scienceatt", R"([{"Attributeid":101,"type":2},{"Attributeid":135,"type":1}])");
  // Level 2 picks 25 from "10:25", and 25 + 50 gives 75 percent, or 0.75; the effect of type 1
  // stays a plain 7. Levels start at 1, so level 0 throws.
  const std::vector<ResearchLevel> learned = {{1, 2}, {2, 1}, {3, 1}};
  const TechPropDic bonuses = formulas.ResearchBonuses(FightType::Dungeons, learned);
  EXPECT_EQ(bonuses[SciAttType::SciAttType_101], 0.75f);
  EXPECT_EQ(bonuses[SciAttType::SciAttType_135], 7);
  EXPECT_EQ(formulas.ResearchBonuses(FightType::Gold, learned), TechPropDic());
  EXPECT_THROW(formulas.ResearchBonuses(FightType::Dungeons, {{{1, 0}}}), std::out_of_range);

  Load(
      "SoldierAdd",
      R"([{"ID":1,"ID1":1,"Lv":2,"Effcet":"1:5|2:-2"},{"ID":2,"ID1":2,"Lv":1,"Effcet":"2:3|1:-1"},{"ID":3,"ID1":3,"Lv":1,"Effcet":"0"}])");
  // Hp is 5 - 1. Atk is 3 and not 1, because the -2 comes before there is any Atk to lower.
  EXPECT_THAT(formulas.SoldierResearchBonuses(learned), ElementsAre(Pair(Hp, 4), Pair(Atk, 3)));
}

}  // namespace
}  // namespace gw
