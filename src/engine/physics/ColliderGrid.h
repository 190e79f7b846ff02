#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace gw {

// Finds the few colliders near a place: a uniform grid over the ground that wraps round, so it has no edges.
class ColliderGrid {
 public:
  // A rectangle of cells, both ends included. The default holds none.
  struct Cells {
    glm::ivec2 low{0};
    glm::ivec2 high{-1};

    static Cells Around(Vec3 center, Vec3 reach);
    bool IsHuge() const;
    bool operator==(const Cells&) const = default;
  };

  void Insert(int id, const Cells& cells);
  void Erase(int id, const Cells& cells);
  // Every id that may be in those cells, once each, ascending.
  std::vector<int> Find(const Cells& cells) const;

 private:
  static constexpr int side = 64;

  template <class Visit>
  static void ForEachBucket(const Cells& cells, Visit visit);

  std::vector<std::vector<int>> buckets_{side * side};
  // The ground and the like, which would fill too many cells.
  std::vector<int> huge_;
};

}  // namespace gw
