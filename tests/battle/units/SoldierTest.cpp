/*
 * Checks how a soldier's stats are put together, how it keeps to its hero, and who is told of its
 * death. The fixture provides the hero; soldiers come either through AddSoldier, as part of the
 * squad, or through Summon, as units called by a skill. The two kinds differ in where their stats
 * come from and where their deaths are counted, and several tests rest on that difference.
 */
#include "config/ConfigManager.h"
#include "engine/core/Numbers.h"
#include "player/NetworkPlayerManager.h"
#include "proto/Research.pb.h"
#include "tests/battle/BattleTest.h"

namespace gw {
namespace {

class Soldier : public BattleTest {
 protected:
  // The hero is a member, so it is made before this body runs; the edits reach the soldiers that a
  // test adds later.
  Soldier() {
    cfg::Creature& footman = Edit(Config().GetCreature(kFootman));
    footman.HP = 200, footman.Atk = 20, footman.Def = 0, footman.Mdef = 10;
  }

  Ref<SoldierUnitC> Summon(float share) {
    return Await(level->SkillCallUnit(kFootman, kSwordsman, {}, 9, share, BattleTeam::BlueTeam));
  }

  Ref<HeroUnitC> hero = AddHero(kSwordsman);
};

TEST_F(Soldier, TasksAndCampsRaiseItsBaseStats) {
  const Ref<SoldierUnitC> soldier = AddSoldier(hero);
  const BaseHData& total = soldier->statusC->totalHData;
  EXPECT_EQ(std::tuple(total.Hp, total.Atk, total.Def, total.AtkRange), std::tuple(200, 20, 1, 0));
  soldier->AddSoldierTaskProp({.Attup = 10});
  soldier->AddSoldierTaskProp({.Attup = 10});
  soldier->UpdateAtkAndHp(60, 6, 2);
  // The two tasks add up to 20%, and the camp's amounts go on top unscaled: 200 * 1.2 + 60 = 300,
  // 20 * 1.2 + 6 = 30, 10 * 1.2 + 2 = 14. Compounded tasks would give 302 hp.
  EXPECT_EQ(std::tuple(total.Hp, total.Atk, total.Def, total.ApDef), std::tuple(300, 30, 3, 14));
  EXPECT_EQ(soldier->statusC->curHp(), 300);
}

TEST_F(Soldier, ResearchOfItsCareerOfItsOwnAndOfAllAddsUp) {
  // A battle reads its research once, so this one starts afresh.
  Restart();
  cfg::Creature& footman = Edit(Config().GetCreature(kFootman));
  footman.HP = 200, footman.Atk = 20, footman.Career = CareerKind::Mage;
  ConfigManager& tables = ConfigManager::Instance();
  tables.LoadTable("SoldierAdd", R"([{"ID": 11, "ID1": 1, "Lv": 1, "Effcet": "141:999|151:7|156:100|10001:500"}])");
  tables.LoadTable("Attdesc", R"([{"Attributeid": 10001, "SoldierId": 211, "type": 2, "type1": 5}])");
  tables.LoadTable("Science",
                   R"([{"Id": 1, "Effecttype": 116, "Value": "3"}, {"Id": 2, "Effecttype": 117, "Value": "4"}])");
  Mirror().UpdateOneSoldierTech({.techId = 1, .techLv = 1});
  for (const int id : {1, 2}) Mirror().UpdateAllPlayerTechData(id, 1);

  const Ref<StatusC> status = AddSoldier(AddHero(kSwordsman))->statusC;
  EXPECT_EQ(status->totalHData.Hp, 200 + 27 + 100 + 3);
  EXPECT_EQ(status->totalHData.Atk, 30);
  status->SetCurHp(100);
  StepSeconds(2.5f);
  // Two whole seconds fit into 2.5, and 4 hp for each, the Value of the second Science row, makes
  // 108.
  EXPECT_EQ(status->curHp(), 108);
}

TEST_F(Soldier, ASummonsShareLastsUntilTheNextRebuild) {
  hero->statusC->totalHData.Atk = 200;
  const Ref<StatusC> status = Summon(0.5f)->statusC;
  // Its own 20 and half of the hero's 200. The share is held in the total alone, so
  // CalculateStatus drops it.
  EXPECT_EQ(status->totalHData.Atk, 120);
  EXPECT_EQ(status->curHp(), 200);
  status->CalculateStatus(false, true);
  EXPECT_EQ(status->totalHData.Atk, 20);
}

TEST_F(Soldier, ItLeavesAFightToFollowItsHeroToItsPlace) {
  std::vector<Ref<SoldierUnitC>> squad;
  for (int i = 0; i < Count(hero->soldierFollowPoints); ++i) squad.push_back(AddSoldier(hero));
  // A full squad has no place left for the next one; it keeps close to the hero instead.
  const Ref<SoldierUnitC> extra = Await(level->SpawnSquadSoldier({}, kFootman, hero->UnitId, -1, hero->Team()));
  ASSERT_TRUE(extra);
  // With a million hp the dummy outlasts the test, so the squad has to break off a fight that is
  // not yet won.
  AddDummy({-4, 0, 0}, 1'000'000);
  ASSERT_TRUE(StepUntil([&] { return squad[0]->unitState() == UnitState::NormalAttack; }));

  hero->isDragPro = true;
  hero->EndAnimLock();
  hero->MoveToPosition({25, 0, 0}, hero->MoveSpeed);
  StepSeconds(14);
  ASSERT_EQ(squad.size(), 20u);
  for (const Ref<SoldierUnitC>& soldier : squad) {
    // A soldier's place is the follow point at its callIndex, whatever its position in squad.
    EXPECT_LE(GroundDistance(soldier->Position(), hero->soldierFollowPoints[soldier->callIndex]->Position()), 0.12f);
    EXPECT_EQ(soldier->AnimName, "idle");
  }
  EXPECT_LE(GroundDistance(extra->Position(), hero->Position()), 2.5f);
}

TEST_F(Soldier, OnlyTheSquadsLossesReachTheHeroBar) {
  const TestSlot& slot = level->slots[kSwordsman];
  auto& summons = hero->statusC->baseSkillAttr.callUnitsDict;
  summons["9|101|211"] = 1;
  Kill(*Summon(0));
  Kill(*Summon(0));
  // Two deaths against a count of 1 leave 0, so the count stops there, and at() shows that the key
  // remains.
  EXPECT_EQ(summons.at("9|101|211"), 0);
  EXPECT_EQ(slot.soldierDeaths, 0);
  Kill(*AddSoldier(hero));
  EXPECT_EQ(slot.soldierDeaths, 1);
  EXPECT_TRUE(hero->GetOwnedSoldierList().empty());

  const Ref<SoldierUnitC> orphan = Summon(0);
  hero->GetNode().DestroyNow();
  Kill(*orphan);
  StepSeconds(2);
  // Four rolls match the four deaths, including the orphan's, whose hero was already gone.
  EXPECT_EQ(slot.skillRolls, 4);
}

}  // namespace
}  // namespace gw
