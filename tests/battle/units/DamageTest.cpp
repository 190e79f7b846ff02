/*
 * Pins down the damage arithmetic of StatusC with scripted random draws, so that a result can be
 * stated exactly. Table rows go through Check, which arranges two new dummies, strikes once with
 * CalDamage and compares the hp lost. Other tests use the fixture's attacker and target to follow
 * state over several calls, such as hit counts, shields, regeneration, gold and recalculated
 * totals. The expected values encode the order of the steps and the rounding between them, so
 * moving a step in the calculation can change them.
 */
#include <gmock/gmock.h>

#include "config/ConfigManager.h"
#include "engine/core/Random.h"
#include "engine/render/FloatingText.h"
#include "tests/battle/BattleTest.h"

namespace gw {
namespace {

// What a case may change before the hit.
struct Duel {
  StatusC &attacker, &target;
  // The baseSkillAttr of the same two units, held by reference, so a row that writes here changes
  // the attacker and target themselves.
  BaseSkillAttribute &a, &t;
  Blow& blow;
};

struct HitCase {
  const char* name;
  std::function<void(Duel)> arrange;
  // Used up in the order the calculation asks: in {10, 29} the 10 decides the dodge and the 29 the
  // block.
  std::deque<int> draws;
  // Hp actually lost, so a hit that computes to more than the dummy has still reads 1000.
  int lost;
  std::string popup;  // the last one, when it is not just the number
};

class Damage : public BattleTest {
 protected:
  // Each case is a hit of 100 between two fresh dummies of 1000 hp.
  void Check(bool isMagic, const std::vector<HitCase>& cases) {
    for (const HitCase& hit : cases) {
      SCOPED_TRACE(hit.name);
      // A new pair for each row, because first hits and stacks are remembered between hits and
      // would leak into the next row.
      const Ref<StatusC> from = AddDummy()->statusC, to = AddDummy()->statusC;
      Blow blow{.atker = from};
      hit.arrange({*from, *to, from->baseSkillAttr, to->baseSkillAttr, blow});
      // Read after arrange, since a row may set the hp itself; the one that sets 500 would
      // otherwise seem to lose 500 more.
      const int before = to->curHp();
      // Scripted last, so that nothing drawn while the dummies are built or arranged can use these
      // up.
      Random::Script(hit.draws);
      to->CalDamage(100, isMagic, blow);
      EXPECT_EQ(before - to->curHp(), hit.lost);
      if (!hit.popup.empty()) EXPECT_EQ(LastPopup(), hit.popup);
    }
  }
  static std::string LastPopup() { return FloatingText::Recent().back().text; }

  // The ID is the 7 that keys repeatSkill and ends "8101|7" in the rows below; change them
  // together.
  const cfg::Skills doubling{.ID = 7, .SkillRatio = 2};
  Ref<StatusC> attacker = AddDummy({}, 1000, BattleTeam::BlueTeam)->statusC;
  Ref<StatusC> target = AddDummy()->statusC;
};

// A dodge or block succeeds when the draw is below its chance. Dodge 100 is held to 80, so a draw
// of 80 hits and 79 is avoided; accuracy 20 takes dodge 50 down to 30, so a draw of 30 hits.
TEST_F(Damage, PhysicalHitsThatAreAvoided) {
  // Equal draws differ by kind: with a chance of 40, a draw of 40 is a MISS for gailvMiss but no
  // escape for yuzhiweilai.
  Check(false, {
                   {"dodge is capped at 80", [](Duel d) { d.t.dodge = 100; }, {80}, 100},
                   {"below the cap", [](Duel d) { d.t.dodge = 100; }, {79}, 0, "闪避"},
                   {"accuracy", [](Duel d) { d.t.dodge = 50, d.a.mingzhong = 20; }, {30}, 100},
                   {"block after a failed dodge", [](Duel d) { d.t.dodge = 10, d.t.gedang = 30; }, {10, 29}, 0, "格挡"},
                   {"an assassin",
                    [](Duel d) { d.t.dodge = d.t.gedang = d.t.wukang = 100, d.attacker.cikexintiao = 1; },
                    {},
                    100},
                   {"miss chance from 1", [](Duel d) { d.t.gailvMiss.chance = 40; }, {40}, 0, "MISS"},
                   {"foresight from 0", [](Duel d) { d.t.yuzhiweilai = 40; }, {40}, 100},
                   {"invulnerable", [](Duel d) { d.target.wudi = true; }, {}, 0},
                   {"broken mirror", [](Duel d) { d.t.isMissDamageByBrokenMirror = true; }, {}, 0, "免疫"},
               });
}

// Defence is settled first. It is capped at 8000 before piercing, so 9000 less 7950 leaves 50 and
// the hit does 50. Percent piercing replaces the flat kind: 80 less 25% is 60, which lets 40
// through, and the flat 70 is ignored.
TEST_F(Damage, PhysicalAmounts) {
  // Rounding happens after each step, with halves going to even: 100 - 75 = 25, halved is 12.5 and
  // becomes 12, doubled is 24, where a single rounding at the end would give 25. A crit succeeds
  // on a draw equal to its chance: 10 plus 3 from 3000 Dex makes 13, so 13 crits and 14 does not.
  Check(false,
        {
            {"defence subtracts", [](Duel d) { d.target.totalHData.Def = 30; }, {}, 70},
            {"at least 1", [](Duel d) { d.target.totalHData.Def = 9000; }, {}, 1},
            {"capped, then pierced", [](Duel d) { d.target.totalHData.Def = 9000, d.a.chuanTouVal = 7950; }, {}, 50},
            {"percent drops flat",
             [](Duel d) { d.target.totalHData.Def = 80, d.a.chuanTouVal = 70, d.a.chuanTou = 25; },
             {},
             40},
            {"true damage",
             [](Duel d) { d.target.totalHData.Def = 500, d.a.zhenshang = 5, d.a.jianTowerDamagePer = 2; },
             {},
             25},
            {"soul strike", [](Duel d) { d.a.linghundaji = 3, d.a.linghundajiP = 20; }, {19}, 130},
            {"resistance is capped", [](Duel d) { d.a.damageUp = 50, d.t.wukang = 95; }, {}, 30},
            {"ranged is above 5", [](Duel d) { d.t.longjiashu = 50, d.attacker.totalHData.AtkRange = 5; }, {}, 100},
            {"or above 4", [](Duel d) { d.t.atkFarHitjianshaoPer = 50, d.attacker.Unit()->AttackRange = 5; }, {}, 50},
            {"flying elite boss",
             [](Duel d) {
               // Several target traits at once, to see their bonuses on one hit. Summed as
               // percents, 25, 15, 12 and 30 would give 182 rather than 224, so they cannot be
               // merged into one sum.
               d.target.isfly = d.target.isBoss = true, d.target.troopLeaderLv = 7;
               d.a.chuanci = 25, d.a.yongzhe = 15, d.a.wujuqiangzhe = 12, d.a.nvwang = 30;
             },
             {},
             224},
            {"a building takes half", [](Duel d) { d.target.isBuild = true, d.a.gongchengshu = 15; }, {}, 57},
            {"counter", [](Duel d) { d.attacker.Unit()->CareerId = 6, d.target.Unit()->CareerId = 7; }, {}, 120},
            {"counters go one way",
             [](Duel d) { d.attacker.Unit()->CareerId = 7, d.target.Unit()->CareerId = 6; },
             {},
             100},
            {"each step rounds to even",
             [](Duel d) { d.target.totalHData.Def = 75, d.a.atkDamagejianshaoPer = 50, d.t.atkHitAddPer = 100; },
             {},
             24},
            {"skill ratio after defence",
             [&](Duel d) { d.target.totalHData.Def = 30, d.blow.skills = doubling; },
             {},
             140},
            {"splash", [](Duel d) { d.blow.aoePercent = 150, d.target.troopAddAttri.jianshefanghu = 40; }, {}, 60},
            {"crit on an equal roll",
             [](Duel d) { d.a.critAtkPercent = 10, d.attacker.totalHData.Dex = 3000; },
             {13},
             150,
             "暴击150"},
            {"no crit above it", [](Duel d) { d.a.critAtkPercent = 10, d.attacker.totalHData.Dex = 3000; }, {14}, 100},
            {"heart strike and crit",
             [](Duel d) { d.a.huixinPercent = d.a.critAtkPercent = 5, d.a.huixinHurt = 200; },
             {5, 0},
             300},
            {"missing hp",
             [](Duel d) {
               // Half the hp is gone, so half of the 60% applies: 100 becomes 130, and the factor
               // of 0.5 makes it 65.
               d.target.SetCurHp(500), d.a.normalAtkWithLoseHpPerHurt = 60;
               d.blow.isRealNormalAtk = true, d.blow.hurtFactor = 0.5f;
             },
             {},
             65},
            {"repeated skill", [&](Duel d) { d.blow.skills = doubling, d.a.repeatSkill[7] = {2, 30}; }, {}, 60},
            {"instant kill",
             [&](Duel d) { d.blow.skills = doubling, d.t.beSkillMiaoshaPercent["8101|7"] = 5; },
             {5},
             1000},
            {"by career and speed",
             [](Duel d) {
               // The career bonus makes 150, and the speed bonus is 10% of that, shown as a popup
               // of its own. That is why the last popup is 15 while 165 is lost.
               d.a.addToJobDamagePercentDict[0] = 0.5f, d.a.compareSpeedMoreDamage = 0.1f;
               d.attacker.Unit()->MoveSpeed = 1;
             },
             {},
             165,
             "15"},
            {"huge bonuses saturate",
             [](Duel d) { d.a.feifanyiji = d.a.critAtkHurt = 2'000'000'000, d.a.critAtkPercent = 100; },
             {},
             1000},
            {"no attacker", [](Duel d) { d.blow.atker = nullptr, d.target.totalHData.Def = 10; }, {}, 90},
        });
}

// Unlike physical piercing, both kinds work together here, flat first: (100 - 10) less 20% is 72,
// which leaves 28. The percent has no effect without a flat value.
TEST_F(Damage, MagicAmounts) {
  Check(true,
        {
            {"no dodge, block or factor", [](Duel d) { d.t.dodge = d.t.gedang = 100, d.blow.hurtFactor = 3; }, {}, 100},
            {"penetration",
             [](Duel d) { d.target.totalHData.ApDef = 100, d.a.mochuanVal = 10, d.a.mochuan = 20; },
             {},
             28},
            {"percent alone does nothing", [](Duel d) { d.target.totalHData.ApDef = 90, d.a.mochuan = 50; }, {}, 10},
            {"dragon slayer", [](Duel d) { d.target.totalHData.ApDef = 500, d.attacker.tulongzhe = true; }, {}, 100},
            {"fire on hell", [](Duel d) { d.blow.magicSys = Elementala::Fire, d.target.diyudanwei = true; }, {}, 30},
            {"nothing left",
             [](Duel d) {
               // Fire on hell alone still leaves 30; with these further changes nothing is left.
               // Defence by itself cannot do that, as a hit against 999 ApDef still costs 1.
               d.blow.magicSys = Elementala::Fire, d.target.diyudanwei = d.target.isSheep = true;
               d.a.xianfachaodu = 3;
             },
             {},
             0,
             "火免"},
            {"water on ice, with a bonus",
             [](Duel d) {
               // Halved and raised by a quarter, 100 comes to 62.5, which rounds to the even 62.
               d.blow.magicSys = Elementala::Water, d.target.bingxuedanwei = true;
               d.attacker.magicUpList[2] = 25;
             },
             {},
             62},
            {"skill ratio last",
             [&](Duel d) { d.target.totalHData.ApDef = 75, d.t.apHitjianshaoPer = 50, d.blow.skills = doubling; },
             {},
             24},
            {"crit", [](Duel d) { d.a.apCritPercent = 10; }, {10}, 150, "暴击150"},
        });
}

TEST_F(Damage, TheSpreadDrawsPointsThenPercent) {
  // Draws outside the range are held to its ends, and a negative draw raises the damage: -99 twice
  // adds 10 points and 5 percent for 115, while 99 twice takes both away for 85.
  SetDamageSpread(10, 5);
  Check(false, {{"highest", [](Duel) {}, {-99, -99}, 115},
                {"lowest", [](Duel) {}, {99, 99}, 85},
                {"never below 1", [](Duel d) { d.target.totalHData.Def = 100; }, {10, 0}, 1}});
}

TEST_F(Damage, FirstHitsAndStacksAreKeptForEachAttacker) {
  const Ref<StatusC> second = AddDummy()->statusC;
  second->onlyId = 1;
  // Each attacker deals 6620 in its fifty hits, far more than the usual 1000 hp could take.
  target->SetCurHp(100000);
  for (const Ref<StatusC>& from : {attacker, second}) {
    from->baseSkillAttr.feifanyiji = 3;
    from->baseSkillAttr.diejiagongji = 5;
    std::vector<int> dealt;
    for (int i = 0; i < 50; ++i) dealt.push_back(target->OnDamage(10, {.atker = from}).dealt);
    // The first hit triples the base 10 and adds one stack of 5, making 35. The second is 10 + 2 *
    // 5 = 20 and the tenth 60. Stacks stop at 40, so the fiftieth is 210 and not 260.
    EXPECT_THAT((std::array{dealt[0], dealt[1], dealt[9], dealt[49]}), testing::ElementsAre(35, 20, 60, 210));
  }
}

TEST_F(Damage, ReflectionIsNotReflectedAndLifeStealHeals) {
  attacker->SetCurHp(500);
  // Would strike back at the target if reflected damage counted as a hit, and the target would
  // then fall below 800.
  attacker->baseSkillAttr.fanshang = 50;
  attacker->baseSkillAttr.xixue = 10;
  target->baseSkillAttr.fanshang = 25;
  target->baseSkillAttr.fanshangVal = 5;
  target->CalDamage(200, false, {.atker = attacker});
  EXPECT_EQ(target->curHp(), 800);
  // Reflection costs 25% of 200 plus the flat 5, and life steal returns 10% of 200.
  EXPECT_EQ(attacker->curHp(), 500 - 55 + 20);

  attacker->baseSkillAttr.fashuxixue = 50;
  target->totalHData.ApDef = 999;
  target->CalDamage(200, true, {.atker = attacker});
  EXPECT_EQ(target->curHp(), 799);
  EXPECT_EQ(attacker->curHp(), 465 - 5) << "a hit that the defence stops steals nothing";
}

TEST_F(Damage, AnAttackerThatIsGoneStillHits) {
  attacker->baseSkillAttr.damageUp = attacker->baseSkillAttr.xixue = target->baseSkillAttr.fanshang = 50;
  // Made while the attacker still exists. Its 50% bonus must count after the node is gone, hence
  // 150 lost.
  const Blow blow{.atker = attacker};
  attacker->GetNode().Destroy();
  Step(2);
  target->CalDamage(100, false, blow);
  EXPECT_EQ(target->curHp(), 850);
}

TEST_F(Damage, HealsAndShieldsTakeTheBonusOnce) {
  const cfg::Skills skill{.SkillRatio = 1.5f};
  // Applied to the heal of 10 * 1.5 = 15, this gives 22.5, rounded to 22. The shield of 100
  // becomes 150, so the first hit of 60 leaves 90.
  target->baseSkillAttr.healAndHuDunUpPercent = 0.5f;
  target->SetCurHp(100);
  target->Heal(10, true, skill);
  EXPECT_EQ(target->curHp(), 122);
  target->HealPercent(70);
  EXPECT_EQ(target->curHp(), 1000);

  target->GrantShield(100);
  // The last hit meets a shield of 1, so 10 of its 11 reach the hp.
  for (const auto [hit, left] : {std::pair{60, 90}, {1, 89}, {1, 88}, {87, 1}, {11, 0}}) {
    target->OnDamage(hit, {});
    EXPECT_EQ(target->HuDunHp(), left);
  }
  EXPECT_EQ(target->curHp(), 990);
}

TEST_F(Damage, RegenerationFollowsGameTimeAndEndsWithDeath) {
  target->SetCurHp(100);
  target->baseSkillAttr.hpRecover = 5;
  // Two whole seconds heal 5 each; the half second adds nothing yet.
  StepSeconds(2.5f);
  EXPECT_EQ(target->curHp(), 110);
  Kill(*target->Unit());
  StepSeconds(1);
  EXPECT_EQ(target->curHp(), 0);
}

TEST_F(Damage, AKillPaysOnceAndOnlyThePlayer) {
  const int reward = Config().FightMonsterDict.At(kSnowman)->killgold + level->migong->Gold;
  attacker->baseSkillAttr.killTagetToAddMineral = target->baseSkillAttr.killTagetToAddMineral = 5;
  Kill(*AddDummy(), target);
  // Gold is set back to zero here, so the second part counts only its own kill.
  EXPECT_EQ(std::exchange(level->gold, 0), reward);

  Kill(*target->Unit(), attacker);
  Kill(*target->Unit(), attacker);
  EXPECT_EQ(level->gold, reward + 5);
}

TEST_F(Damage, RecalculationKeepsTheShareOfHpAndCompoundsWithoutARebuild) {
  target->baseHData = {.Atk = 200, .Ap = 100, .Hp = 1500};
  target->SetCurHp(500);
  target->zhanfa = 50;
  target->baseSkillAttr.gongsutisheng = 400;
  target->CalculateStatus(false, true);
  EXPECT_EQ(target->curHp(), 750);
  EXPECT_EQ(target->totalHData.Atk, 250);
  EXPECT_EQ(target->totalHData.AtkCd, 0.25f);
  // Without a rebuild the bonus of 50 lands on the previous total, 250, instead of on the base
  // 200.
  target->CalculateStatus(false, false);
  EXPECT_EQ(target->totalHData.Atk, 300);

  target->levelUpPower = 10;
  target->baseSkillAttr.xuruoDebuff = 0.5f;
  // A rebuild starts from the base again: 200 raised by 10% is 220, plus 50 is 270, and the debuff
  // halves it to 135.
  target->CalculateStatus(false, true);
  EXPECT_EQ(target->totalHData.Atk, 135);
  EXPECT_EQ(target->totalHData.Hp, 1650);
}

}  // namespace
}  // namespace gw
