/*
 * Runs the crowd once in each navigation phase and bakes the shared mesh when it is next needed.
 * Area changes set a flag, which Mesh clears as it gathers the footprints. ReadyCrowd updates the
 * mesh before making room in the crowd, and Step then reads every node, moves the walkers together
 * and writes the nodes back.
 */
#include "engine/navigation/Navigation.h"

#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavArea.h"
#include "engine/scene/Engine.h"

namespace gw {

Navigation::Navigation() { Engine::On(Phase::Navigation).Add(this, &Navigation::Step); }

NavMesh& Navigation::Mesh() {
  Navigation& self = Instance();
  if (std::exchange(self.isMeshStale_, false)) {
    std::vector<Footprint> footprints;
    for (const NavArea* area : self.areas_) footprints.push_back(area->WorldFootprint());
    if (self.mesh_.Bake(footprints)) {
      // A changed mesh voids earlier places, so the walkers must not keep theirs.
      for (Walker* walker : self.walkers_) walker->placedAt.reset();
    }
  }
  return self.mesh_;
}

std::optional<Vec3> Navigation::NearestWalkable(Vec3 point, float maxDistance) {
  const auto place = Mesh().Nearest(point, maxDistance);
  // The search covers a box, whose corners lie about 1.73 times as far away as its sides.
  if (!place || glm::distance(place->point, point) > maxDistance) return std::nullopt;
  return place->point;
}

NavPath Navigation::FindPath(Vec3 from, Vec3 to) { return Mesh().FindPath(from, to); }

void Navigation::Add(NavAgent& agent) {
  agents_.push_back(&agent);
  walkers_.push_back(&agent.walker_);
}

void Navigation::Remove(NavAgent& agent) {
  crowd_.Remove(agent.walker_);
  std::erase(agents_, &agent);
  std::erase(walkers_, &agent.walker_);
}

Crowd& Navigation::ReadyCrowd() {
  Mesh();
  crowd_.Reserve(walkers_);
  return crowd_;
}

void Navigation::Step() {
  Crowd& crowd = ReadyCrowd();
  if (agents_.empty()) return;
  for (NavAgent* agent : agents_) agent->ReadNode();
  crowd.Step(walkers_, Time::DeltaTime());
  for (NavAgent* agent : agents_) agent->WriteNode();
}

}  // namespace gw
