/*
 * Drives a fighting unit frame by frame: OnUpdate advances the cooldown and animation clocks,
 * looks for the nearest admitted enemy, and lets the kind's own Act decide unless a status
 * controls the unit. Approach walks toward the target or switches to NormalAttack, where
 * OnNormalAttackState swings, resumes the walk or gives the target up. A swing ties its blow to
 * the animation's event, and DeliverNormalAttack hands it to StatusC, which holds the numbers.
 * CreateInit has to run first, since the later steps use the components it fetches.
 */
#include "battle/units/UnitC.h"

#include "battle/effects/BuffManager.h"
#include "battle/effects/SkillWindowC.h"
#include "battle/units/BattleLevel.h"
#include "battle/units/DamageMath.h"
#include "battle/units/HealthBar.h"
#include "battle/units/SpawnPlayerC.h"
#include "battle/units/StatusC.h"
#include "config/ConfigManager.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"

namespace gw {

namespace {

constexpr float kLeashSeconds = 3;
constexpr float kUnitTargetMargin = 0.1f;
constexpr float kArenaWarnRange = 100000;
constexpr int kFollowRangeRow = 1106;

bool IsSwing(UnitState state) { return state == UnitState::NormalAttack || state == UnitState::SkillAttack; }

}  // namespace

void UnitC::CreateInit(UnitType unitType) {
  Type = unitType;
  navMeshAgent = GetComponent<NavAgent>();
  statusC = GetComponent<StatusC>();
  allySkillWindow = GetComponent<SkillWindowC>();
  spawnPlayerC = BattleLevel::Instance().spawnPlayerC;
}

void UnitC::SetInit() {
  SetInitProp();
  WarnRangeCenter = Position();
  isStopWarnRange = false;
}

void UnitC::OnDestroy() {
  if (myProgress) myProgress->GetNode().Destroy();
}

BattleTeam UnitC::Team() const { return statusC->myTeam; }

BattleTeamSpawnUnit& UnitC::Registry() const { return spawnPlayerC->GetSpawnUnit(Team()); }

// Dead is final. Skill attacks and death may cut a swing short, and they release its animation
// lock because PlayAnim does nothing while a one-shot animation runs.
void UnitC::SetUnitState(UnitState state) {
  if (state == unitState_ || IsDown()) return;
  if (CurAnimDuration > 0 && IsSwing(unitState_) && state == UnitState::Move) return;
  if (state == UnitState::Dead || (state == UnitState::SkillAttack && unitState_ == UnitState::NormalAttack))
    EndAnimLock();
  unitState_ = state;
}

void UnitC::OnUpdate() {
  if (!BattleLevel::IsRunning() || IsDown()) return;
  StopInSelfPos();
  TickTimers();
  TickLeash();
  FindAttackTarget();
  // Monsters, and soldiers in a fight, never read their destination back: they are spared the path search.
  if (Type == UnitType::FriendHero || (!IsMonster() && !AttackTarget)) CheckCanMoveToPosition(moveEndWorldPos_);

  // Stands before the control check, so a stunned or frozen unit still regains hp.
  AddHpPerS();
  if (IsInControl()) return;
  OutControl();
  Act();
}

void UnitC::TickTimers() {
  // The clock runs only while the attack is on cooldown; once ready, it rests at 0.
  if (!isCanNormal && (NormalAttackPassTime += Time::DeltaTime()) >= normalAttackCD_) {
    NormalAttackPassTime = 0;
    isCanNormal = true;
  }
  if (CurAnimDuration > 0 && (CurAnimPassTime += Time::DeltaTime()) >= CurAnimDuration) {
    EndAnimLock();
    if (IsSwing(unitState_) || unitState_ == UnitState::Hit) SetStateAndAnim(UnitState::Idle);
  }
}

void UnitC::TickLeash() {
  const bool isOutOfSight =
      Type != UnitType::FriendHero && AttackTarget && GroundDistance(Position(), AttackTarget->Position()) > WarnRange;
  // Counts unbroken time out of sight: a single frame within WarnRange, or without a target,
  // starts it over.
  refreshTargetPassTime_ = isOutOfSight ? refreshTargetPassTime_ + Time::DeltaTime() : 0;
  if (refreshTargetPassTime_ < kLeashSeconds) return;
  refreshTargetPassTime_ = 0;
  AttackTarget = nullptr;
}

std::vector<Ref<UnitC>> UnitC::targetList() const {
  std::vector<Ref<UnitC>> enemies = spawnPlayerC->GetSpawnUnitExcept(Team()).Units();
  std::erase_if(enemies, [&](const Ref<UnitC>& enemy) { return !enemy->IsAdmittedBy(AtkGoal); });
  return enemies;
}

void UnitC::FindAttackTarget() {
  const UnitIndex& enemies = spawnPlayerC->GetSpawnUnitExcept(Team()).Index();
  const Ref<UnitC> nearest = enemies.Nearest({Position(), WarnRangeCenter, std::max(AttackRange, WarnRange), AtkGoal});
  if (nearest) {
    AttackTarget = &nearest->GetNode();
    AttackBuild = nullptr;
  } else {
    AttackTarget = nullptr;
    // With no enemy left the warn centre is released and follows the unit again.
    isStopWarnRange = false;
  }
  if (!isStopWarnRange) RecenterWarnArea();
}

bool UnitC::IsInControl() {
  const StatusC& status = *statusC;
  if (status.freeze || status.stun || status.mabi) {
    SetStateAndAnim(UnitState::Idle);
    SetAgentSpeed(0);
    return true;
  }
  // The status has told the agent where to go.
  if (status.isMeihuo || status.isKongju) SetStateAndAnim(UnitState::Move);
  return status.isMeihuo || status.isKongju;
}

// IsInControl leaves a held unit in Idle with speed 0, so this is where it gets its speed back.
void UnitC::OutControl() {
  if (unitState_ == UnitState::Idle) SetAgentSpeed(MoveSpeed);
}

void UnitC::DispatchState() {
  switch (unitState_) {
    case UnitState::Idle:
    case UnitState::Move: OnIdleOrMoveState(); break;
    case UnitState::NormalAttack: OnNormalAttackState(); break;
    case UnitState::SkillAttack:
    case UnitState::Hit: FaceTarget(); break;
    case UnitState::Dead: break;
  }
}

void UnitC::FaceTarget() {
  if (AttackTarget) CheckFaceDirToPoint(AttackTarget->Position());
}

// Needs a target. The component lookup is done once per target and remembered. A unit gets a
// little more reach than other targets: 1.5 becomes 1.6.
float UnitC::Reach() {
  if (measuredTarget_ != AttackTarget) {
    measuredTarget_ = AttackTarget;
    isTargetAUnit_ = static_cast<bool>(AttackTarget->GetComponent<UnitC>());
  }
  return isTargetAUnit_ ? AttackRange + kUnitTargetMargin : AttackRange;
}

void UnitC::Approach() {
  if (GroundDistance(Position(), AttackTarget->Position()) > Reach()) return MoveToTarget();
  SetUnitState(UnitState::NormalAttack);
  FaceTarget();
}

void UnitC::OnNormalAttackState() {
  if (!AttackTarget) return;
  FaceTarget();
  const Vec3 target = AttackTarget->Position();
  if (GroundDistance(Position(), target) <= Reach()) {
    if (isCanNormal) Swing({this, &UnitC::DeliverNormalAttack});
  } else if (std::max(GroundDistance(Position(), WarnRangeCenter), GroundDistance(target, WarnRangeCenter)) <=
             WarnRange) {
    SetStateAndAnim(UnitState::Move);
  } else {
    AttackTarget = nullptr;
    isStopWarnRange = false;
  }
}

// The cooldown runs from the start of the swing, and the hit lands on the animation's event.
void UnitC::Swing(Callback<> hit) {
  // The hit is bound before the animation starts, so that its event finds it; without such an
  // event the blow lands at once.
  const bool waits = SetAttackEventHandle(hit, UnitState::NormalAttack);
  PlayAnim(UnitState::NormalAttack);
  if (!waits) hit();
  isCanNormal = false;
  NormalAttackPassTime = 0;
}

void UnitC::DeliverNormalAttack() {
  // The target may have been dropped between the start of the swing and its event.
  if (!AttackTarget) return;
  if (statusC->buffManager) statusC->buffManager->ApplyHitOrAtkBuff(BuffTriggerType::NormalAtk, 0);
  statusC->AtkBaseNear(AttackTarget, {}, 1, true);
}

void UnitC::RegainEachSecond(SciAttType research) {
  const int maxHp = statusC->totalHData.Hp;
  // Full hp resets the clock, so after a wound a whole second passes before the first gain.
  curUpHpTime_ = statusC->curHp() < maxHp && maxHp > 0 ? curUpHpTime_ + Time::DeltaTime() : 0;
  if (curUpHpTime_ < 1) return;
  curUpHpTime_ = 0;
  const int regained = RoundToInt(BattleLevel::Instance().Research(research));
  // Capped at the maximum: 95 plus 10 of 100 gives 100.
  statusC->SetCurHp(std::min(DamageMath::Sum(statusC->curHp(), regained), maxHp));
}

void UnitC::LogMissingRow() const { Log::Error("Id为{0}未配置", UnitId); }

// A range of 250 becomes 2.5 and an atkCd of 15 becomes 1.5 seconds, while an atkCd of 2 is raised
// to kMinAttackCD. In PvP the table's warn range is ignored.
void UnitC::SetRanges(float range, float warn, float move, float atkCd) {
  AttackRange = range / 100;
  WarnRange = IsInPVP ? kArenaWarnRange : warn / 100;
  MoveSpeed = move / 100;
  SetNormalAttackCD(atkCd / 10);
}

float UnitC::LeashLength() { return Config().GetConfiguration(kFollowRangeRow)->Ids; }

void UnitC::AppendSkills(std::string& skills, const std::vector<int>& ids) {
  for (const int id : ids) {
    if (id > 0) skills += fmt::format("|{}", id);
  }
}

void UnitC::LearnSkills(std::string skills, std::initializer_list<std::string_view> extras) {
  for (const std::string_view extra : extras) {
    // A lone "0" counts as an empty list and is replaced: "0" with "12" gives "12", while "3" with
    // "12" gives "3|12".
    if (!extra.empty())
      skills = skills.empty() || skills == "0" ? std::string(extra) : fmt::format("{}|{}", skills, extra);
  }
  allySkillWindow->InitCreatureSkill(statusC, skills);
}

}  // namespace gw
