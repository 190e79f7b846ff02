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

  // An object has one handler for a name, which lapses when the object is destroyed.
  void RegisterEvent(std::string_view name, Ref<const Object> owner, Handler handler);
  void DispatchEvent(std::string_view name, std::any body = {});

  // Hears every notification before its handlers do.
  Signal<const UINotification&> onDispatch;

 private:
  struct Registration {
    Ref<const Object> owner;
    Handler handler;
  };
  std::map<std::string, std::vector<Registration>, std::less<>> moduleNotifyMap_;
};

// The short way to dispatch.
inline void Notify(std::string_view name, std::any body = {}) {
  UIModuleSystem::Instance().DispatchEvent(name, std::move(body));
}

}  // namespace gw
