#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw {

// Where a new node goes.
struct Placement {
  Ref<Node> parent;              // None: the top of the scene.
  std::optional<Vec3> position;  // In the world. None: the original's local position.
  std::optional<Quat> rotation;
};

// An object of the scene: a name, a place, components and children.
class Node final : public Object {
 public:
  static Ref<Node> Create(std::string name, Ref<Node> parent = {});

  // Copies this tree, a template or a live node, into the scene. Fields that point into the tree point into the copy.
  Ref<Node> Clone(const Placement& placement = {}) const;

  // Takes effect at the end of the frame. Until then handles work, but searches from above, layout and hit testing
  // pass over the node.
  void Destroy();
  // In game time. The earliest of several calls wins.
  void DestroyAfter(float seconds);
  void DestroyNow();
  void DestroyChildren();
  bool IsDoomed() const { return isDoomed_; }

  void SetActive(bool active);
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }

  // The tree. A node at the top has the scene's root as its parent.
  Ref<Node> Parent() const { return parent_; }
  // Keeps the local position, rotation and scale. None: the top of the scene.
  void SetParent(Ref<Node> parent);
  void SetParentKeepingPosition(Ref<Node> parent);
  std::vector<Ref<Node>> Children() const;
  int ChildCount() const;
  // Throws when there is no such child.
  Ref<Node> Child(int index) const;
  void SetAsFirstSibling();
  void SetAsLastSibling();
  // By a path of names joined by "/", inactive nodes included.
  Ref<Node> Find(std::string_view path) const;
  // The first of that name at any depth.
  Ref<Node> FindDescendant(std::string_view name) const;
  // "UIRoot/UIPanel/HeroPanel", for messages.
  std::string Path() const;
  // Whether this is `ancestor` or lies below it.
  bool IsWithin(const Node& ancestor) const;

  // The place.
  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
  // The product of the scales from the top down, signs included.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  const Mat4& WorldMatrix() const { return isWorldStale_ ? RefreshWorld() : world_; }

  // The components. T may also be an interface that a component implements.
  template <class T>
  Ref<T> AddComponent() {
    auto* component = new T;
    Attach(std::unique_ptr<Component>(component));
    return component;
  }
  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return Ref<T>(found, *component);
    }
    return {};
  }
  template <class T>
  Ref<T> GetOrAddComponent() {
    const Ref<T> found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }
  // The component on the node at `path`; empty when either is missing.
  template <class T>
  Ref<T> Find(std::string_view path) const {
    const Ref<Node> node = Find(path);
    return node ? node->GetComponent<T>() : Ref<T>();
  }

  // These search this node and then its descendants, in hierarchy order.
  enum class Search { ActiveOnly, All };
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
    std::vector<Ref<T>> found;
    Walk(search, [&](const Node& node) { node.Collect(found); });
    return found;
  }
  template <class T>
  Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
    Ref<T> found;
    Walk(search, [&](const Node& node) {
      if (!found) found = node.GetComponent<T>();
    });
    return found;
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    const Ref<T> found = GetComponent<T>();
    return found || !parent_ ? found : parent_->GetComponentInParent<T>();
  }

  // For the engine's own walks, which must not change the tree. The lists include doomed nodes.
  const std::vector<std::unique_ptr<Node>>& RawChildren() const { return children_; }
  const std::vector<std::unique_ptr<Component>>& RawComponents() const { return components_; }
  template <class Visit>
  void Walk(Search search, const Visit& visit) const {
    visit(const_cast<Node&>(*this));
    for (const auto& child : children_) {
      if (!child->isDoomed_ && (child->activeSelf_ || search == Search::All)) child->Walk(search, visit);
    }
  }

  std::string name;
  std::string tag;
  int layer = 0;
  // A node at the top of the scene that outlives scene changes.
  bool isPersistent = false;

 private:
  friend class Scene;
  friend class TemplateBuilder;
  friend class Cloner;

  Node() = default;

  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match, *component);
    }
  }

  void Attach(std::unique_ptr<Component> component);
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  static void EnterScene(const std::vector<Node*>& trees);
  void RefreshActive();
  void MarkActive(std::vector<Ref<Component>>& affected);
  void Retire();
  void Bury();
  void MarkWorldStale();
  const Mat4& RefreshWorld() const;

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 position_, scale_{1};
  Quat rotation_{1, 0, 0, 0};
  mutable Mat4 world_;
  mutable bool isWorldStale_ = true;
  // isInScene_ is false for the nodes of a template, which only serve to be cloned.
  bool activeSelf_ = true, activeInHierarchy_ = false, isInScene_ = false, isDoomed_ = false, isRetired_ = false;
};

template <class T>
Ref<T> Component::GetComponent() const {
  return node_->GetComponent<T>();
}

// Clones the node of `original` under `parent`, and gives the copy's component. The copy is active even when the
// original is a hidden sample row.
template <std::derived_from<Component> T>
Ref<T> CloneActive(const Ref<T>& original, Ref<Node> parent) {
  const Ref<Node> copy = original->GetNode().Clone({std::move(parent)});
  copy->SetActive(true);
  return copy->GetComponent<T>();
}

}  // namespace gw
