#include "config/SoldierResearch.h"

#include "config/ConfigManager.h"
#include "config/SplitUtil.h"
#include "engine/core/Strings.h"

namespace gw {

std::vector<SoldierResearch::Condition> SoldierResearch::ConditionsOf(const cfg::SoldierAdd& node) {
  std::vector<Condition> conditions;
  if (SplitUtil::IsNone(node.Unlock)) return conditions;
  for (const std::string& entry : Split(node.Unlock, '|')) {
    const std::vector<int> fields = SplitUtil::Fields(entry, 0, 3, node.Unlock);
    conditions.push_back({fields[0], fields[1], fields[2]});
  }
  return conditions;
}

std::optional<SoldierResearch::Condition> SoldierResearch::PageLockOf(const cfg::SoldierAdd& node) const {
  const Row<cfg::SoldierBase> page = tables.SoldierBaseDict.Find(node.Type1);
  if (!page || page->Lv != node.AddID) return {};
  const std::vector<std::string> parts = Split(page->Unlock, ':');
  if (parts.size() != 2) return {};
  return Condition{Condition::GroupLevelSum, ParseInt(parts[0]), ParseInt(parts[1])};
}

bool SoldierResearch::Holds(const Condition& condition) const {
  if (condition.kind == Condition::NodeLevel) return levelOf(condition.id) >= condition.value;
  if (condition.kind != Condition::GroupLevelSum) return true;
  int sum = 0;
  for (const Row<cfg::SoldierAdd> row : tables.SoldierAddDict) {
    if (row->Type1 == condition.id && row->Lv == 0) sum += levelOf(row->ID1);
  }
  return sum >= condition.value;
}

bool SoldierResearch::IsUnlocked(const cfg::SoldierAdd& node) const {
  return std::ranges::all_of(ConditionsOf(node), [this](const Condition& condition) { return Holds(condition); });
}

bool SoldierResearch::IsPageUnlocked(const cfg::SoldierAdd& node) const {
  const std::optional<Condition> lock = PageLockOf(node);
  return !lock || Holds(*lock);
}

}  // namespace gw
