/*
 * Keeps a Detour mesh in step with a set of footprints and finds ways across it. Bake sorts the
 * footprints into tiles and rebuilds those whose content differs from the last time. For a path,
 * both ends are first snapped to polygons; FindRoute then tries a straight ray before a cached
 * search, and Corners turns the polygons into points. Polygon numbers, and the searches cached
 * under them, last until a bake changes the mesh.
 */
#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/core/Numbers.h"
#include "engine/navigation/NavTile.h"

namespace gw {
namespace {

constexpr int maxTiles = 1024;
constexpr int maxTilePolygons = 2048;
constexpr int maxSearchNodes = 8192;
constexpr size_t maxCachedSearches = 8192;
constexpr float worldReach = 1024;

const dtQueryFilter anyGround;

// The footprints that touch each tile. Obstacles make no tile of their own.
std::map<std::pair<int, int>, std::vector<Footprint>> SortIntoTiles(std::span<const Footprint> footprints) {
  std::map<std::pair<int, int>, std::vector<Footprint>> tiles;
  // Ground goes first, so that obstacles find the tiles it made, whatever the order of the input.
  for (const bool obstacles : {false, true}) {
    for (const Footprint& footprint : footprints) {
      if (footprint.blocks != obstacles) continue;
      // A tile is baked with a margin around it, so it needs footprints that touch just the
      // margin. A disc of radius 2 at x 18.25 ends at 16.25, inside tile 1, but the border takes
      // it to 15.75 and into tile 0 as well.
      const Vec2 reach = footprint.Reach() + NavTile::border;
      const Vec2 low = glm::clamp(footprint.center - reach, -worldReach, worldReach) / NavTile::width;
      const Vec2 high = glm::clamp(footprint.center + reach, -worldReach, worldReach) / NavTile::width;
      for (int z = FloorToInt(low.y); z <= FloorToInt(high.y); ++z) {
        for (int x = FloorToInt(low.x); x <= FloorToInt(high.x); ++x) {
          if (!obstacles || tiles.contains({x, z})) tiles[{x, z}].push_back(footprint);
        }
      }
    }
  }
  return tiles;
}

}  // namespace

bool Footprint::Contains(Vec2 point) const {
  const Vec2 offset = point - center;
  // The offset in the rectangle's own frame: along its axis, then across it.
  const Vec2 local(glm::dot(offset, axis), offset.y * axis.x - offset.x * axis.y);
  // How far the point lies beyond the rectangle, 0 within it. Measuring the radius from there
  // rounds the corners: half size (1, 1) with radius 1 contains (1.6, 1.6) but not (1.8, 1.8).
  const Vec2 outside = glm::max(glm::abs(local) - halfSize, 0.0f);
  return glm::dot(outside, outside) <= radius * radius;
}

Vec2 Footprint::Reach() const {
  const Vec2 along = glm::abs(axis);
  // Both half sides are projected onto the world's axes. Half size (2, 1) with axis (0, 1) reaches
  // (1, 2), plus the radius.
  return along * halfSize.x + Vec2(along.y, along.x) * halfSize.y + radius;
}

NavMesh::NavMesh() : mesh_(std::make_unique<dtNavMesh>()), query_(std::make_unique<dtNavMeshQuery>()) {
  const dtNavMeshParams params{{0, 0, 0}, NavTile::width, NavTile::width, maxTiles, maxTilePolygons};
  if (dtStatusFailed(mesh_->init(&params)) || dtStatusFailed(query_->init(mesh_.get(), maxSearchNodes))) {
    throw std::runtime_error("The navigation mesh could not be set up");
  }
}

NavMesh::~NavMesh() = default;

bool NavMesh::Bake(std::span<const Footprint> footprints) {
  auto wanted = SortIntoTiles(footprints);
  if (wanted == tiles_) return false;
  // Checked before anything is touched, so this failure leaves the old mesh and its routes intact.
  if (Count(wanted) > maxTiles) throw std::runtime_error("The walkable area is too large");
  searches_.clear();
  // Tiles that have lost their ground go first, which frees their slots in Detour's fixed number
  // for new ones.
  for (const auto& [key, old] : tiles_) {
    if (!wanted.contains(key)) ReplaceTile(key, {});
  }
  for (const auto& [key, content] : wanted) {
    const auto old = tiles_.find(key);
    if (old == tiles_.end() || old->second != content) ReplaceTile(key, content);
  }
  tiles_ = std::move(wanted);
  return true;
}

void NavMesh::ReplaceTile(TileKey key, std::span<const Footprint> footprints) {
  const auto [x, z] = key;
  if (const dtTileRef old = mesh_->getTileRefAt(x, z, 0)) mesh_->removeTile(old, nullptr, nullptr);
  if (footprints.empty()) return;
  const NavTile tile = NavTile::Bake(x, z, footprints);
  // On success the mesh owns the data and frees it with the tile; on failure it is still ours to
  // free.
  if (tile.data && dtStatusFailed(mesh_->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
    dtFree(tile.data);
    throw std::runtime_error("A tile does not fit into the navigation mesh");
  }
}

std::optional<NavMesh::Place> NavMesh::Nearest(Vec3 point, float range) const {
  // The negated comparison turns away NaN coordinates too.
  if (!(glm::length(point) < worldReach)) return std::nullopt;
  const Vec3 extents(range);
  Place place;
  query_->findNearestPoly(&point.x, &extents.x, &anyGround, &place.polygon, &place.point.x);
  return place.polygon ? std::optional(place) : std::nullopt;
}

std::optional<NavMesh::Place> NavMesh::Nearest(Vec3 point) const {
  if (tiles_.empty()) return std::nullopt;
  // A hit within the range lies in a sphere that the box covers, so nothing outside can be nearer.
  // A hit 3 units away is refused at range 1 and settled at range 4.
  for (const float range : {1.0f, 4.0f, 16.0f, 64.0f, 256.0f}) {
    // A polygon is found by its bounding box, so one beyond the range may hide a nearer one.
    const auto place = Nearest(point, range);
    if (place && glm::distance(place->point, point) <= range) return place;
  }
  return std::nullopt;
}

NavMesh::Route NavMesh::FindRoute(const Place& from, const Place& to) {
  Route route{.polygons = StraightRoute(from, to), .end = to.point};
  if (!route.polygons.empty()) return route;
  route.polygons = SearchRoute(from, to);
  // When the goal cannot be reached, Detour's route leads to the polygon it found nearest to it.
  // The end then moves to the point of that polygon closest to the goal.
  route.partial = route.polygons.back() != to.polygon;
  if (route.partial) query_->closestPointOnPoly(route.polygons.back(), &to.point.x, &route.end.x, nullptr);
  return route;
}

// Most walks are in plain sight: they need no search and get none of its detours.
std::vector<NavMesh::Polygon> NavMesh::StraightRoute(const Place& from, const Place& to) const {
  if (from.polygon == to.polygon) return {from.polygon};
  std::array<Polygon, maxRoutePolygons> crossed;
  int count = 0;
  float reached = 0;
  Vec3 wallNormal;
  // Detour sets `reached` to the fraction of the way at which a wall stops the ray, or to a huge
  // value if none does. A full array may have been cut short, so it is left to the search.
  query_->raycast(from.polygon, &from.point.x, &to.point.x, &anyGround, &reached, &wallNormal.x, crossed.data(), &count,
                  maxRoutePolygons);
  // A goal on an edge lies in two polygons, and the ray may end in either.
  if (reached < 1 || count == maxRoutePolygons) return {};
  return {crossed.begin(), crossed.begin() + count};
}

const std::vector<NavMesh::Polygon>& NavMesh::SearchRoute(const Place& from, const Place& to) {
  // Cleared before the lookup, because clearing later would void the reference that is returned.
  if (searches_.size() >= maxCachedSearches) searches_.clear();
  // The key leaves out the exact points, so walks between the same two polygons share an entry. A
  // new entry starts empty, and a finished one has at least one polygon.
  std::vector<Polygon>& polygons = searches_[{from.polygon, to.polygon}];
  if (!polygons.empty()) return polygons;
  std::array<Polygon, maxRoutePolygons> found{from.polygon};
  int count = 0;
  query_->findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &anyGround, found.data(), &count,
                   maxRoutePolygons);
  // If the search yields nothing, the start polygon put into `found` remains; FindRoute relies on
  // a last polygon being there.
  polygons.assign(found.begin(), found.begin() + std::max(count, 1));
  return polygons;
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to) {
  const auto start = Nearest(from);
  const auto goal = Nearest(to);
  if (!start || !goal) return {};
  const Route route = FindRoute(*start, *goal);
  return {route.partial ? NavPathStatus::Partial : NavPathStatus::Complete,
          Corners(start->point, route.end, route.polygons)};
}

std::vector<Vec3> NavMesh::Corners(Vec3 from, Vec3 to, std::span<const Polygon> polygons) const {
  // A way through n polygons crosses n - 1 edges, so with both ends it has at most n + 1 corners.
  std::array<Vec3, maxRoutePolygons + 1> corners;
  int count = 0;
  query_->findStraightPath(&from.x, &to.x, polygons.data(), Count(polygons), &corners[0].x, nullptr, nullptr, &count,
                           Count(corners));
  return {corners.begin(), corners.begin() + count};
}

}  // namespace gw
