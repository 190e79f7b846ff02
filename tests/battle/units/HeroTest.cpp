/*
 * Covers what is particular to heroes: being dragged by pointer, answering by voice, casting,
 * levelling, copies, squads and equipment. Pointer tests send screen events through the render
 * system, so they pass through the camera as a player's touch would. The fixture spawns one
 * swordsman and holds its slot, where picks, shown hp, deaths and rolls are recorded. Those
 * records are read after the hero has died, so they must not depend on the unit.
 */
#include <gmock/gmock.h>

#include "battle/effects/SkillWindowC.h"
#include "battle/units/HealthBar.h"
#include "battle/units/HeroDragC.h"
#include "config/ConfigManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Numbers.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TouchCamera.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/TempDataSave.h"
#include "tests/battle/BattleTest.h"

namespace gw {
namespace {

using Pointer = DisplayEvent::Kind;

class Hero : public BattleTest {
 protected:
  void Point(Pointer kind, Vec3 at) {
    RenderSystem::Instance().Post({kind, Camera::Main()->WorldToScreen(at)});
    // Posted events are only queued; stepping lets them be handled before the caller checks
    // anything.
    Step(2);
  }
  void DragTo(Vec3 goal) {
    // Aims one unit above the ground, at the body instead of the feet.
    Point(Pointer::PointerDown, hero->Position() + Vec3(0, 1, 0));
    Point(Pointer::PointerMove, goal);
    Point(Pointer::PointerUp, goal);
  }
  static bool CanPan() { return Camera::Main()->GetComponent<TouchCamera>()->IsEnabled(); }
  Ref<HeroUnitC> AddCopy(int index) { return Await(level->SpawnCopyHero(hero, copyBuff, hero->Position(), index)); }

  // Modulus2 is the copy's share in percent, so 50 gives half the hero's hp. The ID keys the copy
  // counts in FightHeroData.
  const cfg::Buff copyBuff{.ID = 9, .Modulus2 = 50};
  Ref<HeroUnitC> hero = AddHero(kSwordsman);
  TestSlot& slot = level->slots[kSwordsman];
};

TEST_F(Hero, ADraggedHeroWalksPastEnemiesToItsFlag) {
  // Stands close to the path; its untouched hp at the end shows that the hero did not stop to
  // fight.
  const Ref<MonsterUnitC> bystander = AddDummy({9, 0, 3});
  const Vec3 goal{20, 0, 2};
  Point(Pointer::PointerDown, {0, 1, 0});
  Point(Pointer::PointerMove, goal);
  const Ref<Node> flag = spawner->GetNode().Find("HeroFlag_101");
  EXPECT_FALSE(CanPan());
  EXPECT_TRUE(hero->heroDragC->AttackRangeObj->ActiveSelf());
  EXPECT_LT(GroundDistance(flag->Position(), goal), 0.05f);

  Point(Pointer::PointerUp, goal);
  EXPECT_TRUE(CanPan());
  StepSeconds(1);
  // A stun in the middle of the walk pauses the order but must not cancel it, so the flag stays
  // until the hero arrives.
  hero->statusC->stun = true;
  StepSeconds(0.5f);
  hero->statusC->stun = false;
  EXPECT_TRUE(flag->ActiveSelf());
  EXPECT_TRUE(StepUntil([&] { return !hero->isDragPro; }));
  EXPECT_LT(GroundDistance(hero->Position(), goal), 0.15f);
  EXPECT_FALSE(flag->ActiveSelf());
  EXPECT_EQ(bystander->statusC->curHp(), 1000);
}

TEST_F(Hero, SentIntoAnObstacleItStopsAtTheEdge) {
  Build(R"(<NavObstacle position="10 0 0" size="4 4"/>)");
  DragTo({9, 0, 0});
  EXPECT_TRUE(StepUntil([&] { return !hero->isDragPro; }, 4));
  // The obstacle spans 8 to 12 and the goal at 9 lies inside it, so the hero stops just short of
  // 8.
  EXPECT_NEAR(hero->Position().x, 7.5f, 0.6f);
}

TEST_F(Hero, ReleasingAHeroThatDiedMeanwhileOnlyFreesTheCamera) {
  Point(Pointer::PointerDown, {0, 1, 0});
  // Dies between press and release. The release must still give the camera back, but neither move
  // the body nor leave a flag.
  Kill(*hero);
  Point(Pointer::PointerMove, {10, 0, 0});
  Point(Pointer::PointerUp, {10, 0, 0});
  StepSeconds(0.5f);
  EXPECT_TRUE(hero->IsDown());
  EXPECT_LT(GroundDistance(hero->Position(), {}), 0.1f);
  EXPECT_TRUE(CanPan());
  EXPECT_FALSE(hero->isDragging || hero->heroDragC->AttackRangeObj->ActiveSelf());
  // The flag may never have been made, hence the null check below.
  const Ref<Node> flag = spawner->GetNode().Find("HeroFlag_101");
  EXPECT_FALSE(hero->navMeshAgent->IsEnabled() || (flag && flag->ActiveSelf()));
}

TEST_F(Hero, ItsVoiceKeepsItsSilences) {
  hero->statusC->clickHeroClips = {AudioClip::Find("heal")};
  const auto answers = [&] {
    // Silences an earlier answer, so IsPlaying tells only about this drag.
    hero->statusC->mySource->Stop();
    DragTo(hero->Position());
    return hero->statusC->mySource->IsPlaying();
  };
  // The first silence is longer than the later ones: still quiet after 12 seconds, ready a little
  // over one second later, and then ready again 10 seconds after an answer.
  StepSeconds(12);
  EXPECT_FALSE(answers());
  StepSeconds(1.2f);
  EXPECT_TRUE(answers());
  EXPECT_FALSE(answers());
  StepSeconds(10);
  EXPECT_TRUE(answers());
}

TEST_F(Hero, ACastCutsASwingAndFiresOnItsOwnEvent) {
  const Ref<MonsterUnitC> dummy = AddDummy({1, 0, 0});
  ASSERT_TRUE(StepUntil([&] { return hero->AnimName == "attack"; }));
  hero->allySkillWindow->skill[0].skillId = Config().SkillDict.begin()->ID;
  Edit(Config().GetSkill(hero->allySkillWindow->skill[0].skillId)).Skillact = "0";
  int fired = 0;
  hero->statusC->DoSkillAni([&] {
    ++fired;
    hero->allySkillWindow->skill[0] = {};
  });
  EXPECT_EQ(hero->AnimName, "skill");
  EXPECT_EQ(fired, 0);
  // The callback waits for the cast's own event, so it has not fired right after DoSkillAni. The
  // dummy keeps its 1000 hp because the swing that was cut never lands.
  ASSERT_TRUE(StepUntil([&] { return hero->unitState() != UnitState::SkillAttack; }, 2));
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(dummy->statusC->curHp(), 1000);
}

TEST_F(Hero, LevelsGiveAPickAndAHealEachButTheirGrowthOnce) {
  cfg::Fight& rules = Edit(Config().FightBaseDic);
  rules.HeroExp = "10|10", rules.HeroMax = 2, rules.HeroUp = 0.5f, rules.RestoreHp = 0.25f;
  // Pays for both levels of 10 with one kill, so the two level-ups happen together.
  Edit(Config().FightMonsterDict.At(kSnowman)).killexp = 20;
  const int baseHp = hero->statusC->baseHData.Hp, maxHp = hero->statusC->totalHData.Hp;
  // Leaves room for both heals, which would otherwise be cut off at full hp.
  hero->statusC->SetCurHp(1);

  Kill(*AddDummy({30, 0, 30}));
  EXPECT_EQ(slot.skillPicks, 2);
  EXPECT_EQ(slot.shownHp, 1 + 2 * RoundToInt(maxHp * 0.25f));
  // Growth is linear: two levels of 0.5 double the base, where compounding would give 2.25 times.
  EXPECT_EQ(hero->statusC->baseHData.Hp, 2 * baseHp);
  EXPECT_EQ(hero->statusC->totalHData.Hp, maxHp) << "the totals come from the stat map";
  const auto bar = hero->myProgress.As<HeroHealthBar>();
  EXPECT_EQ(bar->HeroLv->GetText(), "2");
  EXPECT_EQ(bar->HeroExpBarImg->Fill(), 1);

  const BaseHData grown = hero->statusC->baseHData;
  Kill(*hero);
  // Coming back must not apply the growth a second time.
  EXPECT_EQ(AddHero(kSwordsman)->statusC->baseHData, grown);
}

TEST_F(Hero, ItsBarSharesItsLengthWithTheShield) {
  Step(2);
  const int maxHp = hero->statusC->totalHData.Hp;
  hero->statusC->ReduceHp(maxHp / 2, {}, false, false);
  hero->statusC->GrantShield(maxHp);
  hero->statusC->UpdateHpShow();
  const auto bar = hero->myProgress.As<HeroHealthBar>();
  // The bar stands for max hp plus shield, here twice maxHp. Half the hp fills 0.25, and the
  // shield reaches to (0.5 + 1) / 2 = 0.75.
  EXPECT_NEAR(bar->HpBarImg->Fill(), 0.25f, 0.001f);
  EXPECT_NEAR(bar->HeroDunHpBarImg->Fill(), 0.75f, 0.001f);
}

TEST_F(Hero, ACopyHasAShareOfItsStatsAndFollowsIt) {
  const Ref<HeroUnitC> copy = AddCopy(2);
  // The key is the copy's index times a million plus the hero's id: 2 and 101 give 2000101.
  EXPECT_TRUE(hero->Registry().spawnHeroObjDict.at(2'000'101) == copy);
  EXPECT_EQ(copy->statusC->curHp(), RoundToInt(hero->statusC->totalHData.Hp * 0.5f));
  hero->GetNode().SetPosition({15, 0, 0});
  StepSeconds(5);
  EXPECT_NEAR(GroundDistance(copy->Position(), hero->Position()), 2, 0.2f);

  FightHeroData& record = *hero->fightHeroData;
  // Set by hand, so that the copy's death has a count to bring back to 0.
  record.curCopyHeroNumDict[copyBuff.ID] = 1;
  Kill(*copy);
  EXPECT_TRUE(StepUntil([&] { return !copy; }));
  EXPECT_EQ(record.curCopyHeroNumDict.at(copyBuff.ID), 0);
  EXPECT_GT(record.curCopyHeroFuhuoCdDict.at(copyBuff.ID), 0);
  EXPECT_EQ(slot.researchRolls, 0) << "the hero itself is alive";
}

TEST_F(Hero, ItsDeathSendsTheSquadHomeAndEndsItsCopies) {
  const Ref<SoldierUnitC> soldier = AddSoldier(hero), straggler = AddSoldier(hero);
  const Ref<SoldierUnitC> summon = Await(level->SkillCallUnit(kBowman, kSwordsman, {}, 9, 0, BattleTeam::BlueTeam));
  const Ref<HeroUnitC> copy = AddCopy(1);
  // Holds the record itself, as the hero is destroyed before the test ends.
  const Shared<FightHeroData> record = hero->fightHeroData;
  record->curCopyMirrorHeroNum = record->curCopyHeroNumDict[copyBuff.ID] = 1;

  Kill(*hero);
  EXPECT_EQ(slot.state, HeroBattleState::FuHuo);
  EXPECT_EQ(level->HeroDeadTimes, 1);
  // The dismissed leave the registry at once, although their bodies still walk home for seconds.
  EXPECT_THAT(spawner->GetSpawnUnit(BattleTeam::BlueTeam).Units(), testing::IsEmpty());
  EXPECT_TRUE(copy->isDead && soldier->isInReturnSpawn && summon->isInReturnSpawn);

  // The dismissed can still be killed, but count once.
  Kill(*copy);
  Kill(*straggler);
  // Soldier, straggler and summon make three; killing the straggler after its dismissal does not
  // add a fourth.
  EXPECT_EQ(slot.soldierDeaths, 3);
  EXPECT_EQ(record->curCopyMirrorHeroNum, 0);
  EXPECT_EQ(record->curCopyHeroNumDict.at(copyBuff.ID), 0);

  StepSeconds(3);
  EXPECT_FALSE(hero);
  EXPECT_GT(slot.researchRolls, 0);
  EXPECT_LT(soldier->Position().x, -10);
  EXPECT_TRUE(StepUntil([&] { return !soldier && !summon; }));
}

TEST_F(Hero, EquipmentAddsPassivesAndTenacityIsCapped) {
  StatusC& status = *hero->statusC;
  // With 50 more from the equipment this would be 90, and it is held to 80.
  status.baseSkillAttr.renxing = 40;
  (*status.myEquipAddDict)[PropType::RenXing] = 50;
  (*status.myEquipAddDict)[PropType::CritAtkP] = 2.5f;
  SpawnPlayerC::EquipAddPower(status);
  EXPECT_EQ(status.baseSkillAttr.renxing, 80);
  EXPECT_EQ(status.baseSkillAttr.critAtkPercent, 12);
}

}  // namespace
}  // namespace gw
