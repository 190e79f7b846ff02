#pragma once

#include <any>
#include <map>
#include <string>

#include "engine/core/Signal.h"
#include "engine/core/Singleton.h"
#include "ui/UINotifEnum.h"

namespace gw {

// A notification on its way. It lives on the sender's stack, so a handler must not keep it.
class UINotification {
 public:
  UINotification(std::string_view name, std::any body) : name_(name), body_(std::move(body)) {}

  std::string_view Name() const { return name_; }
  const std::any& Get() const { return body_; }

  // The body, or the default of T when there is none. A body of another type throws, except that an int widens.
  template <class T>
  T GetParms() const {
    if (!body_.has_value()) return T();
    if (const T* body = std::any_cast<T>(&body_)) return *body;
    if constexpr (std::same_as<T, int64_t> || std::is_enum_v<T>) {
      if (const int* body = std::any_cast<int>(&body_)) return static_cast<T>(*body);
    }
    ThrowWrongBody(typeid(T));
  }

 private:
  [[noreturn]] void ThrowWrongBody(const std::type_info& wanted) const;

  std::string_view name_;
  std::any body_;
};

// The notification bus, over which screens are opened, closed and refreshed. Handlers run inside the dispatch, in the
// order they were registered, and a handler's failure reaches the sender.
class UIModuleSystem : public Singleton<UIModuleSystem> {
 public:
  using Handler = Callback<const UINotification&>;

  // Handlers lapse when their owner is destroyed. One that the owner has registered under the name already is refused:
  // the same method, or the same lambda expression, which counts as a method of its own.
  template <class Owner, class Base>
  void RegisterEvent(std::string_view name, Owner* owner, void (Base::*method)(const UINotification&)) {
    Register(name, owner, MethodId::OfMember(method), Handler(owner, method));
  }
  template <class Function>
    requires(std::invocable<Function&, const UINotification&> && !std::same_as<Function, Handler>)
  void RegisterEvent(std::string_view name, Ref<const Object> owner, Function handler) {
    Register(name, owner, MethodId::OfLambda<Function>(), Handler(owner, std::move(handler)));
  }
  void DispatchEvent(std::string_view name, std::any body = {});

  // Hears every notification before its handlers do.
  Signal<const UINotification&> onDispatch;

 private:
  // Which method a handler calls: a member function by its address, a lambda by its type.
  struct MethodId {
    template <class Method>
    static MethodId OfMember(Method method) {
      return {method, [](const std::any& a, const std::any& b) {
                return *std::any_cast<Method>(&a) == *std::any_cast<Method>(&b);
              }};
    }
    template <class Lambda>
    static MethodId OfLambda() {
      return {std::type_identity<Lambda>(), [](const std::any&, const std::any&) { return true; }};
    }
    bool operator==(const MethodId& other) const {
      return method.type() == other.method.type() && isSame(method, other.method);
    }

    std::any method;
    bool (*isSame)(const std::any&, const std::any&);
  };
  struct Registration {
    Ref<const Object> owner;
    MethodId method;
    Handler handler;
  };

  void Register(std::string_view name, Ref<const Object> owner, MethodId method, Handler handler);

  std::map<std::string, std::vector<Registration>, std::less<>> moduleNotifyMap_;
};

// The short way to dispatch.
inline void Notify(std::string_view name, std::any body = {}) {
  UIModuleSystem::Instance().DispatchEvent(name, std::move(body));
}

}  // namespace gw
