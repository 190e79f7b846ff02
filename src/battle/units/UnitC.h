#pragma once

#include <optional>

#include "battle/units/UnitKinds.h"
#include "config/PropType.h"
#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

namespace gw {

class BattleTeamSpawnUnit;
class Building;
class ClipPlayer;
class HealthBar;
class NavAgent;
class SkillWindowC;
class SpawnPlayerC;
class SpineEventHandler;
class SpriteAnimator;
class StatusC;

// The behaviour of a fighting unit: its state, target, movement, swings and death. Its numbers are in StatusC.
// Distances are measured on the ground.
class UnitC : public Component {
 public:
  static constexpr float kMinAttackCD = 0.25f;

  // The factory calls these in this order, and fills in the public fields between the first two.
  virtual void CreateInit(UnitType unitType);
  void SetInit();
  void SetModel(Ref<Node> model);
  Task<> InitUnitHealthBar();

  // The frame step, which only registered units get.
  void OnUpdate();

  UnitState unitState() const { return unitState_; }
  // In the state Dead: killed, or dismissed by its hero's death.
  bool IsDown() const { return unitState_ == UnitState::Dead; }
  // A swing under way refuses Move.
  void SetUnitState(UnitState state);
  bool IsMonster() const { return Type == UnitType::EnermyMonster || Type == UnitType::EnermyBoss; }
  bool IsRealHero() const { return Type == UnitType::FriendHero && CopyUnitId <= 0; }
  Vec3 Position() const { return GetNode().Position(); }
  BattleTeam Team() const;
  BattleTeamSpawnUnit& Registry() const;

  // Either node may be absent.
  virtual void OnHit(Ref<Node> /*attacker*/) {}
  virtual void OnDie(Ref<Node> attacker, Ref<Node> hitSelfObj) = 0;

  // Targets.
  float NormalAttackCD() const { return normalAttackCD_; }
  void SetNormalAttackCD(float seconds) { normalAttackCD_ = std::max(seconds, kMinAttackCD); }
  // All registered enemies that an AtkGoal admits, near or far. Made on each call.
  std::vector<Ref<UnitC>> targetList() const;
  bool IsAdmittedBy(int atkGoal) const {
    return atkGoal == AttackGoal::Any ||
           atkGoal == (CareerId == CareerKind::Flyer ? AttackGoal::Air : AttackGoal::Ground);
  }

  // Movement (UnitCMovement.cpp).
  Vec3 moveEndWorldPos() const { return moveEndWorldPos_; }
  void SetMoveEndWorldPos(Vec3 position);
  void MoveToPosition(Vec3 endPos, float speed, bool isNeedCheckFace = true, bool isInReturnSpawn = false);
  // Gives the agent that speed, or none while a buff holds the unit in place.
  void SetAgentSpeed(float speed);

  // Animation and the health bar (UnitCLooks.cpp).
  void CheckFaceDirToPoint(Vec3 point);
  // Plays the state's animation, or restarts `toAnimName`. Nothing while a one-shot animation runs.
  void PlayAnim(UnitState state, std::string_view toAnimName = {});
  void SetStateAndAnim(UnitState state);
  void EndAnimLock() { CurAnimDuration = CurAnimPassTime = 0; }
  // Binds `action` to the attack event in place of the last one. False when the state's animation has no such event.
  bool SetAttackEventHandle(Callback<> action, UnitState state);
  virtual void ShowHealthBar(float hpPercent);
  void HideHealthBar();

  UnitType Type = UnitType::Default;
  int UnitId = 0;          // of its Creature or Monster row
  int64_t CopyUnitId = 0;  // above 0 for a hero's copy
  std::string UnitName;
  int CareerId = 0;  // a CareerKind
  int AtkGoal = 0;   // an AttackGoal
  int UnitLevel = 1;
  bool IsInPVP = false;
  bool isDead = false;  // its death animation has been asked for

  float AttackRange = 0;
  float MoveSpeed = 0;
  // It engages enemies within the larger of its two ranges around this centre, which follows it unless it is frozen.
  float WarnRange = 0;
  Vec3 WarnRangeCenter;
  bool isStopWarnRange = false;

  Ref<Node> AttackTarget;
  Ref<Building> AttackBuild;
  bool isBeSneer = false;  // taunted
  bool isCanNormal = true;
  float NormalAttackPassTime = 0;

  // The length of the one-shot animation that locks it, or 0.
  float CurAnimDuration = 0;
  float CurAnimPassTime = 0;
  std::string AnimName = "idle";
  float modelScale = 1;

  Ref<StatusC> statusC;
  Ref<SkillWindowC> allySkillWindow;
  Ref<NavAgent> navMeshAgent;
  Ref<SpawnPlayerC> spawnPlayerC;
  Ref<Node> modelObj;  // absent until it has loaded
  Ref<Node> cavalryMoveEff;
  Ref<Node> buildHealthEffObj;  // placed by buildings that heal it
  Ref<HealthBar> myProgress;    // absent until it has loaded

 protected:
  // Whoever is within this of a point has arrived there; the second is for those who only keep close to a hero.
  static constexpr float kArrivalRadius = 0.12f;
  static constexpr float kEscortRadius = 2.12f;

  void OnDestroy() override;

  // The kind's stats, ranges and skills.
  virtual void SetInitProp() = 0;
  virtual void FindAttackTarget();
  // The warn centre follows the unit.
  virtual void RecenterWarnArea() { WarnRangeCenter = Position(); }
  virtual void AddHpPerS() {}
  // The kind's own part of the frame step, for a living unit that nothing controls.
  virtual void Act() = 0;
  virtual void OnIdleOrMoveState() = 0;
  virtual int MovePriority() const = 0;
  virtual void InitUnitHealthBarAfter() {}
  virtual void RollRevival() {}

  void DispatchState();
  // Attacks the target when it is within reach, and walks toward it otherwise.
  void Approach();
  float Reach();
  void MoveToTarget();
  void Swing(Callback<> hit);
  // Walks to moveEndWorldPos, or within `radius` of it stands facing as the leader does.
  void KeepUpWith(const UnitC& leader, float radius);
  void CheckCanMoveToPosition(Vec3 position);
  // Null when it is absent or disabled.
  NavAgent* ActiveAgent() const;
  // Regains the hp that this research gives.
  void RegainEachSecond(SciAttType research);
  void LogMissingRow() const;
  // From table columns: hundredths of a unit, and tenths of a second.
  void SetRanges(float range, float warn, float move, float atkCd);
  // How far followers may stray from their hero, in hundredths of a unit.
  static float LeashLength();
  // Adds "|id" for each id above 0.
  static void AppendSkills(std::string& skills, const std::vector<int>& ids);
  // Joins the extras that are not empty to `skills`, and fills the skill slots.
  void LearnSkills(std::string skills, std::initializer_list<std::string_view> extras);

 private:
  // What the last path search found.
  struct PathCheck {
    Vec3 goal;
    std::optional<Vec3> end;  // none without a path
    double staleAt = 0;
  };

  void TickTimers();
  void TickLeash();
  bool IsInControl();
  void OutControl();
  void OnNormalAttackState();
  void DeliverNormalAttack();
  void FaceTarget();

  void StopInSelfPos();
  std::optional<Vec3> PathEndFor(Vec3 goal);
  void CheckCanMoveToPositionBySelfDis();

  std::string_view AnimNameOf(UnitState state) const;
  void StartAnim(std::string_view name, UnitState state);
  Task<> SetDeadDispose(float seconds);

  UnitState unitState_ = UnitState::Idle;
  float normalAttackCD_ = kMinAttackCD;
  float refreshTargetPassTime_ = 0;
  float curUpHpTime_ = 0;
  // The target whose kind Reach has looked up.
  Ref<Node> measuredTarget_;
  bool isTargetAUnit_ = false;

  Vec3 moveEndWorldPos_;
  PathCheck pathCheck_;
  float oldDis_ = 0;
  float disStopPassTime_ = 0;

  Ref<ClipPlayer> clipPlayer_;
  Ref<SpineEventHandler> spineEventHandler_;
  Ref<SpriteAnimator> spriteRendererEventHandle_;
};

}  // namespace gw
