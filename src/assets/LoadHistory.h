#pragma once

#include <map>
#include <string>

#include "engine/core/Singleton.h"

namespace gw {

// The completed loads that are still in use, by address. The engine keeps what it has loaded, so a count stands for
// the handles.
class LoadHistory : public Singleton<LoadHistory> {
 public:
  void Add(const std::string& name) { ++aohMap_[name]; }
  bool Contains(const std::string& name) const { return aohMap_.contains(name); }
  void Release(const std::string& name) { aohMap_.erase(name); }

 private:
  std::map<std::string, int> aohMap_;
};

}  // namespace gw
