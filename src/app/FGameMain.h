#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "engine/core/Singleton.h"

namespace gw {

class IFSystem : public Object {};
class IFController : public Object {};

// The registry of the long-lived services, each under the type by which it is asked for.
class QXFramework {
 public:
  // Empty when nothing is registered under exactly T.
  template <std::derived_from<IFSystem> T>
  Ref<T> GetSystem() const {
    return Find<T>(systems_);
  }
  template <std::derived_from<IFController> T>
  Ref<T> GetController() const {
    return Find<T>(controllers_);
  }

 protected:
  using Services = std::map<std::type_index, std::unique_ptr<Object>>;
  Services systems_, controllers_;

 private:
  template <class T>
  static Ref<T> Find(const Services& services) {
    const auto entry = services.find(typeid(T));
    return entry == services.end() ? nullptr : static_cast<T*>(entry->second.get());
  }
};

// The client's framework core. All services are built with it, on first use.
class FGameMain : public Singleton<FGameMain>, public QXFramework {
 public:
  FGameMain();

 private:
  void InitSystem();
  void InitController();
};

template <class T>
Ref<T> GetSystem() {
  return FGameMain::Instance().GetSystem<T>();
}

}  // namespace gw
