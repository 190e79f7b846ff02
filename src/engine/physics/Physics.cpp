/*
 * Keeps enabled colliders in numbered slots, answers overlap and ray queries, and reports new
 * contacts in the physics phase. A change only marks a slot stale; Near calls Refresh before it
 * searches, so queries see current shapes. The search narrows from grid cells to bounding boxes,
 * and the callers then test the exact shapes. For contacts, NoteSpawnPoints records where a
 * collider starts, and Sweep follows the path from there to where it is now.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/scene/Engine.h"

namespace gw {
namespace {

// A move is tested in steps no longer than the mover is thick, within these bounds.
constexpr float shortestSweepStep = 0.05f;
constexpr int maxSweepSteps = 128;
// A longer move in one frame is a jump, which touches nothing on the way.
constexpr float longestSweep = 24;
// Larger than the tolerance of the exact overlap test, so that the bounding boxes do not rule out
// shapes which that test would accept.
constexpr float boundsMargin = 1e-3f;

// Asked again before each contact, because a listener may have disabled or doomed either collider
// in the meantime.
bool IsPresent(const Ref<Collider>& collider) {
  return collider && collider->IsActiveAndEnabled() && !collider->GetNode().IsDoomed();
}

// The first of the steps along `move`, which ends where `shape` is, at which it overlaps `other`.
std::optional<int> FirstTouch(Shape shape, Vec3 move, int steps, const Shape& other) {
  const Vec3 end = shape.center;
  for (int step = 0; step <= steps; ++step) {
    // The last step takes the exact end, which avoids rounding and, when `steps` is 0, the
    // division. Of 4 steps, step 1 lies three quarters of the move before the end.
    shape.center = step == steps ? end : end - move * Fraction(steps - step, steps);
    if (shape.Overlaps(other)) return step;
  }
  return std::nullopt;
}

}  // namespace

Physics::Physics() {
  Engine::On(Phase::Input).Add(this, &Physics::NoteSpawnPoints);
  Engine::On(Phase::Physics).Add(this, &Physics::ReportContacts);
  ColliderPointer::Instance();
}

void Physics::Add(Collider& collider) {
  // With no slot free, a new one is made and put on the free list, from which it is taken at once
  // below.
  if (freeSlots_.empty()) {
    freeSlots_.push_back(Count(slots_));
    slots_.emplace_back();
  }
  collider.slot_ = freeSlots_.back();
  freeSlots_.pop_back();
  slots_[collider.slot_] = &collider;
  // Comes after the slot is set, since Changed ignores a collider without one. The next Refresh
  // then puts it in the grid.
  collider.Changed();
}

void Physics::Remove(Collider& collider) {
  if (collider.slot_ < 0) return;
  grid_.Erase(collider.slot_, std::exchange(collider.cells_, {}));
  slots_[collider.slot_] = nullptr;
  freeSlots_.push_back(std::exchange(collider.slot_, -1));
  // The slot may still be in the stale list. Refresh skips it while it is empty; if it is reused
  // first, it may be listed twice, and the second entry finds the flag already cleared.
  collider.isStale_ = false;
  collider.sweepStart_.reset();
  collider.touching_.clear();
}

void Physics::Refresh() {
  for (const int slot : stale_) {
    Collider* collider = slots_[slot];
    if (!collider || !std::exchange(collider->isStale_, false)) continue;
    collider->shape_ = collider->WorldShape();
    collider->reach_ = collider->shape_.Reach() + boundsMargin;
    const auto cells = ColliderGrid::Cells::Around(collider->shape_.center, collider->reach_);
    // A move within the same cells leaves the grid alone. For a new collider the old cells are
    // empty, so the Erase below does nothing.
    if (cells == collider->cells_) continue;
    grid_.Erase(slot, std::exchange(collider->cells_, cells));
    grid_.Insert(slot, cells);
  }
  stale_.clear();
}

std::vector<Collider*> Physics::Near(Vec3 center, Vec3 reach, LayerMask layers) {
  Refresh();
  std::vector<Collider*> found;
  const auto consider = [&](Collider* collider) {
    if (!collider) return;
    // Boxes meet when, on each axis, their centers are no further apart than their half sizes
    // together. This also drops what merely shares a wrapped bucket.
    if (!glm::all(glm::lessThanEqual(glm::abs(collider->shape_.center - center), collider->reach_ + reach))) return;
    const Node& node = collider->GetNode();
    if (!node.IsDoomed() && (layers == allLayers || (layers & MaskOf(node.layer)))) found.push_back(collider);
  };
  // For an area of very many cells it is simpler to test all slots than to gather ids from the
  // buckets.
  if (const auto cells = ColliderGrid::Cells::Around(center, reach); cells.IsHuge()) {
    std::ranges::for_each(slots_, consider);
  } else {
    for (const int slot : grid_.Find(cells)) consider(slots_[slot]);
  }
  // Slots are reused, so their order says nothing about age.
  std::ranges::sort(found, {}, &Object::InstanceId);
  return found;
}

std::vector<Ref<Collider>> Physics::Overlap(const Shape& shape, LayerMask layers) {
  std::vector<Ref<Collider>> found;
  for (Collider* collider : Near(shape.center, shape.Reach(), layers)) {
    if (shape.Overlaps(collider->shape_)) found.emplace_back(collider);
  }
  return found;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
  return Instance().Overlap({.center = center, .radius = std::max(radius, 0.0f)}, layers);
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers) {
  return Instance().Overlap({center, glm::abs(halfSize), 0, glm::mat3_cast(rotation)}, layers);
}

std::vector<RayHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
  direction = Normalized(direction);
  const Vec3 half = direction * (maxDistance / 2);
  std::vector<RayHit> hits;
  // Without a direction there is no ray, and so no hit.
  if (direction == Vec3()) return hits;
  // The box around the ray's segment: centered halfway along it, with half its extent on each
  // axis.
  for (Collider* collider : Instance().Near(origin + half, glm::abs(half), layers)) {
    if (const auto distance = collider->shape_.RayEntry(origin, direction, maxDistance)) {
      hits.push_back({collider, origin + direction * *distance, *distance});
    }
  }
  // Stable, so that hits at equal distance stay oldest first.
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
  const auto hits = RaycastAll(origin, direction, maxDistance, layers);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

// The started colliders that somebody listens to, the oldest first. No other collider looks for contacts.
std::vector<Ref<Collider>> Physics::Listening() {
  std::vector<Ref<Collider>> listening;
  for (Collider* collider : slots_) {
    if (!collider || !collider->hasStarted_) continue;
    const Node& node = collider->GetNode();
    // The listeners are looked up again only when the node's component count differs from the last
    // one seen.
    if (std::exchange(collider->componentsSeen_, node.RawComponents().size()) != node.RawComponents().size()) {
      collider->listeners_ = node.GetComponents<TriggerListener>();
    }
    if (!collider->listeners_.empty()) listening.emplace_back(collider);
  }
  std::ranges::sort(listening, {}, [](const Ref<Collider>& collider) { return collider->InstanceId(); });
  return listening;
}

// A new bullet makes its first move before its first contacts, and must not skip what it was shot from within.
void Physics::NoteSpawnPoints() {
  for (const Ref<Collider>& collider : Listening()) {
    // Computed afresh, because `shape_` may not have been refreshed yet. A collider that already
    // has a start keeps it; Sweep moves it on.
    if (!collider->sweepStart_) collider->sweepStart_ = collider->WorldShape().center;
  }
}

void Physics::ReportContacts() {
  // While time stands still nothing is swept and the start points stay, so a move made meanwhile
  // is followed in the next sweep.
  if (Time::DeltaTime() <= 0) return;
  for (const Ref<Collider>& collider : Listening()) {
    if (!IsPresent(collider)) continue;
    // A copy, so that the loop does not depend on the collider's own list while listeners run.
    const auto listeners = collider->listeners_;
    for (const Ref<Collider>& other : Sweep(*collider)) {
      if (!IsPresent(collider) || !IsPresent(other)) continue;
      for (const auto& listener : listeners) {
        if (listener && other) Guarded([&] { listener->OnTriggerEnter(other); });
      }
    }
  }
}

// Follows the collider's move of this frame. Gives the colliders that it newly met, the earliest first.
std::vector<Ref<Collider>> Physics::Sweep(Collider& collider) {
  Refresh();
  const Shape& shape = collider.shape_;
  // Also stores the present position as the start of the next sweep. Without a noted start the
  // move is zero.
  Vec3 move = shape.center - std::exchange(collider.sweepStart_, shape.center).value_or(shape.center);
  // Written as a negation so that a length that is not a number counts as a jump too.
  if (!(glm::length(move) <= longestSweep)) move = {};
  const float stepLength = std::max(shape.Thickness(), shortestSweepStep);
  // A sphere of radius 0.5 that moves 3 takes 6 steps. A very thin shape that moves 24 would need
  // 480 and is held to 128.
  const int steps = std::min(CeilToInt(glm::length(move) / stepLength), maxSweepSteps);

  // Rebuilt below from what overlaps at the end of the move. Something only passed through is not
  // kept, so it can be met again next frame.
  const auto before = std::exchange(collider.touching_, {});
  std::multimap<int, Ref<Collider>> met;
  // This box encloses the whole path, from the start of the move to its end.
  for (Collider* other : Near(shape.center - move / 2.0f, collider.reach_ + glm::abs(move) / 2.0f, allLayers)) {
    if (&other->GetNode() == &collider.GetNode() || !(collider.isTrigger || other->isTrigger)) continue;
    if (shape.Overlaps(other->shape_)) collider.touching_.emplace_back(other);
    if (std::ranges::any_of(before, [&](const Ref<Collider>& known) { return known.Get() == other; })) continue;
    if (const auto step = FirstTouch(shape, move, steps, other->shape_)) met.emplace(*step, other);
  }
  const auto ordered = std::views::values(met);
  return {ordered.begin(), ordered.end()};
}

}  // namespace gw
