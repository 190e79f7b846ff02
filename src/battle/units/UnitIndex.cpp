/*
 * Answers questions about nearby units from a k-d tree kept in one array. Build notes where each
 * unit stands and Split orders the entries in place, the middle of each span dividing the rest by
 * x and z in turn. Walk retraces those middles, so the two must agree on the middle, the order of
 * axes and kLeafSize. The queries filter in their own code and test there whether a unit is still
 * up.
 */
#include "battle/units/UnitIndex.h"

#include "battle/units/UnitC.h"
#include "engine/core/Numbers.h"

namespace gw {

namespace {

// Fewer entries than this are quicker to scan than to split.
constexpr size_t kLeafSize = 8;

Vec2 OnGround(Vec3 point) { return {point.x, point.z}; }

float SquaredDistance(Vec2 a, Vec2 b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

}  // namespace

// No unit may be null here, though one may be gone by the time of a query.
void UnitIndex::Build(std::vector<Ref<UnitC>> units) {
  units_ = std::move(units);
  entries_.clear();
  for (int i = 0; i < Count(units_); ++i) entries_.push_back({OnGround(units_[i]->Position()), i});
  Split(entries_, 0);
}

void UnitIndex::Split(std::span<Entry> entries, int axis) {
  if (entries.size() <= kLeafSize) return;
  const size_t middle = entries.size() / 2;
  // Nine entries put the fifth smallest in the middle, with four no greater before it and four no
  // smaller after it.
  std::ranges::nth_element(entries, entries.begin() + middle, {}, [axis](const Entry& e) { return e.place[axis]; });
  Split(entries.first(middle), 1 - axis);
  Split(entries.subspan(middle + 1), 1 - axis);
}

template <class Visit>
void UnitIndex::Walk(std::span<const Entry> entries, int axis, Vec2 point, const float& limit, const Visit& visit) {
  if (entries.size() <= kLeafSize) {
    for (const Entry& entry : entries) visit(entry);
    return;
  }
  const size_t middle = entries.size() / 2;
  const float offset = point[axis] - entries[middle].place[axis];
  const auto low = entries.first(middle), high = entries.subspan(middle + 1);
  visit(entries[middle]);
  Walk(offset < 0 ? low : high, 1 - axis, point, limit, visit);
  if (offset * offset <= limit) Walk(offset < 0 ? high : low, 1 - axis, point, limit, visit);
}

Ref<UnitC> UnitIndex::Nearest(const Search& search) const {
  const Vec2 from = OnGround(search.from), center = OnGround(search.center);
  // Nothing farther away than this can lie in the area; the margin covers rounding.
  const float farthest = (search.range + GroundDistance(search.from, search.center)) * 1.001f;
  float best = farthest * farthest;
  const Ref<UnitC>* nearest = nullptr;
  Walk(entries_, 0, from, best, [&](const Entry& entry) {
    const float distance = SquaredDistance(entry.place, from);
    if (distance > best || std::sqrt(SquaredDistance(entry.place, center)) > search.range) return;
    const Ref<UnitC>& unit = units_[entry.unit];
    if (!unit || unit->IsDown() || !unit->IsAdmittedBy(search.atkGoal)) return;
    best = distance;
    nearest = &unit;
  });
  return nearest ? *nearest : nullptr;
}

std::vector<Ref<UnitC>> UnitIndex::Within(Vec3 center, float radius) const {
  const Vec2 point = OnGround(center);
  const float limit = radius * radius;
  std::vector<int> found;
  Walk(entries_, 0, point, limit, [&](const Entry& entry) {
    if (SquaredDistance(entry.place, point) <= limit) found.push_back(entry.unit);
  });
  // The tree visits entries in its own order; sorting the indices brings back the caller's.
  std::ranges::sort(found);

  std::vector<Ref<UnitC>> units;
  for (const int i : found) {
    if (units_[i] && !units_[i]->IsDown()) units.push_back(units_[i]);
  }
  return units;
}

}  // namespace gw
