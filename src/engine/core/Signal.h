#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Task.h"

namespace gw {

// A stored function that may replace or destroy itself while it runs. It may be a lambda coroutine, whose captures
// then stay alive until the coroutine ends. Calling an empty callback does nothing.
//
// Give an owner whenever the function captures `this` and may outlive it: once the owner is destroyed the callback
// does nothing, and its lambda coroutines stop.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  template <class Function>
    requires(!std::same_as<Function, Callback> && std::invocable<Function&, Args...>)
  Callback(Function function) : body_(std::make_shared<BodyOf<Function>>(std::move(function))) {}
  Callback(Ref<const Object> owner, Callback other) : body_(std::move(other.body_)), owner_(other.owner_) {
    if (!owner_.WasSet()) owner_ = std::move(owner);
  }
  template <class Owner, class Base, class Result>
  Callback(Owner* owner, Result (Base::*method)(Args...))
      : Callback(owner, [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }) {}

  explicit operator bool() const { return body_ && (owner_ || !owner_.WasSet()); }

  void operator()(Args... args) const {
    if (!*this) return;
    const Callback self = *this;
    self.body_->Call(self, std::forward<Args>(args)...);
  }

 private:
  struct Body {
    virtual ~Body() = default;
    virtual void Call(const Callback& self, Args... args) = 0;
  };

  template <class Function>
  struct BodyOf final : Body {
    explicit BodyOf(Function function) : function(std::move(function)) {}
    void Call(const Callback& self, Args... args) override {
      if constexpr (requires { function(std::forward<Args>(args)...).IsRunning(); }) {
        self.Adopt(function(std::forward<Args>(args)...));
      } else {
        function(std::forward<Args>(args)...);
      }
    }
    Function function;
  };

  template <class T>
  void Adopt(const Task<T>& task) const {
    if (task.await_ready() || !task.state_->readsClosure) return;
    task.state_->closure = body_;
    if (owner_) {
      task.state_->SetOwner(*owner_);
    } else if (owner_.WasSet()) {
      task.Stop();
    }
  }

  std::shared_ptr<Body> body_;
  Ref<const Object> owner_;
};

using Action = Callback<>;

// Calls its listeners in the order they were added. Listeners may change the list or destroy the signal; that takes
// effect from the next call. A failing listener is logged and the others still run.
template <class... Args>
class Signal {
 public:
  void Add(Callback<Args...> listener) {
    std::erase_if(listeners_, [](const auto& other) { return !other; });
    listeners_.push_back(std::move(listener));
  }
  template <class Owner, class Function>
  void Add(Owner* owner, Function function) {
    Add(Callback<Args...>(owner, std::move(function)));
  }
  // Replaces all listeners.
  void Set(Callback<Args...> listener) { listeners_ = {std::move(listener)}; }
  void Clear() { listeners_.clear(); }
  bool IsEmpty() const { return listeners_.empty(); }

  void operator()(Args... args) const {
    for (const auto& listener : std::vector(listeners_)) Guarded([&] { listener(args...); });
  }

 private:
  std::vector<Callback<Args...>> listeners_;
};

}  // namespace gw
