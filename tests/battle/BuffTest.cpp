/*
 * Checks what buffs do to a unit's numbers and that these return to their old values when the
 * buffs end. A test rewrites sample rows with Define and Aim, then hands them to a unit's
 * BuffManager with Give and takes them back with Drop. Triggered buffs are set off with Hit or
 * Kill. The effects are read from the unit's StatusC, and the tests step the clock where a buff
 * has a duration or loads something. Rows have to be complete before Give, as the manager is given
 * just the row's id.
 */
#include "battle/effects/BuffManager.h"
#include "battle/effects/SkillWindowC.h"
#include "battle/effects/catalogue/BuffCatalogue.h"
#include "config/ConfigManager.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "player/NetworkPlayerManager.h"
#include "tests/battle/BattleTest.h"

namespace gw {
namespace {

using enum BuffType;

class Buffs : public BattleTest {
 protected:
  // Units that stand still do not fight by themselves, so hp and distances change through the
  // test's own calls.
  Buffs() { level->stepsUnits = false; }

  // Rewrites one of three sample rows: a buff on its source that fires at once.
  static cfg::Buff& Define(BuffType kind, float m1, float m2, float m3 = 0, int which = 0) {
    // The rows are 40110, 40120 and 40130 for 0, 1 and 2. Defining the same number again
    // overwrites the row, also for references taken earlier, so buffs that are needed together
    // must use different numbers.
    const int id = 40110 + 10 * which;
    cfg::Buff& row = Edit(Config().FightBuffDict.Find(id));
    row = {.ID = id,
           .Buffid = static_cast<int>(kind),
           .Modulus1 = m1,
           .Modulus2 = m2,
           .Modulus3 = m3,
           .Maxvalue = 3,
           .Probability = 100};
    Aim(row, BuffTriggerType::AtOnce, BuffTargetType::Self);
    return row;
  }
  // Changes the row in place and returns the same reference, so it can be wrapped around Define.
  static cfg::Buff& Aim(cfg::Buff& row, BuffTriggerType trigger, BuffTargetType target) {
    row.React = static_cast<int>(trigger);
    row.Target = static_cast<int>(target);
    return row;
  }
  static void Give(const Ref<UnitC>& unit, const cfg::Buff& row) {
    unit->statusC->buffManager->SetBuff(row.ID, false, unit->statusC);
  }
  static void Drop(const Ref<UnitC>& unit, const cfg::Buff& row) { unit->statusC->buffManager->SetBuff(row.ID, true); }
  static bool Holds(const Ref<UnitC>& unit, const cfg::Buff& row) {
    return unit->statusC->buffManager->myOwnBuffDict.contains(row.ID);
  }
  static void Hit(const Ref<UnitC>& attacker, const Ref<UnitC>& victim, int amount) {
    // Marked as a real normal attack, which buffs with the NormalAtkHit trigger wait for.
    victim->statusC->ReduceHp(amount, {.atker = attacker->statusC, .isRealNormalAtk = true}, false, false);
  }

  // All numbers that buffs change for a time.
  static std::vector<float> StateOf(const UnitC& unit) {
    const StatusC& status = *unit.statusC;
    const BaseHData& t = status.totalHData;
    const BaseSkillAttribute& a = status.baseSkillAttr;
    std::vector<float> state;
    // Appends its arguments in the order written and turns flags into 0 or 1, so two states can be
    // compared entry by entry.
    const auto note = [&](auto... values) { (state.push_back(static_cast<float>(values)), ...); };
    note(t.Atk, t.Def, t.Ap, t.ApDef, t.Hp, t.Dex, unit.AttackRange, unit.MoveSpeed, unit.WarnRange,
         unit.NormalAttackCD(), unit.modelScale, status.stun, status.wudi, a.critAtkPercent, a.critAtkHurt, a.chuanTou,
         a.chuanTouVal, a.mochuan, a.mochuanVal, a.atkHitjianshaoPer, a.apHitjianshaoPer, a.atkDamagejianshaoPer,
         a.apDamagejianshaoPer, a.atkHitAddPer, a.apHitAddPer, a.atkDamageAddPer, a.apDamageAddPer,
         a.atkFarHitjianshaoPer, a.apFarHitjianshaoPer, a.xixue, a.fashuxixue, a.fanshang, a.fanshangVal, a.mingzhong,
         a.normalAtkWithLoseHpPerHurt, a.gailvMiss.chance, a.allMainSkillCd, a.allMainSkillCdPercent,
         a.compareSpeedMoreDamage, a.killTagetToAddMineral, a.stopSelfMove, a.healAndHuDunUpPercent,
         a.isMissDamageByBrokenMirror, status.HuDunHp());
    return state;
  }
};

TEST_F(Buffs, EveryKindIsRevertedExactlyEvenAcrossARebuild) {
  const Ref<HeroUnitC> hero = AddHero(kSwordsman);
  // These kinds are left out because their gain is meant to outlast the buff, as KillAddAtk shows
  // in StacksStopAtTheirCap.
  const std::set<BuffType> permanent{KillAddAtk, KillAddAp, KillAddHpMax, KillAddDef, AddCurHpPercentToShield};
  for (int value = 32; value <= static_cast<int>(kLastBuffType); ++value) {
    const auto kind = static_cast<BuffType>(value);
    if (value == 131 || permanent.contains(kind)) continue;
    SCOPED_TRACE(value);
    ASSERT_TRUE(BuffCatalogue::Instance().Knows(kind));
    StatusC& status = *hero->statusC;
    // A quarter of the hp lies below the 30 that is passed as second modulus, so a kind that waits
    // for hp under 30 percent takes effect as well.
    status.SetCurHp(status.totalHData.Hp / 4);
    const std::vector<float> before = StateOf(*hero);
    // A summons needs a soldier's id; 9 tenths of a second take the attack pause to its floor.
    const bool summons =
        kind == CallUnitByKillTarget || kind == CallUnitByTriggerMainSkill || kind == ContactCallUnitMax;
    const cfg::Buff& row = Define(kind, summons ? kFootman : value == 101 || value == 102 ? 0.1f : 9, 30);
    Give(hero, row);
    // The second firing may stack, refresh or do nothing; whichever it is, a single Drop has to
    // undo it all.
    Give(hero, row);
    const std::vector<float> applied = StateOf(*hero);
    // Rebuilding the totals from the base values must neither lose the running buffs nor add them
    // twice.
    status.CalculateStatus(false, true);
    EXPECT_THAT(StateOf(*hero), testing::Pointwise(testing::FloatNear(0.01f), applied));
    Drop(hero, row);
    EXPECT_THAT(StateOf(*hero), testing::Pointwise(testing::FloatNear(0.01f), before));
  }
}

TEST_F(Buffs, AmountsAreStrengthenedAndRevertedAsGiven) {
  const Ref<UnitC> unit = AddDummy();
  StatusC& status = *unit->statusC;
  status.baseHData.Atk = 200;
  cfg::Buff& booster = Define(BuffAddBuffPercent, 0, 50, 0, 2);
  // Names the rows of the other two buffs, which are therefore raised by 50 percent. The booster
  // has to be given before them.
  booster.Buffzy = "40110|40120";
  Give(unit, booster);
  const cfg::Buff &attack = Define(AddAtkPercent, 4, 10), &leech = Define(PhysicalXiXue, 0, 10, 0, 1);
  Give(unit, attack);
  Give(unit, leech);
  // 4 plus 10 percent of the base 200 is 24, and half as much again is 36. The dummy's own total
  // is 0, since the base was raised without a recalculation. The leech goes from 10 to 15 in the
  // same way.
  EXPECT_EQ(status.totalHData.Atk, 36);
  EXPECT_EQ(status.baseSkillAttr.xixue, 15);

  // Worked out anew, the amount would now be (4 + 30) * 1.5 = 51 and the total would end at -15.
  // Dropping the booster first would distort a fresh calculation too, so the amounts applied must
  // have been kept.
  status.baseHData.Atk = 300;
  for (const cfg::Buff* row : {static_cast<const cfg::Buff*>(&booster), &attack, &leech}) Drop(unit, *row);
  EXPECT_EQ(status.totalHData.Atk, 0);
  EXPECT_EQ(status.baseSkillAttr.xixue, 0);
}

TEST_F(Buffs, AmountsFromTheLevelOrTheMaximumHpAreTakenBackAsGiven) {
  const Ref<UnitC> unit = AddDummy();
  StatusC& status = *unit->statusC;
  const BaseHData before = status.totalHData;
  Mirror().PlayerBaseData->PlayerLevel = 5;
  const cfg::Buff &byLevel = Define(AddAtkByLv, 2, 0), &byHp = Define(AddApByHp, 0, 10, 0, 1);
  Give(unit, byLevel);
  Give(unit, byHp);
  // Level 5 times 2 gives 10 Atk, and 10 percent of 1000 hp gives 100 Ap.
  EXPECT_EQ(status.totalHData.Atk, before.Atk + 10);
  EXPECT_EQ(status.totalHData.Ap, before.Ap + RoundToInt(before.Hp * 0.1f));

  // A fresh calculation would take away 18 Atk and 300 Ap instead of the 10 and 100 that were
  // given.
  Mirror().PlayerBaseData->PlayerLevel = 9;
  status.totalHData.Hp *= 3;
  Drop(unit, byLevel);
  Drop(unit, byHp);
  EXPECT_EQ(status.totalHData.Atk, before.Atk);
  EXPECT_EQ(status.totalHData.Ap, before.Ap);
}

TEST_F(Buffs, TheRangeFilterIsNotAskedAgainOnTheRevert) {
  const Ref<UnitC> unit = AddDummy();
  unit->AttackRange = 3;
  cfg::Buff& row = Define(AddAtkRange, 200, 0);
  // With 2 the filter admits a unit of range 3, and with 1 it refuses it, as the end of the test
  // shows. When the buff is dropped the range is 5, so the revert has to rest on what was applied
  // and not on the filter.
  row.Sx = 2;
  Give(unit, row);
  EXPECT_EQ(unit->AttackRange, 5);
  Drop(unit, row);
  EXPECT_EQ(unit->AttackRange, 3);
  row.Sx = 1;
  Give(unit, row);
  EXPECT_EQ(unit->AttackRange, 3);
}

TEST_F(Buffs, StacksStopAtTheirCap) {
  const Ref<UnitC> unit = AddDummy();
  unit->statusC->baseHData.Ap = 100;
  const cfg::Buff &stacking = Define(SkillAddApPercent, 0, 10), &trophy = Define(KillAddAtk, 7, 0, 0, 1);
  // Five firings count as three, the Maxvalue that Define sets: 3 times 10 percent of 100 is 30
  // Ap, and 3 times 7 is 21 Atk. The Atk stays after the drop because its kind is permanent.
  for (int i = 0; i < 5; ++i) Give(unit, stacking), Give(unit, trophy);
  EXPECT_EQ(unit->statusC->totalHData.Ap, 30);
  Drop(unit, stacking);
  Drop(unit, trophy);
  EXPECT_EQ(unit->statusC->totalHData.Ap, 0);
  EXPECT_EQ(unit->statusC->totalHData.Atk, 21);
}

TEST_F(Buffs, ASquadBuffReachesLaterSoldiersAndEndsWithItsTime) {
  const Ref<HeroUnitC> hero = AddHero(kSwordsman), other = AddHero(kArcher, {5, 0, 0});
  cfg::Buff& row = Aim(Define(FanDanDamage, 5, 0), BuffTriggerType::AtOnce, BuffTargetType::SelfAndSelfSoldier);
  row.Time = 2;
  // Given before any soldier exists, so the buff has to reach the hero's own soldier at its spawn
  // and pass over the one that follows the other hero.
  Give(hero, row);
  const Ref<SoldierUnitC> own = AddSoldier(hero), foreign = AddSoldier(other, kBowman);
  EXPECT_EQ(own->statusC->baseSkillAttr.fanshangVal, 5);
  EXPECT_FALSE(Holds(foreign, row));
  StepSeconds(2.2f);
  EXPECT_EQ(own->statusC->baseSkillAttr.fanshangVal, 0);
  EXPECT_FALSE(Holds(hero, row));
}

TEST_F(Buffs, AHostileBuffActsOnTheUnitThatIsHitAndLeavesAfterItsTicks) {
  const Ref<UnitC> attacker = AddDummy({}, 1000, BattleTeam::BlueTeam), victim = AddDummy({2, 0, 0});
  const cfg::Buff& burn = Aim(Define(ChiXuDamage, 50, 0, 2), BuffTriggerType::NormalAtkHit, BuffTargetType::Enermy);
  Give(attacker, burn);
  // A blow received must not set the burn off: it costs the attacker 1 hp and nothing more.
  Hit(victim, attacker, 1);
  Hit(attacker, victim, 100);
  StepSeconds(5);
  // The blow takes 100 and three ticks of 50 take the other 150.
  EXPECT_EQ(victim->statusC->curHp(), 750);
  EXPECT_EQ(attacker->statusC->curHp(), 999);
  EXPECT_FALSE(Holds(victim, burn));
}

TEST_F(Buffs, ABuffIsNotFiredByItsOwnDamage) {
  const Ref<UnitC> attacker = AddDummy({}, 1000, BattleTeam::BlueTeam), victim = AddDummy({2, 0, 0});
  victim->statusC->totalHData.Ap = 10;
  Give(victim, Aim(Define(DamageByTargetAp, 0, 100), BuffTriggerType::Hit, BuffTargetType::Self));
  Hit(attacker, victim, 100);
  // The blow takes 100 and the buff 10, all of its owner's Ap. The buff's damage is a hit as well;
  // if that fired it again, the hp would be lower than 890.
  EXPECT_EQ(victim->statusC->curHp(), 890);
}

TEST_F(Buffs, ABuffThatStrikesWithinAKillingBlowDoesNotKillTwice) {
  const Ref<UnitC> attacker = AddDummy({-3, 0, 0}, 1000, BattleTeam::BlueTeam), victim = AddDummy();
  Give(attacker, Aim(Define(ChiXuDamage, 50, 0), BuffTriggerType::NormalAtkHit, BuffTargetType::Enermy));
  // The blow alone takes all 1000 hp, and the burn it sets off strikes while the death is being
  // handled. A second death would pay the gold twice.
  Hit(attacker, victim, 1000);
  EXPECT_TRUE(victim->IsDown());
  EXPECT_EQ(level->gold, Config().FightMonsterDict.At(victim->UnitId)->killgold + level->migong->Gold);
}

TEST_F(Buffs, StunAndInvulnerabilityEndByThemselves) {
  const Ref<UnitC> unit = AddDummy();
  StatusC& status = *unit->statusC;
  const cfg::Buff& lastStand = Define(WuDiOnceByLowerHp, 1, 30, 0, 1);
  // The threshold is 30 percent of 1000 hp: at 301 nothing happens, at exactly 300 the buff takes
  // effect.
  status.SetCurHp(301);
  Give(unit, lastStand);
  EXPECT_FALSE(status.wudi);
  status.SetCurHp(300);
  Give(unit, lastStand);
  Give(unit, Define(StunNew, 0, 0, 1));
  EXPECT_TRUE(status.wudi && status.stun);
  // The invulnerability of one second is over by now, while the stun lasts until some time between
  // 1.6 and 2.2 seconds.
  StepSeconds(1.6f);
  EXPECT_TRUE(!status.wudi && status.stun);
  StepSeconds(0.6f);
  EXPECT_FALSE(status.stun);
  EXPECT_TRUE(status.buffManager->myOwnBuffDict.empty());
}

TEST_F(Buffs, AShieldBringsDefenceAndBlastsWhenItBreaks) {
  const Ref<UnitC> unit = AddDummy({}, 1000, BattleTeam::BlueTeam), enemy = AddDummy({2, 0, 0});
  StatusC& status = *unit->statusC;
  status.totalHData.Def = 40;
  Give(unit, Define(ShieldToAddDef, 30, 0, 0, 1));
  Give(unit, Define(BuffType::BrokenShieldDamage, 3, 200, 0, 2));
  // The shield comes last, so the two buffs before it wait for it. Ten percent of 1000 hp makes a
  // shield of 100, and its arrival brings the 30 Def.
  Give(unit, Define(AddShieldByHp, 0, 10));
  EXPECT_EQ(status.HuDunHp(), 100);
  EXPECT_EQ(status.totalHData.Def, 70);
  // Exactly the size of the shield, which breaks.
  Hit(enemy, unit, 100);
  StepSeconds(0.1f);
  EXPECT_EQ(status.totalHData.Def, 40);
  // The blast deals 200 percent of 40 Def, which is 80. With the 70 that the shield had allowed,
  // it would be 140.
  EXPECT_EQ(enemy->statusC->curHp(), 920);
}

TEST_F(Buffs, FiringsThatOverlapWhileTheEffectLoadsApplyOnce) {
  const Ref<UnitC> unit = AddDummy();
  StatusC& status = *unit->statusC;
  cfg::Buff& row = Define(AddAtk, 5, 0);
  // An effect model has to be loaded first, so the second Give arrives while the first is still
  // waiting. Both must end in one application and one effect node.
  row.Effectmodel = "FxShield";
  row.Ground = 2;
  Give(unit, row);
  Give(unit, row);
  StepSeconds(0.2f);
  EXPECT_EQ(status.totalHData.Atk, 5);
  EXPECT_EQ(status.EffectRoot->ChildCount(), 1);
  Give(unit, row);
  // Dropped while a firing may still be loading: a load that ends later must not bring the buff or
  // its node back.
  Drop(unit, row);
  StepSeconds(0.2f);
  EXPECT_EQ(status.totalHData.Atk, 0);
  EXPECT_EQ(status.EffectRoot->ChildCount(), 0);
}

TEST_F(Buffs, ATowerCopyAndASkillCopyOfOneHeroBothStayRegistered) {
  level->mirrorSpawnPoint = Node::Create("MirrorTower");
  const Ref<HeroUnitC> hero = AddHero(kSwordsman);
  const cfg::Buff &tower = Define(MirrorHero, 1, 50), &skill = Define(CallUnitWithSkill, 1, 50, 0, 1);
  Give(hero, tower);
  // Firing the tower buff again adds no further copy, so there are two in all: one from the tower
  // and one from the skill. Dropping the tower buff takes its own copy and leaves the other.
  Give(hero, tower);
  Give(hero, skill);
  StepSeconds(0.5f);
  EXPECT_EQ(hero->GetOwnedCopyHeroList().size(), 2u);
  Drop(hero, tower);
  EXPECT_EQ(hero->GetOwnedCopyHeroList().size(), 1u);
}

TEST_F(Buffs, KillsSummonUpToTheCap) {
  const Ref<HeroUnitC> hero = AddHero(kSwordsman);
  Give(hero, Aim(Define(CallUnitByKillTarget, kFootman, 2, 50), BuffTriggerType::None, BuffTargetType::Self));
  // Three kills, but the second modulus of 2 limits the summoned soldiers to two.
  for (int i = 0; i < 3; ++i) Kill(*AddDummy({4, 0, 0}), hero->statusC);
  StepSeconds(0.5f);
  EXPECT_EQ(hero->Registry().Soldiers().size(), 2u);
}

}  // namespace
}  // namespace gw
