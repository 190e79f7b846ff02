/*
 * Bakes one square of ground into Detour tile data. Footprints are painted into a grid of heights,
 * the grid becomes a Recast heightfield, and Recast derives regions, outlines and polygons from
 * it. The grid is wider than the tile by a border on every side, so that the ground just beyond
 * the edge is known when the tile's outlines are drawn.
 */
#include "engine/navigation/NavTile.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/core/Numbers.h"

namespace gw {
namespace {

constexpr int side = NavTile::cells + 2 * NavTile::borderCells;
// A power of two, so that ground at a whole or half height is met exactly.
constexpr float cellHeight = 1.0f / 128;
constexpr float lowest = -16;
// The 48 units from lowest to highest make 6144 cells of height, within the 8191 that a Recast
// span can hold.
constexpr float highest = 32;
constexpr float headroom = 1;
constexpr float climb = 0.5f;
constexpr float maxOutlineErrorCells = 1.1f;
constexpr int maxPolygonCorners = 6;
constexpr int noGround = 0;

int ToCells(float height) { return RoundToInt(height / cellHeight); }

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("The navigation mesh could not be baked");
}

template <class Visit>
void ForEachCell(const Footprint& footprint, Vec2 origin, Visit visit) {
  const Vec2 low = (footprint.center - footprint.Reach() - origin) / NavTile::cellSize;
  const Vec2 high = (footprint.center + footprint.Reach() - origin) / NavTile::cellSize;
  const int lastX = std::min(FloorToInt(high.x), side - 1);
  const int lastZ = std::min(FloorToInt(high.y), side - 1);
  for (int z = std::max(FloorToInt(low.y), 0); z <= lastZ; ++z) {
    for (int x = std::max(FloorToInt(low.x), 0); x <= lastX; ++x) {
      // A cell belongs to the footprint when its centre does. The loop bounds have already cut off
      // what lies outside the grid.
      if (footprint.Contains(origin + (Vec2(x, z) + 0.5f) * NavTile::cellSize)) visit(z * side + x);
    }
  }
}

// The height of the ground in each cell. Where areas overlap, the highest counts.
std::vector<int> GroundHeights(Vec2 origin, std::span<const Footprint> footprints) {
  std::vector<int> heights(side * side, noGround);
  for (const Footprint& area : footprints) {
    // Heights count from `lowest`, so ground at 0 becomes 16 * 128 = 2048. The minimum of 1 keeps
    // the lowest ground distinct from noGround.
    const int top = std::clamp(ToCells(area.height - lowest), 1, ToCells(highest - lowest));
    if (!area.blocks) ForEachCell(area, origin, [&](int cell) { heights[cell] = std::max(heights[cell], top); });
  }
  // A pass of its own after all ground, so an obstacle clears its cells whatever the order, and at
  // any height.
  for (const Footprint& obstacle : footprints) {
    if (obstacle.blocks) ForEachCell(obstacle, origin, [&](int cell) { heights[cell] = noGround; });
  }
  return heights;
}

void BuildPolygons(Vec2 origin, const std::vector<int>& heights, rcPolyMesh& polygons) {
  rcContext context(false);
  const Vec3 low(origin.x, lowest, origin.y);
  const Vec3 high(origin.x + side * NavTile::cellSize, highest, origin.y + side * NavTile::cellSize);
  rcHeightfield field;
  Require(rcCreateHeightfield(&context, field, side, side, &low.x, &high.x, NavTile::cellSize, cellHeight));
  for (int cell = 0; cell < side * side; ++cell) {
    if (heights[cell] == noGround) continue;
    // A solid column from the bottom up to the ground, whose top is the walkable surface.
    Require(rcAddSpan(&context, field, cell % side, cell / side, 0, heights[cell], RC_WALKABLE_AREA, 1));
  }

  rcCompactHeightfield compact;
  rcContourSet outlines;
  // Neighbouring cells connect when their heights differ by at most `climb`, 64 cells. The ground
  // is not eroded by a body's radius; room around obstacles comes from their footprints.
  Require(rcBuildCompactHeightfield(&context, ToCells(headroom), ToCells(climb), field, compact));
  Require(rcBuildRegionsMonotone(&context, compact, NavTile::borderCells, 0, side * side));
  Require(rcBuildContours(&context, compact, maxOutlineErrorCells, 0, outlines));
  // Without outlines the polygon mesh stays empty, and Bake returns a tile with null data.
  if (outlines.nconts > 0) Require(rcBuildPolyMesh(&context, outlines, maxPolygonCorners, polygons));
}

}  // namespace

NavTile NavTile::Bake(int x, int z, std::span<const Footprint> footprints) {
  // The grid starts one border before the tile: tile 1 begins at 16, its grid at 15.5.
  const Vec2 origin = Vec2(x, z) * width - border;
  rcPolyMesh polygons;
  BuildPolygons(origin, GroundHeights(origin, footprints), polygons);
  if (polygons.npolys == 0) return {};
  // Detour's default filter passes polygons that have a flag set; without one, queries would find
  // no ground.
  std::fill_n(polygons.flags, polygons.npolys, 1);

  dtNavMeshCreateParams params{
      .verts = polygons.verts,
      .vertCount = polygons.nverts,
      .polys = polygons.polys,
      .polyFlags = polygons.flags,
      .polyAreas = polygons.areas,
      .polyCount = polygons.npolys,
      .nvp = polygons.nvp,
      .tileX = x,
      .tileY = z,
      .walkableHeight = headroom,
      .walkableClimb = climb,
      .cs = cellSize,
      .ch = cellHeight,
  };
  // Recast has already taken the border off these bounds, so they span the tile and not the whole
  // grid.
  rcVcopy(params.bmin, polygons.bmin);
  rcVcopy(params.bmax, polygons.bmax);
  NavTile tile;
  Require(dtCreateNavMeshData(&params, &tile.data, &tile.size));
  return tile;
}

}  // namespace gw
