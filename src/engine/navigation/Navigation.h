#pragma once

#include <optional>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/navigation/Crowd.h"

namespace gw {

class NavAgent;
class NavArea;

// Keeps the mesh true to the scene's walkable areas and obstacles, and moves the agents once a frame.
class Navigation : public Singleton<Navigation> {
 public:
  Navigation();

  // The nearest walkable point, if there is one within `maxDistance`.
  static std::optional<Vec3> NearestWalkable(Vec3 point, float maxDistance);
  // Both ends are first moved to their nearest walkable points.
  static NavPath FindPath(Vec3 from, Vec3 to);
  static NavMesh& Mesh();

 private:
  friend class NavAgent;
  friend class NavArea;

  void Add(NavAgent& agent);
  void Remove(NavAgent& agent);
  Crowd& ReadyCrowd();
  void Step();

  NavMesh mesh_;
  Crowd crowd_{mesh_};
  bool isMeshStale_ = false;
  // All in the order they were enabled; each leaves when it is disabled.
  std::vector<NavArea*> areas_;
  std::vector<NavAgent*> agents_;
  std::vector<Walker*> walkers_;
};

}  // namespace gw
