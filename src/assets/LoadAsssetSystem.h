#pragma once

#include <string>

#include "app/FGameMain.h"
#include "engine/scene/Templates.h"

namespace gw {

// Loads complete in a later frame, and a failed one gives nothing.
class ILoadAsssetSystem : public IFSystem {
 public:
  virtual Task<Ref<Node>> InstantiateAsync(std::string name, Placement placement = {}) = 0;
  // Loads a sound, and gives whether there is one at that address. The load is remembered only once the caller has
  // gone on to its next wait, and not at all with `release`.
  virtual Task<bool> LoadAssetAsync(std::string name, bool release) = 0;
};

class LoadAsssetSystem final : public ILoadAsssetSystem {
 public:
  Task<Ref<Node>> InstantiateAsync(std::string name, Placement placement) override;
  Task<bool> LoadAssetAsync(std::string name, bool release) override;
};

}  // namespace gw
