/*
 * Finds objects by key in two parallel lists. Add must extend both, since a key's position is also
 * that of its object.
 */
#include "engine/scene/KeySet.h"

#include <algorithm>

#include "engine/scene/Registry.h"

namespace gw {

GW_COMPONENT(KeySet)

Ref<Object> KeySet::GetObject(std::string_view key) const {
  const auto place = std::ranges::find(keys_, key);
  return place == keys_.end() ? nullptr : objects_.at(place - keys_.begin());
}

void KeySet::Add(std::string key, Ref<Object> object) {
  keys_.push_back(std::move(key));
  objects_.push_back(std::move(object));
}

}  // namespace gw
