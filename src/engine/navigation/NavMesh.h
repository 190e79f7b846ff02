#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace gw {

// A patch of ground: a rectangle, a disc (no `halfSize`), or a rectangle grown by `radius`. Vec2 is (x, z).
struct Footprint {
  Vec2 center{0};
  Vec2 halfSize{0};
  Vec2 axis{1, 0};  // Where the rectangle's own x points; unit length.
  float radius = 0;
  float height = 0;  // The y of walkable ground.
  bool blocks = false;

  bool Contains(Vec2 point) const;
  // Half the size of its bounding rectangle.
  Vec2 Reach() const;
  bool operator==(const Footprint&) const = default;
};

enum class NavPathStatus { Complete, Partial, Invalid };

// A partial path ends at the reachable point nearest to the goal. An invalid one has no corners.
struct NavPath {
  NavPathStatus status = NavPathStatus::Invalid;
  std::vector<Vec3> corners;  // From the start to the end, both included.
};

// Where units can walk. The mesh is tiled, so felling a tree bakes only the tiles that it touched.
class NavMesh {
 public:
  using Polygon = unsigned int;
  struct Place {
    Polygon polygon = 0;
    Vec3 point{0};
  };
  // The polygons to cross, and the point where the walk ends.
  struct Route {
    std::vector<Polygon> polygons;
    Vec3 end{0};
    bool partial = false;
  };
  static constexpr int maxRoutePolygons = 255;

  NavMesh();
  ~NavMesh();

  // Makes the mesh match the footprints. True when that changed it: earlier places and routes are then void.
  bool Bake(std::span<const Footprint> footprints);

  // The nearest walkable place within `range` along each axis.
  std::optional<Place> Nearest(Vec3 point, float range) const;
  // The same, looking as far as it has to.
  std::optional<Place> Nearest(Vec3 point) const;
  Route FindRoute(const Place& from, const Place& to);
  NavPath FindPath(Vec3 from, Vec3 to);
  std::vector<Vec3> Corners(Vec3 from, Vec3 to, std::span<const Polygon> polygons) const;

  dtNavMesh& Detour() { return *mesh_; }
  dtNavMeshQuery& Query() { return *query_; }

 private:
  using TileKey = std::pair<int, int>;

  void ReplaceTile(TileKey key, std::span<const Footprint> footprints);
  std::vector<Polygon> StraightRoute(const Place& from, const Place& to) const;
  const std::vector<Polygon>& SearchRoute(const Place& from, const Place& to);

  std::unique_ptr<dtNavMesh> mesh_;
  std::unique_ptr<dtNavMeshQuery> query_;
  std::map<TileKey, std::vector<Footprint>> tiles_;
  std::map<std::pair<Polygon, Polygon>, std::vector<Polygon>> searches_;
};

}  // namespace gw
