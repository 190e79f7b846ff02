#pragma once

#include <coroutine>
#include <exception>
#include <list>
#include <memory>
#include <optional>
#include <variant>

#include "engine/core/Object.h"

namespace gw {

template <class T>
class Task;

namespace detail {

// What a task, its coroutine and whatever it waits for have in common.
class TaskState : public std::enable_shared_from_this<TaskState> {
 public:
  enum class Status { Running, Done, Failed, Stopped };

  void Begin(std::coroutine_handle<> frame);
  void SetOwner(const Object& owner);
  // Continues the coroutine, unless it has been stopped.
  void Resume();
  void Stop();
  // The coroutine has run to its end and its frame is gone, or a promise was settled.
  void Finish();
  // Makes `waiter` go on when this task ends, and stop when this one is stopped.
  void AddWaiter(TaskState& waiter);
  void RethrowFailure();

  // Frees the frames of stopped tasks and logs the failures that nobody awaited. Never called from inside a task.
  static void Sweep();
  static void StopAll();

  Status status = Status::Running;
  std::exception_ptr failure;
  // A lambda's coroutine reads its captures from the closure, which Callback keeps here.
  bool readsClosure = false;
  std::shared_ptr<void> closure;

 private:
  void LeaveOwner();

  std::coroutine_handle<> frame_;
  std::list<std::shared_ptr<TaskState>>::iterator entry_;
  Object* owner_ = nullptr;
  std::vector<std::shared_ptr<TaskState>> waiters_;
  bool failureSeen_ = false;
};

template <class T>
struct TaskResult : TaskState {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

// The handle of the coroutine that awaits; converts from that of any Task.
struct Waiter {
  template <class Promise>
  Waiter(std::coroutine_handle<Promise> frame) : state(*frame.promise().state) {}
  TaskState& state;
};

struct FinalStep : std::suspend_always {
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) noexcept {
    const std::shared_ptr<TaskState> state = frame.promise().state;
    frame.destroy();
    state->Finish();
  }
};

template <class T>
struct Returns {
  void return_value(T value) { state->value.emplace(std::move(value)); }
  std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
};

template <>
struct Returns<void> {
  void return_void() {}
  std::shared_ptr<TaskResult<void>> state = std::make_shared<TaskResult<void>>();
};

template <class T, bool isLambda>
struct TaskPromise : Returns<T> {
  TaskPromise() = default;
  template <std::derived_from<Object> Self, class... Args>
  explicit TaskPromise(Self& self, Args&...) : owner(&self) {}

  Task<T> get_return_object() {
    this->state->Begin(std::coroutine_handle<TaskPromise>::from_promise(*this));
    this->state->readsClosure = isLambda;
    if (owner) this->state->SetOwner(*owner);
    return Task<T>(this->state);
  }
  std::suspend_never initial_suspend() { return {}; }
  FinalStep final_suspend() noexcept { return {}; }
  void unhandled_exception() { this->state->failure = std::current_exception(); }

  const Object* owner = nullptr;
};

}  // namespace detail

// The one coroutine type, for stepped routines and for requests.
//
// - It starts inside the call and may be awaited, kept as a handle or dropped; a dropped task runs on.
// - A member coroutine of an Object stops when that object is destroyed, so `this` is valid after every co_await.
//   Hiding the object does not stop it.
// - Take arguments by value. Write a lambda coroutine only as a Callback, which keeps its captures alive.
// - A failure reaches whoever awaits the task, and is logged if nobody does.
// - Stopping is safe from anywhere: a running task goes on to its next co_await. A task that awaits a stopped one
//   stops too; one that a stopped task awaits runs on.
template <class T = void>
class Task {
 public:
  using promise_type = detail::TaskPromise<T, false>;

  // No task: it is not running, and stopping it does nothing.
  Task() = default;
  explicit Task(std::shared_ptr<detail::TaskResult<T>> state) : state_(std::move(state)) {}

  bool IsRunning() const { return state_ && state_->status == Status::Running; }
  void Stop() const {
    if (state_) state_->Stop();
  }
  // The result of a task that has ended; rethrows its failure.
  T Result() const {
    if (state_) state_->RethrowFailure();
    if constexpr (!std::is_void_v<T>) {
      if (!state_) throw std::bad_optional_access();
      return state_->value.value();
    }
  }

  bool await_ready() const { return !state_ || state_->status == Status::Done || state_->status == Status::Failed; }
  void await_suspend(detail::Waiter waiter) const { state_->AddWaiter(waiter.state); }
  T await_resume() const { return Result(); }

 private:
  using Status = detail::TaskState::Status;
  template <class...>
  friend class Callback;

  std::shared_ptr<detail::TaskResult<T>> state_;
};

// The other end of a task that something outside a coroutine completes, such as an answer from the network. Copies
// share the task. Only the first Resolve or Fail counts, and whoever awaits the task goes on inside that call.
template <class T = void>
class Promise {
 public:
  Task<T> GetTask() const { return Task<T>(state_); }

  template <class... Value>
  void Resolve(Value&&... value) const {
    if (!GetTask().IsRunning()) return;
    state_->value.emplace(std::forward<Value>(value)...);
    state_->Finish();
  }
  void Fail(std::exception_ptr failure) const {
    if (!GetTask().IsRunning()) return;
    state_->failure = std::move(failure);
    state_->Finish();
  }

 private:
  std::shared_ptr<detail::TaskResult<T>> state_ = std::make_shared<detail::TaskResult<T>>();
};

}  // namespace gw

// Coroutines take their arguments by value, so a leading reference to something that is no Object is a closure.
template <class T, class Closure, class... Args>
  requires(std::is_class_v<Closure> && !std::derived_from<Closure, gw::Object>)
struct std::coroutine_traits<gw::Task<T>, Closure&, Args...> {
  using promise_type = gw::detail::TaskPromise<T, true>;
};
