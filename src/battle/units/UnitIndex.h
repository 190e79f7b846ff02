#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace gw {

class UnitC;

// Finds units by where they stood when it was built, on the ground plane: a k-d tree laid out in one array. Units that
// are gone or Dead by now are passed over.
class UnitIndex {
 public:
  struct Search {
    Vec3 from;
    // Only units within `range` of `center` count.
    Vec3 center;
    float range = 0;
    int atkGoal = 1;  // an AttackGoal
  };

  void Build(std::vector<Ref<UnitC>> units);

  Ref<UnitC> Nearest(const Search& search) const;
  // In the order in which they were given.
  std::vector<Ref<UnitC>> Within(Vec3 center, float radius) const;

 private:
  struct Entry {
    Vec2 place;
    int unit;
  };

  static void Split(std::span<Entry> entries, int axis);
  // Visits at least the entries within sqrt(limit) of `point`; the visitor may lower the limit.
  template <class Visit>
  static void Walk(std::span<const Entry> entries, int axis, Vec2 point, const float& limit, const Visit& visit);

  std::vector<Ref<UnitC>> units_;
  std::vector<Entry> entries_;
};

}  // namespace gw
