/*
 * Files handlers under notification names and delivers each dispatch to them synchronously, after
 * onDispatch has been raised.
 */
#include "ui/UIModuleSystem.h"

#include <algorithm>

#include "engine/core/Enums.h"

namespace gw {

void UINotification::ThrowWrongBody(const std::type_info& wanted) const {
  throw std::logic_error(fmt::format("{} carries a {}, not a {}", name_, TypeName(body_.type()), TypeName(wanted)));
}

void UIModuleSystem::Register(std::string_view name, Ref<const Object> owner, MethodId method, Handler handler) {
  auto& registrations = moduleNotifyMap_[std::string(name)];
  // Dropping lapsed registrations first keeps a name's list from growing as owners come and go.
  std::erase_if(registrations, [](const Registration& other) { return !other.owner; });
  if (std::ranges::any_of(registrations,
                          [&](const Registration& other) { return other.owner == owner && other.method == method; })) {
    return Log::Error("!!!Error 多个相同的UIModuleNotification注册同一个方法 请检查:{0}", name);
  }
  registrations.push_back({std::move(owner), std::move(method), std::move(handler)});
}

void UIModuleSystem::DispatchEvent(std::string_view name, std::any body) {
  // GetParms matches the body's exact type, so text sent as a literal or a view becomes the
  // std::string that handlers ask for.
  if (const auto* literal = std::any_cast<const char*>(&body)) body = std::string(*literal);
  if (const auto* view = std::any_cast<std::string_view>(&body)) body = std::string(*view);
  const UINotification notification(name, std::move(body));
  onDispatch(notification);
  const auto entry = moduleNotifyMap_.find(name);
  if (entry == moduleNotifyMap_.end()) return;
  // Iterates over a copy: a handler may register another under this name, which could reallocate
  // the vector. The newcomer first hears the next dispatch.
  for (const Registration& registration : std::vector(entry->second)) registration.handler(notification);
}

}  // namespace gw
