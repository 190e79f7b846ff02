#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"

namespace gw {

class ComponentType;

// Copies a tree of nodes with the listed fields of their components.
class Cloner {
 public:
  // The copy has no parent and is not in the scene yet.
  static std::unique_ptr<Node> Copy(const Node& original);

  // The copy of what `ref` points at, or the same object when that lies outside the tree.
  template <class T>
  Ref<T> Remap(const Ref<T>& ref) const {
    const auto copy = copies_.find(dynamic_cast<const Object*>(ref.Get()));
    return copy == copies_.end() ? ref : Ref<T>(dynamic_cast<T*>(copy->second), *copy->second);
  }

 private:
  std::unique_ptr<Node> CopyTree(const Node& original);

  std::unordered_map<const Object*, Object*> copies_;
  struct Copied {
    Component* original;
    Component* copy;
    const ComponentType* type;
  };
  std::vector<Copied> components_;
};

}  // namespace gw
