/*
 * Builds, moves, switches and destroys the trees of the scene, in which each parent owns its
 * children. New trees are adopted by a parent first and then enter the scene, where their flags
 * are set before components wake. Destroy only queues a node; Retire runs the last hooks down the
 * tree, and Bury ends the handles and passes the memory to the scene. World matrices are cached,
 * marked stale downwards and recomputed when read.
 */
#include "engine/scene/Node.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Wait.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/Scene.h"

namespace gw {
namespace {

Task<> DestroyLater(Node& node, float seconds) {
  co_await WaitSeconds(seconds);
  node.Destroy();
}

auto PlaceAmong(std::vector<std::unique_ptr<Node>>& siblings, const Node* node) {
  return std::ranges::find(siblings, node, &std::unique_ptr<Node>::get);
}

}  // namespace

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
  Node& node = (parent ? *parent : Scene::Root()).Adopt(std::unique_ptr<Node>(new Node));
  node.name = std::move(name);
  EnterScene({&node});
  return &node;
}

Ref<Node> Node::Clone(const Placement& placement) const {
  Node& parent = placement.parent.WasSet() ? *placement.parent : Scene::Root();
  Node& copy = parent.Adopt(Cloner::Copy(*this));
  // The place is set before the copy enters the scene, so that Awake already finds it there.
  if (placement.position) copy.SetPosition(*placement.position);
  if (placement.rotation) copy.SetRotation(*placement.rotation);
  EnterScene({&copy});
  return &copy;
}

void Node::Destroy() {
  // Template nodes are ignored, and a second call does not queue the node again.
  if (isInScene_ && !std::exchange(isDoomed_, true)) Scene::Instance().doomedNodes_.emplace_back(this);
}

void Node::DestroyAfter(float seconds) {
  if (seconds > 0) {
    DestroyLater(*this, seconds);
  } else {
    Destroy();
  }
}

void Node::DestroyNow() {
  // A hook that calls this again for a node already being retired returns here.
  if (isRetired_ || !isInScene_) return;
  isDoomed_ = true;
  Retire();
  // A hook may have destroyed an ancestor and buried this node with it. A second Bury would find
  // no parent to detach from.
  if (IsAlive()) Bury();
}

void Node::DestroyChildren() {
  for (const auto& child : children_) child->Destroy();
}

// Parents hear of it first, so that one can still move a borrowed child to safety.
void Node::Retire() {
  isRetired_ = true;
  // By index, because a hook may add a component and so reallocate the list.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->Retire();
  // A copy, because hooks may change children_ meanwhile. The parent test below then skips a child
  // that has moved away.
  std::vector<Node*> children;
  for (const auto& child : children_) children.push_back(child.get());
  for (Node* child : children) {
    if (child->parent_ == this) child->Retire();
  }
}

// The memory stays until the end of the frame, and longer while a Retained handle points at it.
void Node::Bury() {
  while (!children_.empty()) children_.back()->Bury();
  for (size_t i = 0; i < components_.size(); ++i) {
    // Does nothing for components retired before; it serves those that arrived while the hooks
    // ran.
    components_[i]->Retire();
    components_[i]->EndLife();
  }
  EndLife();
  // Read while the parent is still attached, so the node keeps its world position: local (1, 0, 0)
  // under an unrotated, unscaled parent at (10, 0, 0) becomes (11, 0, 0).
  position_ = Position();
  activeInHierarchy_ = isInScene_ = false;
  Scene::Instance().buriedNodes_.push_back(Detach());
}

void Node::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) RefreshActive();
}

// All flags change before any hook runs, so that each hook sees the whole new state.
void Node::RefreshActive() {
  // Handles rather than pointers, because one hook may destroy a component further down the list.
  std::vector<Ref<Component>> affected;
  MarkActive(affected);
  for (const auto& component : affected) {
    if (component) component->RefreshRunning();
  }
}

void Node::MarkActive(std::vector<Ref<Component>>& affected) {
  const bool active = activeSelf_ && parent_ && parent_->activeInHierarchy_;
  // When this node's state stays the same, so does everything below it: switching a node under a
  // hidden parent ends here.
  if (std::exchange(activeInHierarchy_, active) == active) return;
  Collect(affected);
  for (const auto& child : children_) child->MarkActive(affected);
}

void Node::EnterScene(const std::vector<Node*>& trees) {
  std::vector<Ref<Component>> components;
  for (const Node* tree : trees) {
    // A tree put under a template node stays outside the scene, and its components do not wake.
    if (!tree->parent_->isInScene_) continue;
    tree->Walk(Search::All, [&](Node& node) {
      node.isInScene_ = true;
      // Walk visits a parent before its children, so the parent's flag is already right.
      node.activeInHierarchy_ = node.activeSelf_ && node.parent_->activeInHierarchy_;
      node.Collect(components);
    });
  }
  // Two passes, so that this loop wakes the whole list before it enables the first component.
  for (const auto step : {&Component::Wake, &Component::RefreshRunning}) {
    for (const auto& component : components) {
      if (component) ((*component).*step)();
    }
  }
}

void Node::Attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.node_ = this;
  // Outside the scene the component waits for EnterScene to wake it.
  if (!isInScene_) return;
  added.Wake();
  added.RefreshRunning();
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  // The local values stay, but the world place depends on the new parent.
  child->MarkWorldStale();
  return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
  auto& siblings = std::exchange(parent_, nullptr)->children_;
  // Bury removes children from the end, so testing the last one first spares it a search.
  const auto place = siblings.back().get() == this ? siblings.end() - 1 : PlaceAmong(siblings, this);
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Node::SetParent(Ref<Node> parent) {
  Node& target = parent ? *parent : Scene::Root();
  if (&target == parent_) return;
  if (!isInScene_ || !target.isInScene_)
    throw std::logic_error(fmt::format("{} cannot move: not in the scene", Path()));
  // All checks come before Detach, so a refused move leaves the tree as it was.
  for (const Node* above = &target; above; above = above->parent_) {
    if (above == this) throw std::logic_error(fmt::format("{} cannot become its own descendant", Path()));
  }
  target.Adopt(Detach());
  RefreshActive();
}

void Node::SetParentKeepingPosition(Ref<Node> parent) {
  // Both are read before the move changes what they depend on. The scale stays local, so the size
  // in the world may change.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  SetParent(std::move(parent));
  SetPosition(position);
  SetRotation(rotation);
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  for (const auto& child : children_) {
    if (!child->isDoomed_) children.emplace_back(child.get());
  }
  return children;
}

int Node::ChildCount() const {
  return static_cast<int>(std::ranges::count_if(children_, [](const auto& child) { return !child->isDoomed_; }));
}

Ref<Node> Node::Child(int index) const {
  int before = index;
  for (const auto& child : children_) {
    // Doomed children do not use up the index: with a doomed A before B and C, index 1 is C. A
    // negative index never meets 0 and ends in the throw.
    if (!child->isDoomed_ && before-- == 0) return child.get();
  }
  throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
}

void Node::SetAsFirstSibling() {
  if (!parent_) return;
  const auto place = PlaceAmong(parent_->children_, this);
  // Rotating keeps the order of the others: moving C in A B C gives C A B.
  std::rotate(parent_->children_.begin(), place, place + 1);
}

void Node::SetAsLastSibling() {
  if (!parent_) return;
  const auto place = PlaceAmong(parent_->children_, this);
  std::rotate(place, place + 1, parent_->children_.end());
}

Ref<Node> Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->isDoomed_ || child->name != path.substr(0, slash)) continue;
    if (slash == path.npos) return child.get();
    // When the rest of the path is missing here, the next sibling of the same name is tried.
    if (Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
  }
  return {};
}

Ref<Node> Node::FindDescendant(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->isDoomed_) continue;
    if (child->name == name) return child.get();
    // Depth first: a match deep below an earlier child wins over a later direct child.
    if (Ref<Node> found = child->FindDescendant(name)) return found;
  }
  return {};
}

// Stops below a nameless parent, so the path has no leading slash.
std::string Node::Path() const { return parent_ && !parent_->name.empty() ? parent_->Path() + "/" + name : name; }

bool Node::IsWithin(const Node& ancestor) const {
  for (const Node* above = this; above; above = above->parent_) {
    if (above == &ancestor) return true;
  }
  return false;
}

void Node::SetLocalPosition(Vec3 position) {
  if (std::exchange(position_, position) != position) MarkWorldStale();
}

void Node::SetLocalRotation(Quat rotation) {
  if (std::exchange(rotation_, rotation) != rotation) MarkWorldStale();
}

void Node::SetLocalScale(Vec3 scale) {
  if (std::exchange(scale_, scale) != scale) MarkWorldStale();
}

// Multiplied from the rotations themselves, because the world matrix also holds the scales.
Quat Node::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }

Vec3 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

void Node::SetPosition(Vec3 position) {
  if (!parent_) return SetLocalPosition(position);
  // The parent's rotation and scale without its position. Undoing them turns a world offset into a
  // local one: under an unrotated parent of scale 2, an offset of 4 becomes 2.
  const glm::mat3 axes(parent_->WorldMatrix());
  const Vec3 offset = position - parent_->Position();
  if (axes == glm::mat3(1)) return SetLocalPosition(offset);
  // Under a parent of scale zero every local position is the same place.
  if (glm::determinant(axes) != 0) SetLocalPosition(glm::inverse(axes) * offset);
}

void Node::SetRotation(Quat rotation) {
  // The conjugate is the inverse only for quaternions of unit length.
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

// Everything below a stale node is stale too, which ends the walk early.
void Node::MarkWorldStale() {
  if (std::exchange(isWorldStale_, true)) return;
  for (const auto& component : components_) component->OnMoved();
  for (const auto& child : children_) child->MarkWorldStale();
}

const Mat4& Node::RefreshWorld() const {
  Mat4 local = glm::mat4_cast(rotation_);
  // Scaling the columns of the rotation applies the scale before the rotation.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
  local[3] = glm::vec4(position_, 1);
  // Reading the parent's matrix refreshes stale ancestors first, so no node becomes fresh below a
  // stale one. The early end in MarkWorldStale relies on that.
  world_ = parent_ ? parent_->WorldMatrix() * local : local;
  isWorldStale_ = false;
  return world_;
}

}  // namespace gw
