/*
 * Spreads ids over a fixed table of buckets by wrapping cell numbers, so distant cells can share a
 * bucket and Find gives candidates, not exact hits. Rectangles of too many cells go to one list
 * that each Find includes. Erase needs the same cells as Insert, since they alone tell where the
 * id lies.
 */
#include "engine/physics/ColliderGrid.h"

#include "engine/core/Numbers.h"

namespace gw {
namespace {

constexpr float cellSize = 3;
constexpr float farthestCell = 1e6f;
constexpr int hugeCellCount = 256;

// The clamp keeps the result within what an int can hold.
int CellOf(float coordinate) { return FloorToInt(std::clamp(coordinate / cellSize, -farthestCell, farthestCell)); }

}  // namespace

ColliderGrid::Cells ColliderGrid::Cells::Around(Vec3 center, Vec3 reach) {
  return {{CellOf(center.x - reach.x), CellOf(center.z - reach.z)},
          {CellOf(center.x + reach.x), CellOf(center.z + reach.z)}};
}

bool ColliderGrid::Cells::IsHuge() const { return int64_t{high.x - low.x + 1} * (high.y - low.y + 1) > hugeCellCount; }

template <class Visit>
void ColliderGrid::ForEachBucket(const Cells& cells, Visit visit) {
  // Past 64 cells the wrap would visit the same buckets again.
  const glm::ivec2 last = glm::min(cells.high, cells.low + (side - 1));
  for (int z = cells.low.y; z <= last.y; ++z) {
    // The mask wraps negative cells too: -1 becomes 63.
    for (int x = cells.low.x; x <= last.x; ++x) visit((z & (side - 1)) * side + (x & (side - 1)));
  }
}

void ColliderGrid::Insert(int id, const Cells& cells) {
  if (cells.IsHuge()) return huge_.push_back(id);
  ForEachBucket(cells, [&](int bucket) { buckets_[bucket].push_back(id); });
}

void ColliderGrid::Erase(int id, const Cells& cells) {
  if (cells.IsHuge()) {
    std::erase(huge_, id);
  } else {
    ForEachBucket(cells, [&](int bucket) { std::erase(buckets_[bucket], id); });
  }
}

std::vector<int> ColliderGrid::Find(const Cells& cells) const {
  std::vector<int> ids = huge_;
  ForEachBucket(cells, [&](int bucket) { ids.insert(ids.end(), buckets_[bucket].begin(), buckets_[bucket].end()); });
  std::ranges::sort(ids);
  ids.erase(std::ranges::unique(ids).begin(), ids.end());
  return ids;
}

}  // namespace gw
