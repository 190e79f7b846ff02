#pragma once

#include "engine/core/Object.h"

namespace gw {

namespace detail {
void AtEndOfSingletons(void (*end)());
}

// The base of a single instance: created on first use and ended with the Engine, so that a test can start a second
// client. Keep all state that would be static in one of these.
template <class T>
class Singleton : public Object {
 public:
  static T& Instance() {
    if (!instance_) {
      instance_ = new T;
      detail::AtEndOfSingletons([] { delete std::exchange(instance_, nullptr); });
    }
    return *instance_;
  }
  // For destructors, which should not bring the instance back.
  static T* IfExists() { return instance_; }

 private:
  static inline T* instance_ = nullptr;
};

// Ends every single instance, the youngest first.
void EndSingletons();

}  // namespace gw
