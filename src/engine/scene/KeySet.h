#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace gw {

// Nodes and widgets below this one that the template marked with `key`.
class KeySet : public Component {
 public:
  // Empty when the key is absent or its object is of another kind. Of equal keys the first counts.
  template <class T>
  Ref<T> Get(std::string_view key) const {
    return GetObject(key).As<T>();
  }
  Ref<Object> GetObject(std::string_view key) const;
  void Add(std::string key, Ref<Object> object);

  GW_FIELDS(keys_, objects_)

 private:
  std::vector<std::string> keys_;
  std::vector<Ref<Object>> objects_;
};

}  // namespace gw
