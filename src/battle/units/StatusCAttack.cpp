// Normal attacks and casts.
#include "battle/effects/BulletMultipleSpawnC.h"
#include "battle/effects/BulletStatusC.h"
#include "battle/effects/SkillBuffC.h"
#include "battle/effects/SkillWindowC.h"
#include "battle/units/BattleLevel.h"
#include "battle/units/DamageMath.h"
#include "battle/units/HeroDragC.h"
#include "battle/units/SpawnPlayerC.h"
#include "battle/units/StatusC.h"
#include "battle/units/UnitC.h"
#include "config/ConfigManager.h"

namespace gw {

namespace {

constexpr Vec3 kWaveHeight{0, 0.6f, 0};
// The two skills of chaos magic.
constexpr int kChaosRain = 503;
constexpr int kChaosBlast = 116;
constexpr float kChaosBlastSeconds = 2;
constexpr float kRepeatDelay = 0.1f;

}  // namespace

Ref<BulletStatusC> StatusC::Shoot(Ref<Node> bulletTemplate, Vec3 from) const {
  return bulletTemplate->Clone({.position = from, .rotation = GetNode().Rotation()})->GetComponent<BulletStatusC>();
}

// The shot modes exclude each other: wutoulongAtk wins over fenlie, and only the plain single shot
// passes on hurtFactor and isRealNormalAtk. The side bullets go out with a factor of 1 and as no
// real normal attack, so AddHitBonuses gives them no bonus for lost health. The wave comes on top
// of whichever mode ran.
void StatusC::AtkBaseNear(Ref<Node> followTarget, std::span<const Ref<Node>> fenlieTargetList, float hurtFactor,
                          bool isRealNormalAtk) {
  if (!attackPrefab || flinch || freeze || cancelAttack || !followTarget) return;
  const auto shootSideBullet = [&](Ref<Node> from, Ref<Node> target) {
    Shoot(attackPrefab, from->Position())->Setting(this, std::move(target), 0, from, 0, 1, false);
  };

  const int targets = Count(fenlieTargetList);
  if (baseSkillAttr.wutoulongAtk >= 1) {
    for (int head = 0; head < std::min(targets, Count(fiveHeadAtkPos)); ++head) {
      // Each head draws its target anew, so two heads may hit the same unit. With three targets
      // and five positions, three heads fire. With no targets the loop does not run, so no index
      // is drawn from an empty list.
      shootSideBullet(fiveHeadAtkPos[head], fenlieTargetList[Random::Range(0, targets)]);
    }
  } else if (baseSkillAttr.fenlie >= 1) {
    for (int i = 0; i < std::min(targets, baseSkillAttr.fenlieCount); ++i)
      shootSideBullet(attackPoint(), fenlieTargetList[i]);
  } else {
    Shoot(attackPrefab, attackPoint()->Position())
        ->Setting(this, followTarget, 0, attackPoint(), tanshegongji, hurtFactor, isRealNormalAtk);
  }
  if (baseSkillAttr.ciYuanBo >= 1) SendWave(followTarget);
}

Task<> StatusC::SendWave(Ref<Node> followTarget) {
  const Ref<Node> wave = co_await SpawnPlayerC::GetSkillPerfab("CiYuanBo");
  // The load can suspend, so the target is tested after it and not before.
  if (!wave || !followTarget) co_return;
  Shoot(wave, GetNode().Position() + kWaveHeight)
      ->Setting(this, followTarget, baseSkillAttr.ciYuanBo, &GetNode(), 0, 1, false);
}

void StatusC::AtkBuild(Ref<Building> building, int damage, Ref<Node> beginTrans) {
  if (!attackPrefab) return;
  Shoot(attackPrefab, attackPoint()->Position())
      ->BuildSetting(this, damage, &building->GetNode(), std::move(beginTrans));
}

// Runs on the unit where the effect appears, while the chance and the ownership of the effect come
// from the attacker.
Task<> StatusC::HunDunGongJi(Ref<StatusC> attacker) {
  const int chance = attacker ? attacker->baseSkillAttr.hundunmofa : 0;
  if (chance < 1) co_return;
  // Normal troops get half the chance by integer division: 15 becomes 7, and 1 becomes 0, which no
  // roll can pass.
  if (DamageMath::RollFromZero() >= (attacker->summonType == SummonType::normalTroops ? chance / 2 : chance)) co_return;

  const bool isRain = Random::Range(0, 2) == 1;
  const Row<cfg::Skills> row = Config().GetSkillsLvid(isRain ? kChaosRain : kChaosBlast, 1);
  const Ref<Node> original = co_await SpawnPlayerC::GetSkillPerfab(row->Icon);
  if (!original || !attacker) co_return;

  const Ref<Node> effect = original->Clone({.position = GetNode().Position(), .rotation = GetNode().Rotation()});
  if (isRain) {
    if (const auto rain = effect->GetComponent<BulletMultipleSpawnC>()) rain->BeginSet(-1, row, attacker);
  } else if (const auto blast = effect->GetComponent<SkillBuffC>()) {
    blast->SetBuffData(row, attacker, kChaosBlastSeconds, false, false);
  }
}

// DoSkillAni tests only for death and being down, so a caller that has to respect these states
// must ask here first.
bool StatusC::CheckCanUseMagic() const {
  return !(isSheep || silence || stun || mabi || isMeihuo || isKongju || isUseHuiDaoGuoQu);
}

void StatusC::DoSkillAni(Callback<> cdAtion) {
  if (isDead || unitC_->IsDown()) return;
  const Ref<SkillWindowC> window = unitC_->allySkillWindow;
  unitC_->CheckFaceDirToPoint(window->magicPos);
  const int skillId = window->skill.at(window->magicIndex).skillId;
  const Row<cfg::Skills> row = Config().GetSkill(skillId);

  // The cast may run later, on the attack event of the animation. The skill id is therefore
  // captured now, as the window's magicIndex may have moved on by then, and the window is tested
  // again. If it is gone, cdAtion is not called either.
  const Callback<> fire(this, [this, window, skillId, cdAtion] {
    if (!window) return;
    cdAtion();
    window->DoMagic(0);
    const auto repeat = baseSkillAttr.repeatSkill.find(skillId);
    // The repeats come on top of the first cast: a count of 2 gives three casts, the last two with
    // the same delay argument.
    const int repeats = repeat == baseSkillAttr.repeatSkill.end() ? 0 : repeat->second.count;
    for (int i = 0; i < repeats; ++i) window->DoMagic(kRepeatDelay);
  });
  // The handler is set before the state and the animation start, so that their event finds it. A
  // false result means that no event will call it, and the cast is then fired by hand at the end;
  // doing both would cast twice.
  const bool waits = unitC_->SetAttackEventHandle(fire, UnitState::SkillAttack);
  unitC_->SetUnitState(UnitState::SkillAttack);
  unitC_->PlayAnim(UnitState::SkillAttack, row->Skillact);
  if (const auto drag = GetComponent<HeroDragC>()) drag->HideAllObj();
  if (!waits) fire();
}

}  // namespace gw
