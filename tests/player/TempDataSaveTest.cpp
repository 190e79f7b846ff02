/*
 * Checks what a battle receives from the player's data: the line-up with its skills, soldier
 * counts, experience, prices and the soldier task. The fixture loads small config tables, fills
 * the mirror with items, heroes and a formation, and enters a dungeon last, since that step draws
 * on all of them. The tests then read and change the one shared TempDataSave.
 */
#include "player/TempDataSave.h"

#include "tests/player/MirrorFixture.h"

namespace gw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum BattleTeam;

class BattleHandOff : public MirrorFixture {
 protected:
  BattleHandOff() {
    Load("Fight", R"([{"HeroExp":"10|20","HeroCost":"0|100","SoldierNum1":5,"SoldierNum2":3,"StarNum":2,"Gbjs":70}])");
    Load("Creature", R"([{"ID":1,"Talent":"11|12"},{"ID":2,"Talent":"0"}])");
    Load("Career", R"([{"ID":1,"CareerId":1,"TypeHero":3,"AtkScope":1},{"ID":2,"CareerId":2}])");
    Load("Item", R"([{"ID":5,"EquipSkill":"30"}])");
    Load("EquipLv", R"([{"ID":1}])");
    Load("Skills", R"([{"ID":10,"skillid":10,"Level":1,"Type":3},{"ID":102,"skillid":10,"Level":2,"Type":3},
                       {"ID":20,"skillid":20,"Level":1,"Type":7},{"ID":30,"skillid":30,"Level":1,"Type":6}])");
    mirror.UpdatePlayerAllItemData({{.id = 8, .itemid = 5}});
    mirror.UpdatePlayerAllHeroData({archer, {.heroId = 2, .currentJob = pb::HeroJobInfo{2, 1}}, {.heroId = 3}});
    // Hero 9 is not owned and hero 3 has no job, so heroes 2 and 1 are left, in that order.
    mirror.UpdatePlayerFormationData(FormationType::Pve, {2, 9, 3, 1});
    mirror.EnterDungeonsOfGuide(12);
  }

  // Members are initialised before the constructor's body runs, so the body can use archer
  // although it is declared further down.
  const pb::PlayerHeroData archer{
      .heroId = 1, .equipList = {8}, .skills = {0, 20, 99}, .starLevel = 2, .currentJob = pb::HeroJobInfo{1, 1}};
  TempDataSave& battle = TempDataSave::Instance();
};

TEST_F(BattleHandOff, TheLineUpBringsTheSkillsThatExist) {
  EXPECT_TRUE(battle.migongId == 12 && battle.isFirstPass);
  ASSERT_EQ(battle.tmpFightHeroList.size(), 2u);
  const FightHeroData& hero = *battle.tmpFightHeroList[1];
  EXPECT_EQ(hero.playerHeroData, mirror.GetPlayerHeroDataByID(1));
  // Of the skills 0, 20 and 99 only 20 has a config row. Skill 30 comes from the equipment: item 8
  // is of kind 5, whose EquipSkill is 30.
  EXPECT_THAT(hero.outSideSkills, ElementsAre(20, 30));
  EXPECT_THAT(hero.outSideDungeonSkills, ElementsAre(70));
  // Two stars pick the second entry of "11|12".
  EXPECT_EQ(hero.talentSkillId, 12);
}

TEST_F(BattleHandOff, TheArenaKeepsTheSidesApart) {
  battle.PrepareArenaBattle(301, 99, {archer});
  // Hero 2 brings 3 soldiers and itself. Hero 1 brings 5, two more for each of its two stars, and
  // itself, which makes 14 in all.
  EXPECT_EQ(battle.blueFightHeroAndSoldierNum, (3 + 1) + (5 + 2 * 2 + 1));
  EXPECT_EQ(battle.redFightHeroAndSoldierNum, 10);
  // The opponent's item 8 adds no skill, although the player's own bag holds an item with that id.
  EXPECT_THAT(battle.GetHeroData(1, RedTeam)->outSideSkills, ElementsAre(20));
  EXPECT_FALSE(battle.GetHeroData(2, RedTeam));
  battle.PrepareBattle(11, 0);
  // After an ordinary battle is prepared, a lookup for the red side finds the player's own
  // line-up.
  EXPECT_TRUE(battle.GetHeroData(2, RedTeam));
}

TEST_F(BattleHandOff, ExperienceAndPricesRunOffTheEndOfTheirLists) {
  const auto hero = battle.GetHeroData(1, BlueTeam);
  // The list is "10|20". Gaining 10 reaches level 2; gaining 25 more spends 20 on level 3 and
  // leaves 5, and with no entry left the need is 0.
  for (const auto [gain, level, need, had] : {std::array{0, 1, 10, 0}, {10, 2, 20, 0}, {25, 3, 0, 5}}) {
    battle.UpdateFightHeroDataByAddExp(1, gain, BlueTeam);
    EXPECT_EQ(std::tie(hero->curHeroLv, hero->curLvNeedExp, hero->curLvHadExp), std::tie(level, need, had));
  }
  for (const int price : {0, 100, 0}) {
    EXPECT_EQ(battle.GetCurActivateHero(), price);
    ++battle.curActivateHeroNum;
  }
}

TEST_F(BattleHandOff, SkillsGrowInPlaceUntilARestartClearsThem) {
  const auto hero = battle.GetHeroData(1, BlueTeam);
  // Skill 102 is level 2 of skill 10, so it takes that skill's place at the front. Learning it
  // twice changes nothing.
  for (const int id : {10, 20, 102, 102}) battle.UpdateHeroFightDataOneSkill(1, *Config().GetSkill(id), BlueTeam);
  EXPECT_THAT(hero->inSideSkills, ElementsAre(102, 20));
  EXPECT_THAT(hero->mySkillDict.at(10), ElementsAre(1, 2));

  // Both lists are built from the same dictionary, which is split by type: 102 goes to the hero
  // and 20 to the soldiers.
  battle.UpdateHeroFightDataSkills(1, hero->mySkillDict, BlueTeam);
  battle.UpdateHeroFightDataSoldierSkills(1, hero->mySkillDict, BlueTeam);
  EXPECT_THAT(hero->inSideSkills, ElementsAre(102));
  EXPECT_THAT(hero->inSideSoldierSkills, ElementsAre(20));

  battle.challengeCallList = {FightChallengeSate::BeKilled};
  battle.ClearFightInData();
  EXPECT_THAT(battle.challengeCallList, IsEmpty());
  EXPECT_TRUE(hero->mySkillDict.empty() && hero->inSideSoldierSkills.empty());
  EXPECT_THAT(hero->outSideSkills, ElementsAre(20, 30));
}

TEST_F(BattleHandOff, TheSoldierTaskIsDoneAtItsTarget) {
  Load("Soldiers", R"([{"Id":1001,"type":1,"Content":"2","Desc":"called {0} of {1}"}])");
  std::vector<bool> checks;
  battle.onSoldierTaskChecked.Add([&](bool done) { checks.push_back(done); });
  // The battle's own counter drives the loop: 1 of 2 reports false, 2 of 2 reports true. In the
  // arena the check reports nothing, so two results remain.
  for (battle.callNormalSoldierNum = 1; battle.callNormalSoldierNum <= 2; ++battle.callNormalSoldierNum)
    battle.CheckCurSoldierTask();
  battle.isInPvp = true;
  battle.CheckCurSoldierTask();
  EXPECT_THAT(checks, ElementsAre(false, true));
  EXPECT_EQ(battle.curSoldierTaskDesc, "called 2 of 2");
}

}  // namespace
}  // namespace gw
