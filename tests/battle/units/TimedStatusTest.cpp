/*
 * Applies timed statuses from a caster to a unit and checks what they change, how long they last
 * and when they are refused. Apply steps the battle until the status has loaded, and
 * StepsUntilOver then counts the steps to its end. Tests therefore compare step counts instead of
 * seconds. The unit's stats come from a known base through CalculateStatus, while the caster's Ap
 * is written straight into its total.
 */
#include "engine/core/Enums.h"
#include "engine/core/Random.h"
#include "tests/battle/BattleTest.h"

namespace gw {
namespace {

using enum BuffType;

class TimedStatus : public BattleTest {
 protected:
  TimedStatus() {
    unit->baseHData = {.Atk = 100, .Def = 50, .Ap = 40, .Hp = 1000, .Move = 5, .AtkRange = 9};
    unit->CalculateStatus(false, true);
    caster->totalHData.Ap = 200;
  }

  void Apply(BuffType type, float seconds, int amount = 0, int amount2 = 0, float power = 1) {
    const Task<> load = unit->ApplyBuff(caster, static_cast<int>(type), seconds, amount, amount2, power);
    StepUntil([&] { return !load.IsRunning(); });
  }
  // Frames a little longer than the statuses' step, so that each frame is one step.
  int StepsUntilOver(BuffType type) {
    // Gives 0 if the status is not held at the start, and 1000 if it does not end, instead of
    // hanging.
    int steps = 0;
    for (; unit->HasStatus(type) && steps < 1000; ++steps) engine->Step(0.101f);
    return steps;
  }

  Ref<StatusC> caster = AddDummy({10, 0, 0})->statusC;
  Ref<StatusC> unit = AddDummy()->statusC;
};

TEST_F(TimedStatus, StatChangesApplyAndAreTakenBackExactly) {
  // Some changes scale with the power and some do not: BuffUpDef makes 50 + 10 * 2 = 70, but
  // BuffUpMove 5 + 10 = 15. BuffUpHpAtk adds 20% of the 1000 hp to an attack of 100. Move and
  // AtkRange may fall below zero.
  struct Case {
    BuffType type;
    std::function<void(BaseHData&)> change;
  };
  // Amounts of 10 and 7, at a skill power of 2.
  const Case cases[] = {
      {BuffAddAtkDef, [](BaseHData& s) { s.Atk = 120, s.Def = 70; }},
      {BuffUpDef, [](BaseHData& s) { s.Def = 70; }},
      {BuffDownMove, [](BaseHData& s) { s.Move = -5; }},
      {BuffUpAp, [](BaseHData& s) { s.Ap = 48; }},
      {BuffUpMove, [](BaseHData& s) { s.Move = 15; }},
      {BuffUpAtk, [](BaseHData& s) { s.Atk = 120; }},
      {BuffDownAtkRange, [](BaseHData& s) { s.AtkRange = -1; }},
      {BuffUpHeroApAtk, [](BaseHData& s) { s.Atk = 140; }},
      {BuffDownAtk, [](BaseHData& s) { s.Atk = 90; }},
      {BuffDownDef, [](BaseHData& s) { s.Def = 40; }},
      {BuffUpKuangRe, [](BaseHData& s) { s.AtkCd = 1 / 1.1f; }},
      {BuffKongJu, [](BaseHData& s) { s.Move = 2; }},
      {BuffMeiHuo, [](BaseHData& s) { s.Move = 2; }},
      {BuffUpJiXianGongSu, [](BaseHData& s) { s.AtkCd = 1 / 1.1f; }},
      {BuffUpHpAtk, [](BaseHData& s) { s.Atk = 300; }},
      {BuffDownAtkCd, [](BaseHData& s) { s.AtkCd = 1 / 0.9f; }},
      {BuffDownAtkPer, [](BaseHData& s) { s.Atk = 90; }},
      {BuffBig, [](BaseHData& s) { s.Atk = 120; }},
      {BuffXinLinZhiHuo, [](BaseHData& s) { s.Atk = 110, s.Def = 57; }},
      {BuffChanrao, [](BaseHData&) {}},
  };
  const BaseHData base = unit->baseHData, before = unit->totalHData;
  const auto nodeCount = [&] {
    int count = 0;
    unit->GetNode().Walk(Node::Search::All, [&](Node&) { ++count; });
    return count;
  };
  const int nodes = nodeCount();
  for (const Case& status : cases) {
    SCOPED_TRACE(EnumName(status.type));
    BaseHData expected = before;
    status.change(expected);
    Apply(status.type, 0.2f, 10, 7, 2);
    EXPECT_EQ(unit->totalHData, expected);
    EXPECT_GT(nodeCount(), nodes);

    // As a training camp might, while the status lasts.
    unit->baseHData = {.Atk = 900, .Def = 900, .Ap = 900, .Hp = 9000};
    // What is taken back must be what was given, whatever the stats are by then. BuffUpAp gave 20%
    // of 40, which is 8; worked out again from 900 it would take back 180, and the totals below
    // would differ.
    unit->CalculateStatus(false, true);
    StepsUntilOver(status.type);
    unit->baseHData = base;
    unit->CalculateStatus(false, true);
    EXPECT_EQ(unit->totalHData, before);
    EXPECT_EQ(nodeCount(), nodes);
  }
}

TEST_F(TimedStatus, DurationsCountStepsInSinglePrecision) {
  // Summed in float, five tenths make exactly 0.5 and ten make slightly more than 1, which fits 6
  // steps for the one and 10 for the other.
  for (const auto [seconds, steps] : {std::pair{0.0f, 1}, {0.5f, 6}, {1.0f, 10}, {3.0f, 31}}) {
    Apply(BuffStun, seconds);
    EXPECT_EQ(StepsUntilOver(BuffStun), steps) << seconds;
  }
  unit->baseSkillAttr.renxing = 80;
  caster->baseSkillAttr.magicAddTime = 3;
  // Silence keeps a fifth of its 1.25 seconds, so 0.25 and 3 steps. BuffUpDef gains 3 seconds, so
  // 4.25 and 43 steps. The 23 steps of BuffWuDi fit 2.25, a gain of one second.
  for (const auto [type, steps] : {std::pair{BuffSilence, 3}, {BuffWuDi, 23}, {BuffUpDef, 43}}) {
    Apply(type, 1.25f);
    EXPECT_EQ(StepsUntilOver(type), steps) << EnumName(type);
  }
}

TEST_F(TimedStatus, ApplyingAgainKeepsTheFirstAmountAndDurationExceptForASlow) {
  Apply(BuffUpDef, 1, 10);
  StepSeconds(0.6f);
  Apply(BuffUpDef, 5, 99);
  EXPECT_EQ(unit->totalHData.Def, 60);
  // Ten steps are a full second again: the first duration starts over, and the new 5 seconds are
  // ignored.
  EXPECT_EQ(StepsUntilOver(BuffUpDef), 10);

  Apply(BuffDownMove, 5, 1);
  Apply(BuffDownMove, 0.25f, 3);
  EXPECT_EQ(unit->totalHData.Move, 4);
  EXPECT_EQ(StepsUntilOver(BuffDownMove), 3);
}

TEST_F(TimedStatus, Immunities) {
  const auto takes = [&](BuffType type) {
    // A status of zero seconds still lasts one step, so a count of 0 means that it was refused.
    Apply(type, 0);
    return StepsUntilOver(type) > 0;
  };
  caster->baseSkillAttr.mochuan = 10;
  unit->baseHData.ApDef = unit->totalHData.ApDef = 109;
  EXPECT_TRUE(takes(BuffStun));
  // 110 less the caster's mochuan of 10 is 100, where immunity begins. Base and total are both set
  // so that a rebuild keeps the value.
  unit->baseHData.ApDef = unit->totalHData.ApDef = 110;
  for (const BuffType type : {BuffStun, BuffMaBi, BuffMeiHuo, BuffKongJu, BuffHeartControl}) EXPECT_FALSE(takes(type));
  caster->tulongzhe = true;
  EXPECT_TRUE(takes(BuffMaBi));

  unit->xingzhe = 1;
  EXPECT_FALSE(takes(BuffChanrao));
  EXPECT_FALSE(takes(BuffDownMove));

  caster->tulongzhe = false;
  unit->baseHData.ApDef = unit->totalHData.ApDef = 0;
  Apply(BuffKongJu, 5);
  EXPECT_FALSE(takes(BuffMeiHuo));
  EXPECT_FALSE(unit->CheckCanUseMagic());
}

TEST_F(TimedStatus, AShieldAddsUpAndEndsWhenUsedUp) {
  caster->magicUpList[2] = 50;
  Apply(BuffHuDun, 10, 20, 10, 2);
  // (20 * 2 + 10% of the caster's 200 * 2) * 1.5 = 120. The second shield adds 10 * 1.5 = 15, so
  // damage of 140 uses up 135 and takes 5 hp.
  EXPECT_EQ(unit->HuDunHp(), 120);
  Apply(BuffHuDun, 10, 10);
  EXPECT_EQ(unit->HuDunHp(), 135);
  unit->ReduceHp(140, {}, false, false);
  EXPECT_EQ(unit->curHp(), 995);
  EXPECT_EQ(StepsUntilOver(BuffHuDun), 1);
}

TEST_F(TimedStatus, ASizeUpGrowsAndShrinksBack) {
  Apply(BuffBig, 0.5f, 10);
  StepsUntilOver(BuffBig);
  EXPECT_FLOAT_EQ(unit->GetNode().LocalScale().x, 1.32f);
  StepSeconds(1);
  EXPECT_EQ(unit->GetNode().LocalScale(), Vec3(1));
}

TEST_F(TimedStatus, ItNeedsALivingCasterAndEndsWithDeath) {
  Random::Script({2});
  unit->ApplyShouGeZheBuff(caster);
  Step(2);
  EXPECT_TRUE(unit->isMeihuo);

  // Apply would step until the load ended; here the caster has to be gone before the next frame
  // runs.
  unit->ApplyBuff(caster, static_cast<int>(BuffSilence), 5, 0, 0, 1);
  caster->GetNode().DestroyNow();
  Step(2);
  EXPECT_FALSE(unit->silence);

  Kill(*unit->Unit());
  // 1 and not 0: the status outlived its caster and ends in the first step after its bearer's
  // death.
  EXPECT_EQ(StepsUntilOver(BuffMeiHuo), 1);
}

}  // namespace
}  // namespace gw
