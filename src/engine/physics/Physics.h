#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/physics/Collider.h"

namespace gw {

// A set of node layers, one bit each.
using LayerMask = uint32_t;
constexpr LayerMask allLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) { return layer >= 0 && layer < 32 ? LayerMask{1} << layer : 0; }
// The layer "Ground": what a pointer aims at to give a place on the map.
constexpr int groundLayer = 8;

struct RayHit {
  Ref<Collider> collider;
  Vec3 point;
  float distance = 0;
};

// Answers which colliders are where, and reports contacts. Queries see every move at once, include triggers, and pass
// over nodes that are about to be destroyed.
class Physics : public Singleton<Physics> {
 public:
  Physics();

  // Every collider whose volume reaches into the given one, the oldest first.
  static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = allLayers);
  static std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers = allLayers);

  // The nearest hit, and all hits with the nearest first.
  static std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers = allLayers);
  static std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers = allLayers);

 private:
  friend class Collider;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Refresh();
  // The colliders whose bounding boxes touch that box.
  std::vector<Collider*> Near(Vec3 center, Vec3 reach, LayerMask layers);
  std::vector<Ref<Collider>> Overlap(const Shape& shape, LayerMask layers);

  std::vector<Ref<Collider>> Listening();
  void NoteSpawnPoints();
  void ReportContacts();
  std::vector<Ref<Collider>> Sweep(Collider& collider);

  std::vector<Collider*> slots_;
  std::vector<int> freeSlots_, stale_;
  ColliderGrid grid_;
};

}  // namespace gw
