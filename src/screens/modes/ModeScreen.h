#pragma once

#include <string_view>
#include <vector>

#include "config/Kinds.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"
#include "ui/cells/NormalItem.h"

// What the screens of the side modes have in common.
namespace gw {

inline constexpr int kLeastRankingRows = 5;

void HideOnTap(const Ref<Button>& button, const Ref<Node>& panel);
void OpenLineUpEditor();
// Fills the hand-off for a level and the campaign's line-up. The mode's own fields are set afterwards.
void PrepareModeBattle(int levelId);
void LeaveForBattle();
// Adds a skill to one of the hand-off's "|" lists.
void AppendSkill(std::string& skills, std::string_view skill);
// As many entries of an award string as there are cells; the other cells are hidden. A tap opens the item's details.
void ShowAwardInCells(const std::vector<Ref<NormalItem>>& cells, std::string_view award, bool isClaimed = false);

// Replaces the children of `list` by a row for each entry, and by empty rows (a null entry) below a short ranking.
template <class RowItem, class Entry>
void ShowRanking(const Ref<Node>& list, const Ref<RowItem>& row, const std::vector<Entry>& entries) {
  list->DestroyChildren();
  for (int index = 0; index < std::max(Count(entries), kLeastRankingRows); ++index)
    CloneActive(row, list)->Show(index < Count(entries) ? &entries[index] : nullptr, index + 1);
}

}  // namespace gw
