// Walking, and giving up on places that cannot be reached.
#include "battle/units/StatusC.h"
#include "battle/units/UnitC.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"

namespace gw {

namespace {

constexpr float kDestinationHeight = 0.1f;
constexpr float kHeroRadius = 0.1f, kWalkingRadius = 0.4f, kStandingRadius = 0.2f;
constexpr int kStandingPriority = 2;

constexpr float kStallSeconds = 10;
constexpr float kStallProgress = 0.05f;

// A path search answers for this long, and for goals this near to its own.
constexpr float kPathCheckSeconds = 1;
constexpr float kPathCheckRadius = 1;
constexpr float kSamePlace = 0.01f;

}  // namespace

NavAgent* UnitC::ActiveAgent() const {
  return navMeshAgent && navMeshAgent->IsEnabled() ? navMeshAgent.Get() : nullptr;
}

// A positive stopSelfMove roots the unit: whatever speed is asked for becomes 0.
void UnitC::SetAgentSpeed(float speed) {
  if (navMeshAgent) navMeshAgent->speed = statusC->baseSkillAttr.stopSelfMove > 0 ? 0 : speed;
}

// A new goal restarts the stall clock; a change of height alone does not.
void UnitC::SetMoveEndWorldPos(Vec3 position) {
  if (position.x != moveEndWorldPos_.x || position.z != moveEndWorldPos_.z) disStopPassTime_ = 0;
  moveEndWorldPos_ = position;
}

// For a walking unit this readies the agent to walk. Only in other states does it pin the unit,
// with zero speed and a destination at its own position, so that no old goal draws it on.
void UnitC::StopInSelfPos() {
  NavAgent* agent = navMeshAgent.Get();
  if (!agent) return;
  if (unitState_ == UnitState::Move) {
    if (!agent->IsEnabled()) agent->SetEnabled(true);
    agent->avoidancePriority = MovePriority();
    agent->radius = Type == UnitType::FriendHero ? kHeroRadius : kWalkingRadius;
  } else if (agent->IsEnabled()) {
    agent->speed = 0;
    agent->avoidancePriority = kStandingPriority;
    agent->radius = kStandingRadius;
    agent->SetDestination(Position());
  }
}

void UnitC::MoveToTarget() {
  if (CurAnimDuration > 0) return;
  FaceTarget();
  MoveToPosition(AttackTarget->Position(), MoveSpeed, false);
}

// With isInReturnSpawn the unit walks with the walking animation, but its state is left as it was.
// The goal's own height is ignored.
void UnitC::MoveToPosition(Vec3 endPos, float speed, bool isNeedCheckFace, bool isInReturnSpawn) {
  if (!isInReturnSpawn) SetUnitState(UnitState::Move);
  PlayAnim(UnitState::Move);
  SetMoveEndWorldPos({endPos.x, kDestinationHeight, endPos.z});
  if (isNeedCheckFace) CheckFaceDirToPoint(moveEndWorldPos_);
  if (NavAgent* agent = ActiveAgent()) {
    SetAgentSpeed(speed);
    agent->SetDestination(moveEndWorldPos_);
  }
}

// The goal is the unit's own moveEndWorldPos_; the leader only lends its facing, read from the
// sign of its model's x scale.
void UnitC::KeepUpWith(const UnitC& leader, float radius) {
  if (GroundDistance(Position(), moveEndWorldPos_) > radius) return MoveToPosition(moveEndWorldPos_, MoveSpeed);
  if (leader.modelObj) CheckFaceDirToPoint(Position() + Vec3(leader.modelObj->LocalScale().x > 0 ? 1 : -1, 0, 0));
  SetStateAndAnim(UnitState::Idle);
}

// A path that ends short of the goal by more than the stopping distance moves the goal to its end:
// at 0.5, ending 2 short does, ending 0.3 short does not. Giving up means making the current
// position the goal.
void UnitC::CheckCanMoveToPosition(Vec3 position) {
  NavAgent* agent = ActiveAgent();
  if (!agent) return;
  if (const std::optional<Vec3> end = PathEndFor(position)) {
    if (GroundDistance(*end, position) > std::max(agent->stoppingDistance, kSamePlace)) {
      SetMoveEndWorldPos({end->x, moveEndWorldPos_.y, end->z});
    }
    CheckCanMoveToPositionBySelfDis();
    return;
  }
  const NavPathStatus status = agent->PathStatus();
  const bool hasArrived = status == NavPathStatus::Complete && agent->RemainingDistance() <= agent->stoppingDistance;
  if (status == NavPathStatus::Invalid || hasArrived) SetMoveEndWorldPos(Position());
}

// Where a walk to `goal` would end. That hardly depends on where it starts, so a search is good for a while.
std::optional<Vec3> UnitC::PathEndFor(Vec3 goal) {
  PathCheck& last = pathCheck_;
  // A search that found no corners leaves no end to reuse, so the next call searches again.
  if (last.end && Time::Now() < last.staleAt) {
    const bool wasReachable = GroundDistance(*last.end, last.goal) <= kSamePlace;
    if (wasReachable && GroundDistance(goal, last.goal) <= kPathCheckRadius) return goal;
    // For an unreachable goal the answer holds only for that goal and for the end found. If a walk
    // to x 10 ended at 7, asking for 10 again or for the corrected goal 7 needs no new search.
    if (std::min(GroundDistance(goal, last.goal), GroundDistance(goal, *last.end)) <= kSamePlace) return last.end;
  }
  const NavPath path = navMeshAgent->CalculatePath(goal);
  last = {goal, path.corners.empty() ? std::nullopt : std::optional(path.corners.back()),
          Time::Now() + kPathCheckSeconds};
  return last.end;
}

void UnitC::CheckCanMoveToPositionBySelfDis() {
  if (unitState_ != UnitState::Move) return;
  const float distance = glm::distance(Position(), moveEndWorldPos_);
  // oldDis_ is updated only on a real change, so slow progress adds up: at 0.02 a frame the third
  // frame differs by 0.06 and clears the clock. Moving away counts as well.
  if (std::abs(oldDis_ - distance) > kStallProgress) {
    oldDis_ = distance;
    disStopPassTime_ = 0;
  } else if ((disStopPassTime_ += Time::DeltaTime()) >= kStallSeconds) {
    disStopPassTime_ = 0;
    SetMoveEndWorldPos(Position());
  }
}

}  // namespace gw
