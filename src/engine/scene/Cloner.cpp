/*
 * Copies a tree in two passes: first the nodes and bare components, noting the copy of each
 * original, then the fields of the components. Fields come last so that the cloner they are given
 * already knows every copy, even of something later in the tree.
 */
#include "engine/scene/Cloner.h"

#include "engine/scene/Registry.h"

namespace gw {
namespace {

// Nodes and components, so that the maps of copies are sized once.
std::pair<size_t, size_t> Counted(const Node& node) {
  // Doomed children are counted too although they are not copied, so the counts are an upper
  // bound.
  std::pair<size_t, size_t> counts{1, node.RawComponents().size()};
  for (const auto& child : node.RawChildren()) {
    const auto [nodes, components] = Counted(*child);
    counts.first += nodes;
    counts.second += components;
  }
  return counts;
}

}  // namespace

std::unique_ptr<Node> Cloner::Copy(const Node& original) {
  Cloner cloner;
  const auto [nodes, components] = Counted(original);
  cloner.copies_.reserve(nodes + components);
  cloner.components_.reserve(components);
  std::unique_ptr<Node> copy = cloner.CopyTree(original);
  for (const auto& [from, to, type] : cloner.components_) {
    for (const Field& field : type->Fields()) field.type->copy(field.In(*from), field.In(*to), cloner);
  }
  return copy;
}

std::unique_ptr<Node> Cloner::CopyTree(const Node& original) {
  std::unique_ptr<Node> copy(new Node);
  // Noted before the children are copied; components are noted in the same map, by their own
  // addresses.
  copies_[&original] = copy.get();
  copy->name = original.name;
  copy->tag = original.tag;
  copy->layer = original.layer;
  copy->isPersistent = original.isPersistent;
  copy->position_ = original.position_;
  copy->rotation_ = original.rotation_;
  copy->scale_ = original.scale_;
  copy->activeSelf_ = original.activeSelf_;
  copy->components_.reserve(original.components_.size());
  copy->children_.reserve(original.children_.size());
  for (const auto& component : original.components_) {
    const ComponentType& type = ComponentType::Of(*component);
    copy->Attach(type.create());
    // Relies on Attach putting the new component last.
    Component* added = copy->components_.back().get();
    added->SetEnabled(component->IsEnabled());
    copies_[component.get()] = added;
    // The fields wait for the second pass in Copy; until then the component has the values its
    // type creates it with.
    components_.push_back({component.get(), added, &type});
  }
  for (const auto& child : original.children_) {
    // A doomed child is left out with all below it, so nothing in that branch has an entry in
    // `copies_`.
    if (!child->isDoomed_) copy->Adopt(CopyTree(*child));
  }
  return copy;
}

}  // namespace gw
