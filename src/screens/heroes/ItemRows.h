#pragma once

#include "engine/scene/Node.h"
#include "player/NetworkPlayerManager.h"
#include "ui/widgets/AdaptiveReuseGrid.h"

namespace gw {

inline constexpr int kLeastItemRows = 5;

// Replaces the rows of `list` by copies of `sample`, at least five, and deals the records out to their `items`. A cell
// without one is shown empty. Gives all cells in order.
template <class Group>
auto ShowItemRows(const Ref<Node>& list, const Ref<Group>& sample, const std::vector<ItemRecord>& records) {
  list->DestroyChildren();
  decltype(Group::items) cells;
  for (int row = 0; row < kLeastItemRows || cells.size() < records.size(); ++row) {
    for (const auto& cell : CloneActive(sample, list)->items) {
      cell->Show(cells.size() < records.size() ? records[cells.size()] : ItemRecord());
      cells.push_back(cell);
    }
  }
  return cells;
}

// The same in a grid whose cells are rows of a `Group`: only the rows in view and a spare one exist, and `show` fills
// each cell of a row, with its record or with none, as the row comes into view. So `records` must outlive the grid's
// use of it; an entry that is replaced is shown as it is when its row next comes into view.
template <class Group, class Cell>
void ShowItemRows(AdaptiveReuseGrid& grid, std::vector<Ref<Cell>> Group::* cells,
                  const std::vector<ItemRecord>& records,
                  std::type_identity_t<std::function<void(Cell&, const ItemRecord&)>> show) {
  const size_t perRow = (*grid.cellTemplate->GetNode().template GetComponent<Group>().*cells).size();
  grid.OnItemShow = [&records, cells, perRow, show = std::move(show)](GridItem& row) {
    const auto& rowCells = *row.itemData->GetNode().template GetComponent<Group>().*cells;
    for (size_t i = 0; i < rowCells.size(); ++i) {
      const size_t at = row.index * perRow + i;
      show(*rowCells[i], at < records.size() ? records[at] : ItemRecord());
    }
  };
  grid.SetItemCount(std::max<int>(kLeastItemRows, (records.size() + perRow - 1) / perRow));
}

// The cells of the rows that the grid holds at present, in view or spare.
template <class Group, class Cell>
std::vector<Ref<Cell>> HeldCells(const AdaptiveReuseGrid& grid, std::vector<Ref<Cell>> Group::* cells) {
  std::vector<Ref<Cell>> held;
  for (const auto& row : grid.GetNode().RawChildren()) {
    if (const Ref<Group> group = row->GetComponent<Group>()) std::ranges::copy(*group.*cells, std::back_inserter(held));
  }
  return held;
}

}  // namespace gw
