#include "engine/core/Task.h"

#include "engine/core/Log.h"

namespace gw::detail {
namespace {

using TaskList = std::vector<std::shared_ptr<TaskState>>;

std::list<std::shared_ptr<TaskState>> framed;  // Every task whose coroutine frame exists.
TaskList stopped;
TaskList failed;

}  // namespace

void TaskState::Begin(std::coroutine_handle<> frame) {
  frame_ = frame;
  entry_ = framed.insert(framed.end(), shared_from_this());
}

void TaskState::SetOwner(const Object& owner) {
  if (status != Status::Running || owner_) return;
  if (!owner.IsAlive()) return Stop();
  owner_ = LifelineOf(owner)->object;
  owner_->tasks_.push_back(this);
}

void TaskState::LeaveOwner() {
  if (owner_) std::erase(std::exchange(owner_, nullptr)->tasks_, this);
}

void TaskState::Resume() {
  if (status == Status::Running) frame_.resume();
}

void TaskState::Stop() {
  if (status != Status::Running) return;
  status = Status::Stopped;
  LeaveOwner();
  stopped.push_back(shared_from_this());
  for (const auto& waiter : std::exchange(waiters_, {})) waiter->Stop();
}

void TaskState::Finish() {
  const auto self = shared_from_this();
  if (std::exchange(frame_, nullptr)) framed.erase(entry_);
  closure.reset();
  LeaveOwner();
  if (failure) failed.push_back(self);
  if (status == Status::Running) status = failure ? Status::Failed : Status::Done;
  for (const auto& waiter : std::exchange(waiters_, {})) waiter->Resume();
}

void TaskState::AddWaiter(TaskState& waiter) {
  if (status == Status::Stopped) return waiter.Stop();
  waiters_.push_back(waiter.shared_from_this());
}

void TaskState::RethrowFailure() {
  failureSeen_ = true;
  if (failure) std::rethrow_exception(failure);
}

void TaskState::Sweep() {
  while (!stopped.empty()) {
    for (const auto& task : std::exchange(stopped, {})) {
      if (!task->frame_) continue;
      std::exchange(task->frame_, nullptr).destroy();
      task->closure.reset();
      framed.erase(task->entry_);
    }
  }
  for (const auto& task : std::exchange(failed, {})) {
    if (!task->failureSeen_) Log::Exception(task->failure);
  }
}

void TaskState::StopAll() {
  do {
    for (const auto& task : framed) task->Stop();
    Sweep();
  } while (!framed.empty());
}

}  // namespace gw::detail
