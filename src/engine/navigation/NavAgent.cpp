/*
 * Carries positions and settings between a node and its walker in the crowd. ReadNode takes them
 * over before a step, and WriteNode puts the result back. The two remembered positions tell which
 * side has moved since they last agreed. Path queries read the node and plan first, so they also
 * answer between steps.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/Navigation.h"
#include "engine/scene/Registry.h"

namespace gw {

GW_COMPONENT(NavAgent)

void NavAgent::OnEnable() { Navigation::Instance().Add(*this); }

void NavAgent::OnDisable() {
  if (Navigation* navigation = Navigation::IfExists()) navigation->Remove(*this);
  // Cleared after the removal, which still needs the walker as the crowd knows it.
  walker_ = {};
  nodePosition_.reset();
}

bool NavAgent::Plan() {
  if (!IsActiveAndEnabled()) return false;
  ReadNode();
  return Navigation::Instance().ReadyCrowd().Plan(walker_);
}

NavPathStatus NavAgent::PathStatus() { return Plan() ? walker_.status : NavPathStatus::Invalid; }
float NavAgent::RemainingDistance() { return Plan() ? Navigation::Instance().crowd_.RemainingDistance(walker_) : 0; }

NavPath NavAgent::CalculatePath(Vec3 goal) const {
  return Navigation::FindPath(GetNode().Position() - Vec3(0, baseOffset, 0), goal);
}

void NavAgent::ReadNode() {
  constexpr int lastPriority = 99;
  // An empty nodePosition_ differs from every position, so the first read after enabling takes the
  // node's place.
  if (const Vec3 position = GetNode().Position(); nodePosition_ != position) {
    nodePosition_ = position;
    walkerPosition_ = walker_.position = position - Vec3(0, baseOffset, 0);
  }
  walker_.speed = isStopped ? 0 : speed;
  walker_.radius = radius;
  walker_.stoppingDistance = std::max(stoppingDistance, 0.0f);
  walker_.priority = std::clamp(avoidancePriority, 0, lastPriority);
}

void NavAgent::WriteNode() {
  if (walker_.position == walkerPosition_) return;
  walkerPosition_ = walker_.position;
  GetNode().SetPosition(walker_.position + Vec3(0, baseOffset, 0));
  // Read back from the node, so that any rounding there is not taken for a move by the next
  // ReadNode.
  nodePosition_ = GetNode().Position();
}

}  // namespace gw
