#pragma once

#include "engine/core/Singleton.h"
#include "engine/scene/Node.h"

namespace gw {

// The tree of everything that exists, and the life cycle of its components.
class Scene : public Singleton<Scene> {
 public:
  Scene();

  static Node& Root() { return *Instance().root_; }

  // These see active nodes only, in hierarchy order.
  static Ref<Node> Find(std::string_view name);
  static Ref<Node> FindWithTag(std::string_view tag);
  static std::vector<Ref<Node>> FindAllWithTag(std::string_view tag);

  // Destroys all but the persistent nodes, and puts the children of a copy of `scene` at the top.
  void Replace(const Node& scene);
  const std::string& Name() const { return name_; }
  // Changes with every Replace, also by a scene of the same name.
  int Generation() const { return generation_; }

  // For the loop.
  enum class Step { Fixed, Update, Late };
  void RunStarts();
  void RunStep(Step step);
  void DestroyDoomed();
  void FreeBuried();
  void NotifyPause(bool paused);
  void NotifyQuit();
  void Clear();

 private:
  friend class Component;
  friend class Node;

  std::unique_ptr<Node> root_;
  std::string name_;
  int generation_ = 0;
  std::vector<Ref<Component>> unstarted_, stepped_[3], doomedComponents_;
  std::vector<Ref<Node>> doomedNodes_;
  std::vector<std::unique_ptr<Node>> buriedNodes_;
  std::vector<std::unique_ptr<Component>> buriedComponents_;
  bool mayKeepRetained_ = true;
};

}  // namespace gw
