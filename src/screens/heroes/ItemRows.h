#pragma once

#include "engine/scene/Node.h"
#include "player/NetworkPlayerManager.h"

namespace gw {

// Replaces the rows of `list` by copies of `sample`, at least five, and deals the records out to their `items`. A cell
// without one is shown empty. Gives all cells in order.
template <class Group>
auto ShowItemRows(const Ref<Node>& list, const Ref<Group>& sample, const std::vector<ItemRecord>& records) {
  constexpr int kLeastRows = 5;
  list->DestroyChildren();
  decltype(Group::items) cells;
  for (int row = 0; row < kLeastRows || cells.size() < records.size(); ++row) {
    for (const auto& cell : CloneActive(sample, list)->items) {
      cell->Show(cells.size() < records.size() ? records[cells.size()] : ItemRecord());
      cells.push_back(cell);
    }
  }
  return cells;
}

}  // namespace gw
