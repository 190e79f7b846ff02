#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/navigation/NavMesh.h"

class dtCrowd;
struct dtCrowdAgent;

namespace gw {

// One member of the crowd. Its owner writes the orders before a step and reads the position after it.
struct Walker {
  Vec3 position{0};
  std::optional<Vec3> destination;
  float speed = 0;
  float radius = 0;
  float stoppingDistance = 0;
  int priority = 0;

  // Kept by the crowd.
  int slot = -1;
  std::optional<Vec3> placedAt;
  std::optional<Vec3> routedTo;
  NavMesh::Polygon polygon = 0;  // Where this step began.
  bool mayBeAstray = false;
  NavPathStatus status = NavPathStatus::Complete;
  float pace = 0;  // The speed of this step; 0 while it stands.
  float heldUpSeconds = 0;
  float slipSeconds = 0;
};

// Moves walkers over the mesh around each other. DetourCrowd does the avoiding; on top of it, those who stand are not
// pushed, the more important have the right of way, and everyone does arrive, even at a point that others share.
class Crowd {
 public:
  explicit Crowd(NavMesh& mesh);
  ~Crowd();

  void Step(std::span<Walker* const> walkers, float seconds);
  void Remove(Walker& walker);
  // Brings the walker's route up to date with its position and destination. False when it has no ground.
  bool Plan(Walker& walker);
  // The length of the route that is left. Plan comes first.
  float RemainingDistance(const Walker& walker) const;
  // Makes room for that many walkers; when it has to grow, they all join anew.
  void Reserve(std::span<Walker* const> walkers);

 private:
  bool Place(Walker& walker);
  void Route(Walker& walker);
  void GiveOrders(Walker& walker, float seconds);
  bool HasRightOfWay(const Walker& walker, const dtCrowdAgent& agent) const;
  void WalkStraight(Walker& walker, float seconds);
  void TakeResult(Walker& walker, float seconds);
  dtCrowdAgent& AgentOf(const Walker& walker) const;

  NavMesh& mesh_;
  std::unique_ptr<dtCrowd> crowd_;
};

}  // namespace gw
