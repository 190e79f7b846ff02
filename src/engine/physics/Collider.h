#pragma once

#include <vector>

#include "engine/physics/ColliderGrid.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Node.h"

namespace gw {

class Collider;

// For a component that wants to hear of contacts with the colliders of its node.
class TriggerListener {
 public:
  // Once, when two colliders begin to overlap and at least one is a trigger; also when they do from the start. The
  // contacts of one frame come in the order they were met, after the component's Start.
  virtual void OnTriggerEnter(Ref<Collider> other) = 0;

 protected:
  ~TriggerListener() = default;
};

// A volume that queries, triggers and the pointer can find, while it is active and enabled. It pushes nothing.
// Sizes are in the node's own space. After changing one at run time, call Changed.
class Collider : public Component {
 public:
  virtual Shape WorldShape() const = 0;
  void Changed();

  const std::string& Tag() const { return GetNode().tag; }
  Vec3 Position() const { return GetNode().Position(); }

  Vec3 center;
  bool isTrigger = false;
  GW_FIELDS(center, isTrigger)

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override { Changed(); }
  void Start() override { hasStarted_ = true; }

 private:
  friend class Physics;

  int slot_ = -1;
  bool isStale_ = false;
  bool hasStarted_ = false;
  Shape shape_;
  Vec3 reach_;
  ColliderGrid::Cells cells_;

  std::vector<Ref<TriggerListener>> listeners_;
  size_t componentsSeen_ = 0;
  std::optional<Vec3> sweepStart_;
  std::vector<Ref<Collider>> touching_;
};

class SphereCollider : public Collider {
 public:
  Shape WorldShape() const override;

  float radius = 0.5f;
  GW_FIELDS_AFTER(Collider, radius)
};

// Stands along the node's y; `height` includes the two caps.
class CapsuleCollider : public Collider {
 public:
  Shape WorldShape() const override;

  float radius = 0.5f;
  float height = 2;
  GW_FIELDS_AFTER(Collider, radius, height)
};

class BoxCollider : public Collider {
 public:
  Shape WorldShape() const override;

  Vec3 size{1};
  GW_FIELDS_AFTER(Collider, size)
};

}  // namespace gw
