#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace gw {

class ConfigManager;
namespace cfg {
struct SoldierAdd;
}

// The locks of soldier research, for a player whose node levels `levelOf` gives.
struct SoldierResearch {
  // An entry of SoldierAdd::Unlock, or the lock of a page.
  struct Condition {
    enum Kind { NodeLevel = 1, GroupLevelSum };

    int kind = 0, id = 0, value = 0;
  };

  static std::vector<Condition> ConditionsOf(const cfg::SoldierAdd& node);
  // The lock of the page that `node` is on, if it has one.
  std::optional<Condition> PageLockOf(const cfg::SoldierAdd& node) const;

  // A condition of an unknown kind holds.
  bool Holds(const Condition& condition) const;
  bool IsUnlocked(const cfg::SoldierAdd& node) const;
  bool IsPageUnlocked(const cfg::SoldierAdd& node) const;

  const ConfigManager& tables;
  std::function<int(int nodeId)> levelOf;
};

}  // namespace gw
