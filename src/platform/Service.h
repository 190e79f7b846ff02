#pragma once

#include <memory>

#include "engine/core/Singleton.h"

namespace gw {

// Holds the one implementation of a platform interface for as long as the application runs.
template <class Interface>
struct Service : Singleton<Service<Interface>> {
  template <class StandIn>
  Interface& OrElse() {
    if (!installed) installed = std::make_unique<StandIn>();
    return *installed;
  }

  std::unique_ptr<Interface> installed;
};

}  // namespace gw
