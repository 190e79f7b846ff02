/*
 * Keeps the live nodes under one root and drives their components: lookups walk the active nodes,
 * RunStarts and RunStep call the hooks, and Replace swaps the content. Destruction has two stages.
 * DestroyDoomed ends the life of what is queued and moves components to a buried list, and
 * FreeBuried releases the memory later, so a component's object outlasts the call that ends it.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Cloner.h"

namespace gw {
namespace {

template <class Test>
std::vector<Ref<Node>> ActiveNodes(const Test& test) {
  std::vector<Ref<Node>> found;
  Scene::Root().Walk(Node::Search::ActiveOnly, [&](Node& node) {
    if (test(node)) found.emplace_back(&node);
  });
  return found;
}

Ref<Node> First(const std::vector<Ref<Node>>& nodes) { return nodes.empty() ? nullptr : nodes.front(); }

}  // namespace

Scene::Scene() : root_(new Node) { root_->isInScene_ = root_->activeInHierarchy_ = true; }

// Takes the first match in walk order, but still visits all active nodes, as the full list is made
// first.
Ref<Node> Scene::Find(std::string_view name) {
  return First(ActiveNodes([&](const Node& node) { return node.name == name; }));
}

Ref<Node> Scene::FindWithTag(std::string_view tag) { return First(FindAllWithTag(tag)); }

std::vector<Ref<Node>> Scene::FindAllWithTag(std::string_view tag) {
  return ActiveNodes([&](const Node& node) { return node.tag == tag; });
}

void Scene::Replace(const Node& scene) {
  for (const Ref<Node>& node : root_->Children()) {
    if (!node->isPersistent) node->Destroy();
  }
  // The old nodes must be gone before the new ones are adopted, or both scenes would share the
  // root for a while.
  DestroyDoomed();
  mayKeepRetained_ = false;
  name_ = scene.name;
  ++generation_;

  const std::unique_ptr<Node> copy = Cloner::Copy(scene);
  std::vector<Node*> tops;
  // EnterScene runs once, after all tops hang under the root, so none enters a half-filled scene.
  for (auto& top : std::exchange(copy->children_, {})) tops.push_back(&root_->Adopt(std::move(top)));
  Node::EnterScene(tops);
}

void Scene::RunStarts() {
  // A Start may queue more components. The queue is swapped out before each pass, and passes go on
  // until it stays empty.
  while (!unstarted_.empty()) {
    for (const Ref<Component>& component : std::exchange(unstarted_, {})) {
      if (!component) continue;
      // One that was hidden again before its start is queued anew when it is shown.
      component->isStartQueued_ = component->isRunning_;
      if (!component->isRunning_) continue;
      // It joins all three lists here. RunStep drops it from a list after a pass in which hasStep_
      // is false for that step.
      for (auto& stepped : stepped_) stepped.push_back(component);
      Guarded([&] { component->Start(); });
    }
  }
}

void Scene::RunStep(Step step) {
  static constexpr void (Component::* hooks[])() = {&Component::FixedUpdate, &Component::Update,
                                                    &Component::LateUpdate};
  const auto index = static_cast<size_t>(step);
  RunStarts();
  for (const Ref<Component>& component : stepped_[index]) {
    if (component && component->isRunning_) Guarded([&] { ((*component).*hooks[index])(); });
  }
  std::erase_if(stepped_[index], [&](const auto& component) { return !component || !component->hasStep_[index]; });
}

void Scene::DestroyDoomed() {
  // Ending one object may doom others, so both queues are drained until neither refills.
  while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
    for (const Ref<Component>& handle : std::exchange(doomedComponents_, {})) {
      Component* component = handle.Get();
      if (!component) continue;
      component->Retire();
      component->EndLife();
      auto& siblings = component->node_->components_;
      // The place is looked up after EndLife, so a change to the list during that call does no
      // harm.
      const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
      buriedComponents_.push_back(std::move(*place));
      siblings.erase(place);
    }
    for (const Ref<Node>& node : std::exchange(doomedNodes_, {})) {
      if (node) node->DestroyNow();
    }
  }
}

// Retained objects may retain one another, so the end of a scene frees them all.
void Scene::FreeBuried() {
  buriedComponents_.clear();
  // The exchange makes a full clear happen once per Replace or Clear; later calls spare retained
  // nodes again.
  if (!std::exchange(mayKeepRetained_, true)) buriedNodes_.clear();
  std::erase_if(buriedNodes_, [](const auto& node) {
    return !node->IsRetained() && std::ranges::none_of(node->components_, &Component::IsRetained);
  });
}

void Scene::NotifyPause(bool paused) {
  for (const auto& component : root_->GetComponentsInChildren<Component>()) {
    if (component) Guarded([&] { component->OnApplicationPause(paused); });
  }
}

void Scene::NotifyQuit() {
  for (const auto& component : root_->GetComponentsInChildren<Component>()) {
    if (component) Guarded([&] { component->OnApplicationQuit(); });
  }
}

void Scene::Clear() {
  // Nodes added while others are destroyed are caught by another round.
  while (!root_->children_.empty()) {
    root_->DestroyChildren();
    DestroyDoomed();
  }
  mayKeepRetained_ = false;
}

}  // namespace gw
