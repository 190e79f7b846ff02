/*
 * Moves walkers over the navigation mesh with Detour's crowd, each tied to an agent by its slot.
 * Step goes through all walkers in stages: Plan places and routes them, GiveOrders sets the
 * agents' parameters, the crowd updates, and TakeResult brings the positions back. The crowd's
 * steering counts only for agents that avoid others; for the rest WalkStraight replaces it. A
 * position that differs from `placedAt` was changed from outside, and the walker is placed anew.
 */
#include "engine/navigation/Crowd.h"

#include <recastnavigation/DetourCrowd.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Numbers.h"

namespace gw {
namespace {

constexpr int smallestCapacity = 128;
constexpr float usualLargestRadius = 0.6f;
constexpr float agentHeight = 2;
constexpr float sightBeyondRadius = 1.2f;
constexpr float shortcutRange = 24;
constexpr float secondsToFullSpeed = 0.08f;
// This near to its goal a walker stops avoiding the others, who would otherwise keep it from arriving.
constexpr float finalApproach = 0.9f;
// A destination that moved less than this needs no new route while it is still far away.
constexpr float rerouteDistance = 0.3f;
constexpr float farDistance = 4;
// One who makes less than this share of its speed for so long squeezes through the others for a moment.
constexpr float heldUpShare = 0.3f;
constexpr float patienceSeconds = 0.8f;
constexpr float squeezeSeconds = 0.6f;

Vec3 ToVec(const float* values) { return glm::make_vec3(values); }
void Store(Vec3 value, float* values) { std::copy_n(&value.x, 3, values); }

bool NeedsRoute(const Walker& walker) {
  if (walker.mayBeAstray) return true;
  // With either one empty, a route is due only if the other is not: a destination was just given
  // or just taken away.
  if (!walker.destination || !walker.routedTo) return walker.destination != walker.routedTo;
  const bool far = GroundDistance(walker.position, *walker.destination) > farDistance + walker.stoppingDistance;
  // With a stopping distance of 1, far means more than 5 away. At 6 a destination that shifts by
  // 0.2 keeps its route; at 4 the same shift brings a new one.
  return GroundDistance(*walker.destination, *walker.routedTo) > (far ? rerouteDistance : 0);
}

bool Avoids(const dtCrowdAgent& agent) { return agent.params.updateFlags & DT_CROWD_OBSTACLE_AVOIDANCE; }

}  // namespace

Crowd::Crowd(NavMesh& mesh) : mesh_(mesh) { Reserve({}); }
Crowd::~Crowd() = default;

void Crowd::Reserve(std::span<Walker* const> walkers) {
  // getAgentCount is the capacity, not the number in use.
  if (crowd_ && Count(walkers) <= crowd_->getAgentCount()) return;
  crowd_ = std::make_unique<dtCrowd>();
  // Room for twice the walkers keeps rebuilds rare: 129 walkers get 258 places.
  if (!crowd_->init(std::max(smallestCapacity, 2 * Count(walkers)), usualLargestRadius, &mesh_.Detour())) {
    throw std::runtime_error("The crowd could not be set up");
  }
  // A third of the default number of samples steers as well, for units that turn on the spot.
  dtObstacleAvoidanceParams avoidance = *crowd_->getObstacleAvoidanceParams(0);
  avoidance.adaptiveDivs = 5;
  avoidance.adaptiveRings = 2;
  avoidance.adaptiveDepth = 2;
  avoidance.velBias = 0.5f;
  avoidance.horizTime = 1;
  // Place leaves the agents' avoidance type at 0, so these parameters apply to them all.
  crowd_->setObstacleAvoidanceParams(0, &avoidance);
  // The new crowd holds no agents, so the old slots mean nothing. The next Plan places each walker
  // again, which needs `walkers` to hold everyone with a slot.
  for (Walker* walker : walkers) walker->slot = -1;
}

dtCrowdAgent& Crowd::AgentOf(const Walker& walker) const { return *crowd_->getEditableAgent(walker.slot); }

void Crowd::Remove(Walker& walker) {
  // The slot becomes -1 at once, so a second Remove does nothing.
  if (walker.slot >= 0) crowd_->removeAgent(std::exchange(walker.slot, -1));
}

bool Crowd::Plan(Walker& walker) {
  // Placing comes before routing, because a route starts from the agent's polygon, and Place
  // clears `routedTo` so that the destination counts as new. A walker with no mesh near it loses
  // its agent and is no obstacle to others.
  if ((walker.slot < 0 || walker.placedAt != walker.position) && !Place(walker)) {
    Remove(walker);
    walker.status = NavPathStatus::Invalid;
    return false;
  }
  if (NeedsRoute(walker)) Route(walker);
  return true;
}

bool Crowd::Place(Walker& walker) {
  const auto place = mesh_.Nearest(walker.position);
  if (!place) return false;
  if (walker.slot < 0) {
    const dtCrowdAgentParams params{.height = agentHeight, .pathOptimizationRange = shortcutRange};
    walker.slot = crowd_->addAgent(&place->point.x, &params);
    // addAgent gives -1 when the crowd is full.
    if (walker.slot < 0) return false;
  }
  dtCrowdAgent& agent = AgentOf(walker);
  // HasRightOfWay follows this pointer for any neighbour, so a walker must stay at its address
  // until it is removed.
  agent.params.userData = &walker;
  // addAgent looks for a polygon by itself and marks the agent invalid if it finds none. State and
  // corridor are therefore set from the place found above, for a new agent as for a moved one.
  agent.state = DT_CROWDAGENT_STATE_WALKING;
  agent.targetState = DT_CROWDAGENT_TARGET_NONE;
  agent.corridor.reset(place->polygon, &place->point.x);
  agent.boundary.reset();
  Store(place->point, agent.npos);
  // The walker itself snaps to the mesh. Both fields change together, or the next Plan would place
  // it again.
  walker.placedAt = walker.position = place->point;
  walker.routedTo.reset();
  walker.status = NavPathStatus::Complete;
  return true;
}

// The route goes straight into the corridor: DetourCrowd's own queue serves only a few agents a step.
void Crowd::Route(Walker& walker) {
  dtCrowdAgent& agent = AgentOf(walker);
  // Recorded even if no route is found, so that a hopeless destination is not searched for again
  // at every step.
  walker.routedTo = walker.destination;
  walker.mayBeAstray = false;
  const auto goal = walker.destination ? mesh_.Nearest(*walker.destination) : std::nullopt;
  if (!goal) {
    // The corridor shrinks to the polygon underfoot, so the agent has nowhere to go.
    agent.corridor.reset(agent.corridor.getFirstPoly(), agent.npos);
    agent.targetState = DT_CROWDAGENT_TARGET_NONE;
    walker.status = walker.destination ? NavPathStatus::Invalid : NavPathStatus::Complete;
    return;
  }
  const NavMesh::Route route = mesh_.FindRoute({agent.corridor.getFirstPoly(), walker.position}, *goal);
  agent.corridor.setCorridor(&route.end.x, route.polygons.data(), Count(route.polygons));
  agent.targetState = DT_CROWDAGENT_TARGET_VALID;
  // The route must hold at least one polygon, as its last becomes the target. The target point is
  // the route's end, which for a partial route is not the destination.
  agent.targetRef = route.polygons.back();
  Store(route.end, agent.targetPos);
  walker.status = route.partial ? NavPathStatus::Partial : NavPathStatus::Complete;
}

// Adds up the ground lengths of the legs between corners, up to the target and without taking off
// the stopping distance. The walker must have a slot.
float Crowd::RemainingDistance(const Walker& walker) const {
  const dtPathCorridor& corridor = AgentOf(walker).corridor;
  const std::span polygons(corridor.getPath(), corridor.getPathCount());
  const std::vector<Vec3> corners = mesh_.Corners(walker.position, ToVec(corridor.getTarget()), polygons);
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += GroundDistance(corners[i - 1], corners[i]);
  return length;
}

void Crowd::Step(std::span<Walker* const> walkers, float seconds) {
  // Written as a negation so that NaN is turned away too; later steps divide by `seconds`.
  if (!(seconds > 0)) return;
  for (Walker* walker : walkers) {
    // One who stands still and was not moved is not planned, so a new destination waits until it
    // has speed. Its agent stays for the others to avoid.
    if (walker->speed <= 0 && walker->slot >= 0 && walker->placedAt == walker->position) continue;
    Plan(*walker);
  }
  for (Walker* walker : walkers) {
    if (walker->slot >= 0) GiveOrders(*walker, seconds);
  }
  crowd_->update(seconds, nullptr);
  for (Walker* walker : walkers) {
    if (walker->slot >= 0) TakeResult(*walker, seconds);
  }
}

void Crowd::GiveOrders(Walker& walker, float seconds) {
  dtCrowdAgent& agent = AgentOf(walker);
  // Measured in a straight line, not along the route.
  const float left = GroundDistance(walker.position, ToVec(agent.corridor.getTarget())) - walker.stoppingDistance;
  const bool walks = agent.targetState == DT_CROWDAGENT_TARGET_VALID && left > 0;
  walker.pace = walks ? std::max(walker.speed, 0.0f) : 0;
  walker.slipSeconds = std::max(walker.slipSeconds - seconds, 0.0f);

  // Remembered from before the update, for WalkStraight to compare.
  walker.polygon = agent.corridor.getFirstPoly();

  agent.params.radius = std::max(walker.radius, 0.01f);
  agent.params.collisionQueryRange = agent.params.radius + sightBeyondRadius;
  agent.params.maxSpeed = walker.pace;
  // Speed 4 gives an acceleration of 50, so full speed is reached in 0.08 seconds.
  agent.params.maxAcceleration = walker.pace / secondsToFullSpeed;
  agent.params.updateFlags = 0;
  if (walker.pace == 0) return;
  if (agent.corridor.getPathCount() > 1 && agent.ncorners > 1) agent.params.updateFlags |= DT_CROWD_OPTIMIZE_VIS;
  // Adds the stride of this step: at pace 5 and 0.1 seconds, avoidance ends 1.4 before the goal.
  const bool arriving = left <= finalApproach + walker.pace * seconds;
  if (!arriving && walker.slipSeconds == 0 && !HasRightOfWay(walker, agent)) {
    // This flag also decides in TakeResult whether the crowd's movement is used or WalkStraight's.
    agent.params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
  }
}

// By the neighbours of the step before. With none, there is nobody to avoid.
bool Crowd::HasRightOfWay(const Walker& walker, const dtCrowdAgent& agent) const {
  // The lower number goes first. Between equals neither has right of way, so both avoid. A
  // neighbour from the last step may have been removed since, hence the test of `active`.
  return std::ranges::all_of(std::span(agent.neis, agent.nneis), [&](const dtCrowdNeighbour& neighbour) {
    const dtCrowdAgent& other = *crowd_->getAgent(neighbour.idx);
    return !other.active || walker.priority < static_cast<const Walker*>(other.params.userData)->priority;
  });
}

// Follows the corners at full speed from where the step began, whatever the crowd made of it.
void Crowd::WalkStraight(Walker& walker, float seconds) {
  dtCrowdAgent& agent = AgentOf(walker);
  const Vec3 goal = ToVec(agent.corridor.getTarget());
  float stride = walker.pace * seconds;
  Vec3 position = walker.position;
  for (int i = 0; i < agent.ncorners && stride > 0; ++i) {
    const Vec3 corner = ToVec(&agent.cornerVerts[3 * i]);
    const float leg = GroundDistance(position, corner);
    // Ends just inside the stopping distance, so that GiveOrders finds nothing left next time.
    // With a leg of 3, a stopping distance of 1 and a stride of 5, the stride becomes 2.01 and the
    // walker stops 0.99 from the goal.
    if (agent.cornerFlags[i] & DT_STRAIGHTPATH_END) stride = std::min(stride, leg - walker.stoppingDistance * 0.99f);
    // A stride longer than the leg lands on the corner, and the rest goes into the next leg: 2
    // over a leg of 1.5 leaves 0.5.
    if (stride > 0) position = stride >= leg ? corner : glm::mix(position, corner, stride / leg);
    stride -= leg;
  }
  // The corridor reports no corner that is as good as reached.
  if (agent.ncorners == 0 && GroundDistance(position, goal) <= stride) position = goal;

  // Brings the agent from where the crowd put it to the position worked out here, and takes the
  // corridor's point, which stays on the mesh. At pace 0 this undoes any push from the crowd.
  if (GroundDistance(position, ToVec(agent.npos)) > 0) {
    agent.corridor.movePosition(&position.x, &mesh_.Query(), crowd_->getFilter(0));
    Store(ToVec(agent.corridor.getPos()), agent.npos);
  }
  Store((position - walker.position) / seconds, agent.vel);
  // Standing on a vertex, or passing exactly through one, can leave the corridor wound round it, leading back.
  walker.mayBeAstray |= agent.corridor.getFirstPoly() != walker.polygon;
}

void Crowd::TakeResult(Walker& walker, float seconds) {
  dtCrowdAgent& agent = AgentOf(walker);
  if (Avoids(agent)) {
    const Vec3 wanted = ToVec(agent.dvel);
    // Both sides of the comparison carry the wanted speed as a factor, which saves a root and a
    // division by zero. For a wanted speed of 4, below 1.2 along that direction counts as held up:
    // 4.8 against 0.3 times 16.
    const float progress = glm::dot(ToVec(agent.npos) - walker.position, wanted) / seconds;
    const bool heldUp = progress < heldUpShare * glm::dot(wanted, wanted);
    // Free time counts half: 0.4 seconds held up and then 0.4 free leave 0.2, so short gaps in a
    // jam do not reset the patience.
    walker.heldUpSeconds = std::max(walker.heldUpSeconds + (heldUp ? seconds : -seconds / 2), 0.0f);
    if (walker.heldUpSeconds > patienceSeconds) {
      walker.heldUpSeconds = 0;
      walker.slipSeconds = squeezeSeconds;
    }
  } else {
    WalkStraight(walker, seconds);
  }
  // Comes last, because the steps above measure from where the walker began. One with pace 0 keeps
  // its exact position.
  if (walker.pace > 0) walker.placedAt = walker.position = ToVec(agent.npos);
}

}  // namespace gw
