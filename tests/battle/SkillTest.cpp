/*
 * Casts skills and fires bullets at dummies and checks the hp they lose, the cooldowns and that
 * nothing stays behind in the scene. Skills are taught to a caster's skill window, which casts
 * once the engine steps and an enemy is near. Bullets and effects are also made directly, with
 * NewBullet or a fresh node, to test one of them without a cast. Casters have 100 Atk and 100 Ap
 * and dummies have no defence, so the losses can be worked out by hand.
 */
#include "battle/effects/BuffManager.h"
#include "battle/effects/BulletMovers.h"
#include "battle/effects/BulletShotC.h"
#include "battle/effects/BulletStatusC.h"
#include "battle/effects/EffectTools.h"
#include "battle/effects/SkillBuffC.h"
#include "battle/effects/SkillMarkers.h"
#include "battle/effects/SkillWindowC.h"
#include "config/ConfigManager.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "tests/battle/BattleTest.h"

namespace gw {
namespace {

class Skills : public BattleTest {
 protected:
  static constexpr int kCleave = 421, kFireball = 433, kKeen = 472;

  Skills() { level->stepsUnits = false; }

  // A blue dummy with 100 Atk and 100 Ap.
  Ref<UnitC> AddCaster(Vec3 position = {}) {
    const Ref<UnitC> caster = AddDummy(position, 1000, BattleTeam::BlueTeam);
    // Set in the base and in the total, so the numbers hold both before and after a recalculation.
    for (BaseHData* stats : {&caster->statusC->baseHData, &caster->statusC->totalHData}) stats->Atk = stats->Ap = 100;
    return caster;
  }
  static void Teach(const Ref<UnitC>& unit, int group, int skillLevel = 1) {
    // The window takes group and level as one text: group 472 at level 2 is "472+2".
    unit->allySkillWindow->AddOrUpdatePlayerSkill(fmt::format("{}+{}", group, skillLevel), false);
  }
  Ref<BulletStatusC> NewBullet(const std::string& address) {
    // The loaded template is cloned, and tests change the clone. It starts one unit above the
    // origin, wherever the shooter stands.
    return Await(SpawnPlayerC::GetSkillPerfab(address))
        ->Clone({.position = Vec3{0, 1, 0}})
        ->GetComponent<BulletStatusC>();
  }
  // A slot as a unit that learnt the skill would hold it.
  static SkillSetting SlotOf(int skillId) {
    const cfg::Skills& row = *Config().GetSkill(skillId);
    return {.skillId = row.ID,
            .skillGroupId = row.skillid,
            .isEffectByWisdom = row.IsEffectByWisdom,
            .MagicSys = row.MagicSys,
            .AOERange = row.AOERange};
  }
  static int Lost(const Ref<UnitC>& unit) { return unit->statusC->totalHData.Hp - unit->statusC->curHp(); }
  template <class T>
  static size_t InScene() {
    return Scene::Root().GetComponentsInChildren<T>().size();
  }
};

TEST_F(Skills, ACastWaitsForAnEnemyHitsItsAreaAndCoolsDown) {
  const Ref<UnitC> caster = AddCaster();
  Teach(caster, kCleave);
  StepSeconds(1);
  // A second without an enemy costs nothing: the skill is still ready and was not cast into the
  // void.
  EXPECT_EQ(caster->allySkillWindow->skillCdList[0], 0);

  caster->statusC->baseSkillAttr.mofachilun = 25;
  const Ref<UnitC> aim = AddDummy({6, 0, 0}), beside = AddDummy({8, 0, 0}), beyond = AddDummy({12, 0, 0});
  ASSERT_TRUE(StepUntil([&] { return caster->allySkillWindow->skillCdList[0] > 0; }));
  EXPECT_NEAR(caster->allySkillWindow->skillCdList[0], 6, 0.1);
  StepSeconds(0.5f);
  // The units at 6 and 8 lie within the area and lose the same, while the one at 12 and the caster
  // are spared.
  EXPECT_THAT((std::array{Lost(aim), Lost(beside), Lost(beyond), Lost(caster)}), testing::ElementsAre(160, 160, 0, 0));
}

TEST_F(Skills, AnEffectThatShouldFollowATargetStaysAtTheCastPointWithoutOne) {
  Edit(Config().GetSkill(kFireball)).Effectdian = 1;
  const Ref<UnitC> caster = AddCaster(), aim = AddDummy({6, 0, 0});
  Teach(caster, kFireball);
  EXPECT_TRUE(StepUntil([&] { return Lost(aim) > 0; }));
}

TEST_F(Skills, RaisingAPassiveSwapsItsBuffs) {
  const Ref<UnitC> unit = AddCaster();
  Teach(unit, kKeen);
  EXPECT_EQ(unit->statusC->totalHData.Atk, 116);
  Teach(unit, kKeen, 2);
  // Level 1 adds 16 and level 2 adds 24. If the first buff stayed, the result would be 140.
  EXPECT_EQ(unit->statusC->totalHData.Atk, 124);
}

// Raising an active skill removes no buffs, so one that outlasted the cooldown would fire beside its successor.
TEST_F(Skills, TheBuffsOfActiveSampleSkillsEndBeforeTheNextCast) {
  for (const Row<cfg::Skills> row : Config().SkillDict) {
    if (row->UseKind != 1) continue;
    for (const int id : IdsOf(row->Buffandid)) {
      // Both limits are strict: a buff without a duration fails, and so does one that ends exactly
      // when the cooldown does.
      EXPECT_THAT(Config().FightBuffDict.At(id)->Time, testing::AllOf(testing::Gt(0), testing::Lt(row->Cooldown)))
          << id;
    }
  }
}

TEST_F(Skills, EverySampleSkillThatPromisesDamageDealsItAndCleansUp) {
  for (const Row<cfg::Skills> row : Config().SkillDict) {
    // Keeps first-level rows whose damage scales with a stat; IsEffectByWisdom is 0 where there is
    // none. Rows of use kind 2 are not cast and are left out as well.
    if (row->Level != 1 || row->UseKind == 2 || row->IsEffectByWisdom == 0) continue;
    SCOPED_TRACE(row->Icon);
    // Enough hp to live through the strongest skill, since a dead target could end an effect
    // early.
    const Ref<UnitC> caster = AddCaster(), aim = AddDummy({3, 0, 0}, 100'000);
    Teach(caster, row->skillid);
    EXPECT_TRUE(StepUntil([&] { return Lost(aim) > 0; }));
    EXPECT_EQ(Lost(caster), 0);
    // The caster goes while its effects are still under way.
    caster->GetNode().Destroy();
    StepSeconds(6);
    aim->GetNode().Destroy();
    Step();
    // The field has to be empty of effects before the next row, or a leftover could strike the
    // next target and pass for that skill's damage.
    EXPECT_EQ(InScene<SkillBuffC>() + InScene<BulletStatusC>(), 0u);
  }
}

TEST_F(Skills, AFastBulletHitsAtThirtyFramesAndDoubleSpeedAfterItsShooterIsGone) {
  const Ref<UnitC> shooter = AddCaster(), aim = AddDummy({20, 0, 0});
  const Ref<BulletStatusC> bullet = NewBullet("BulletArrow");
  bullet->GetComponent<BulletShotC>()->Speed = 90;
  bullet->Setting(shooter->statusC, &aim->GetNode(), 0, nullptr, 0, 1, true);
  // Gone before the bullet has moved, so the hit has to use what was stored when the bullet was
  // set up.
  shooter->GetNode().Destroy();
  Time::SetScale(2);
  // At thirty frames a second and double speed, one step covers 90 * 2 / 30 = 6 units, enough to
  // jump over the target. The 20 units take four steps, so ten leave room.
  Step(10);
  EXPECT_EQ(Lost(aim), 100);
  EXPECT_FALSE(bullet);
}

TEST_F(Skills, BouncesAndChainsOutliveTheBulletThatHit) {
  const Ref<UnitC> shooter = AddCaster(), first = AddDummy({6, 0, 0}), second = AddDummy({9, 0, 0});
  NewBullet("BulletArrow")->Setting(shooter->statusC, &first->GetNode(), 0, nullptr, 2, 1, true);
  StepSeconds(2);
  // Two bounces at 80 percent of the hit before: 100 on the first, 80 on the second, then 64 back
  // on the first.
  EXPECT_EQ(Lost(first), 100 + 64);
  EXPECT_EQ(Lost(second), 80);

  Edit(Config().GetSkill(kFireball)).SkillRatio = 1;
  NewBullet("BulletMagic")
      ->MagicSetting(0, Config().GetSkill(kFireball), shooter->statusC, nullptr, &first->GetNode(), 3, 100, {});
  StepSeconds(2);
  // The chain keeps 60 percent at each link: 100 on the first, 60 on the second and 36 on the
  // first again. The losses from the arrow are still included.
  EXPECT_EQ(Lost(first), 164 + 100 + 36);
  EXPECT_EQ(Lost(second), 80 + 60);
}

TEST_F(Skills, SpecialStrikesFollowAPhysicalHit) {
  const Ref<UnitC> shooter = AddCaster(), aim = AddDummy({6, 0, 0}), beside = AddDummy({7, 0, 0});
  shooter->statusC->baseSkillAttr.huoqiugongji = effectBuff{.skillBase = 5, .skillFactor = 20};
  shooter->statusC->baseSkillAttr.shuangxiu = effectBuff{.skillBase = 10};
  NewBullet("BulletArrow")->Setting(shooter->statusC, &aim->GetNode(), 0, nullptr, 0, 1, true);
  StepSeconds(1);
  // The arrow deals 100. The first strike deals 5 plus 20 percent of 100, which is 25, and also
  // reaches the neighbour. The second deals 10 on top of 100 and hits the target alone.
  EXPECT_EQ(Lost(aim), 100 + 25 + 110);
  EXPECT_EQ(Lost(beside), 25);
}

TEST_F(Skills, ABulletForShowHurtsNobodyAndDoesNotFlyForEver) {
  const Ref<UnitC> aim = AddDummy({6, 0, 0});
  const Ref<BulletStatusC> bullet = NewBullet("BulletArrow");
  bullet->AniDo(&aim->GetNode(), nullptr, false, 1);
  // The bullet has no shooter and deals no damage, so a hit cannot be what ends it; it must be
  // gone after its time.
  StepSeconds(10.5f);
  EXPECT_EQ(Lost(aim), 0);
  EXPECT_FALSE(bullet);
}

TEST_F(Skills, ABulletWithNowhereToGoIsRemovedAfterThreeSeconds) {
  const Ref<UnitC> shooter = AddCaster();
  const Ref<BulletStatusC> bullet = NewBullet("BulletArrow");
  // Without a target the bullet has no end point and relies on its time limit, which the two waits
  // bracket at 2.9 and 3.1 seconds.
  bullet->Setting(shooter->statusC, nullptr, 0, nullptr, 0, 1, true);
  StepSeconds(2.9f);
  EXPECT_TRUE(bullet);
  StepSeconds(0.2f);
  EXPECT_FALSE(bullet);
}

TEST_F(Skills, AChildColliderHurtsAsItsMasterDoes) {
  const Ref<UnitC> shooter = AddCaster({-9, 0, 0}), victim = AddDummy();
  const Ref<BulletStatusC> child = NewBullet("PiercingShot");
  const Ref<BulletStatusC> master = Node::Create("Master")->AddComponent<BulletStatusC>();
  master->BuildSetting(shooter->statusC, 70, nullptr, nullptr);
  // The child is never set up itself. It touches the victim at the origin and has to take the
  // shooter and the 70 damage from its master.
  child->GetNode().AddComponent<BulletChildGetDamageC>()->master = &master->GetNode();
  StepSeconds(0.2f);
  EXPECT_EQ(Lost(victim), 70);
}

TEST_F(Skills, OnlyAnEnemysFirstTouchSetsAMineOff) {
  const Ref<UnitC> caster = AddCaster({-20, 0, 0});
  for (const BattleTeam first : {BattleTeam::BlueTeam, BattleTeam::RedTeam}) {
    // The rounds lie 20 units apart, so that units left from the first are out of reach in the
    // second.
    const Vec3 place{first == BattleTeam::BlueTeam ? 0 : 20, 0, 0};
    const Ref<UnitC> enemy = AddDummy(place + Vec3{2, 0, 0});
    const Ref<Node> mine = Node::Create("Mine");
    mine->AddComponent<SphereCollider>()->isTrigger = true;
    mine->SetLocalPosition(place + Vec3{0, 1, 0});
    mine->AddComponent<SkillBuffC>();
    mine->AddComponent<DiLeiControl>()->StartSet(SlotOf(kCleave), caster->statusC);
    AddDummy(place, 1000, first);
    StepSeconds(0.2f);
    // Switched off, so that the agent does not hold the unit back when it is put onto the mine.
    enemy->navMeshAgent->SetEnabled(false);
    enemy->GetNode().SetPosition(place);
    StepSeconds(0.2f);
    // An ally's touch uses the mine up, and the enemy that steps there later loses nothing. A red
    // unit sets it off, and the enemy 2 units away loses 160 once, not again when it steps on the
    // spot.
    EXPECT_EQ(Lost(enemy), first == BattleTeam::BlueTeam ? 0 : 160);
  }
}

// A raised or changed skill lives in its slot, which need not match the row of its id.
TEST_F(Skills, AnEffectOfASlotTakesItsValuesFromTheSlotAndWidensOnlyThroughABuffEngine) {
  const Ref<UnitC> caster = AddCaster();
  caster->statusC->totalHData.Ap = 300;
  SkillSetting slot = SlotOf(kCleave);
  // If the row already scaled with Ap, the change below would prove nothing.
  ASSERT_EQ(slot.isEffectByWisdom, 2) << "the row scales with Atk";
  slot.isEffectByWisdom = 1;
  slot.AOERange = 4;
  slot.buffDuration = 7;
  caster->statusC->baseSkillAttr.skillAoeRangeAddDict[slot.skillGroupId] = 0.5f;
  // True has to come first, because the manager is taken away for the second round and not put
  // back.
  for (const bool hasBuffEngine : {true, false}) {
    SCOPED_TRACE(hasBuffEngine);
    if (!hasBuffEngine) caster->statusC->buffManager = nullptr;
    const Ref<SkillBuffC> effect = Node::Create("Effect")->AddComponent<SkillBuffC>();
    effect->DelayHitTime = 10;
    effect->SetBuffData(slot, caster->statusC, false, false, false);
    // All of the 300 Ap. Had the row been used, it would be the 100 Atk.
    EXPECT_EQ(effect->hpChange, 300);
    EXPECT_TRUE(effect->isApDamage);
    EXPECT_EQ(effect->buffDuration, 7);
    // The bonus of 0.5 widens 4 to 4 * 1.5 = 6 and scales the node alike. Without a buff manager
    // the bonus is not applied, though it is still in the dictionary.
    EXPECT_EQ(effect->aoeRange, hasBuffEngine ? 6 : 4);
    EXPECT_EQ(effect->GetNode().LocalScale().x, hasBuffEngine ? 1.5f : 1);
  }
}

}  // namespace
}  // namespace gw
