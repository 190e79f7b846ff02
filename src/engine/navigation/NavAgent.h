#pragma once

#include "engine/navigation/Crowd.h"
#include "engine/scene/Node.h"

namespace gw {

// Walks its node over the navigation mesh, around the other agents, while it is active and enabled. It never turns
// the node. The node may be put elsewhere at any time, and the agent goes on from the nearest walkable point; without
// a mesh it waits for one. All of its fields may be set every frame.
class NavAgent : public Component {
 public:
  // Cheap to repeat. An unreachable goal leads as near as possible. Disabling the agent forgets the destination.
  void SetDestination(Vec3 destination) { walker_.destination = destination; }
  // Its own position when it has none.
  Vec3 Destination() const { return walker_.destination.value_or(GetNode().Position()); }

  // Of the way to the destination. Invalid while it is disabled or off any mesh.
  NavPathStatus PathStatus();
  // Along that way, to where it will end.
  float RemainingDistance();
  // The way from here to `goal`, without walking it. Searches are cached.
  NavPath CalculatePath(Vec3 goal) const;

  float speed = 3.5f;  // Units a second. One who stands is never pushed aside.
  float radius = 0.4f;
  float stoppingDistance = 0;
  int avoidancePriority = 50;  // From 0 to 99; the lower has the right of way.
  float baseOffset = 0;        // The node's height above the ground.
  bool isStopped = false;      // Stands, and keeps its destination.
  GW_FIELDS(speed, radius, stoppingDistance, avoidancePriority, baseOffset, isStopped)

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Navigation;

  bool Plan();
  void ReadNode();
  void WriteNode();

  Walker walker_;
  // The node's and the walker's positions when they last agreed.
  std::optional<Vec3> nodePosition_;
  Vec3 walkerPosition_;
};

}  // namespace gw
