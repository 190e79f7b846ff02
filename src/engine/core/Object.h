#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace gw {

namespace detail {
class TaskState;
}

// The base of everything that a Ref can point at and that can own tasks: nodes, components, views, single instances.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  bool IsAlive() const { return life_->isAlive; }
  // Positive, and never reused while the program runs.
  int InstanceId() const { return instanceId_; }
  // Stops the tasks of this object's member coroutines. That also happens when it is destroyed.
  void StopAllTasks();

 protected:
  // From here on handles test false, although the memory may stay a little longer.
  void EndLife();
  bool IsRetained() const { return life_->retains > 0; }

 private:
  friend detail::Lifeline* detail::LifelineOf(const Object&);
  friend detail::TaskState;

  detail::Lifeline* life_;
  int instanceId_;
  std::vector<detail::TaskState*> tasks_;
};

}  // namespace gw
