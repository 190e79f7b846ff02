#pragma once

#include <algorithm>

#include "config/ConfigManager.h"
#include "config/SplitUtil.h"
#include "engine/core/Task.h"
#include "ui/cells/NormalItem.h"

// What the shop, the offers and the events have in common.
namespace gw {

class Toggle;

// The price in whole yuan.
int PriceOf(const cfg::Pay& offer);
// "30元购买".
std::string BuyCaption(const cfg::Pay& offer);
void PayOnTap(const Ref<Button>& button, Row<cfg::Pay> offer);
void OnSwitchedOn(const Ref<Toggle>& toggle, Action action);

// Fills the cells in order from an award string, and hides those left over. They take no taps.
void ShowInCells(const std::vector<Ref<NormalItem>>& cells, std::string_view award, bool isTaken = false);

// In the order in which tasks are listed.
enum class TaskStage { Claimable, InProgress, Claimed };

// A row of the seven-day event's or the season pass's tasks, and how far the player is with it.
template <class Record>
struct TaskStanding {
  TaskStage Stage() const {
    if (current < task->UseNum) return TaskStage::InProgress;
    return isClaimed ? TaskStage::Claimed : TaskStage::Claimable;
  }

  Row<Record> task;
  int current = 0;
  bool isClaimed = false;
};

// `details` is the tasks' progress text, and `progressOf` counts for an optional entry of it.
template <class Record>
std::vector<TaskStanding<Record>> SortTasks(const Rows<Record>& tasks, std::string_view details, auto progressOf) {
  const std::vector<TaskDetailsItem> entries = ConfigManager::DecodeSevenTaskDetails(details);
  std::vector<TaskStanding<Record>> standings;
  for (const Row<Record> task : tasks) {
    const auto found = std::ranges::find(entries, task->Id, &TaskDetailsItem::TaskID);
    const auto entry = found != entries.end() ? std::optional(*found) : std::nullopt;
    standings.push_back({task, progressOf(entry), entry && entry->State != 0});
  }
  std::ranges::stable_sort(standings, {}, &TaskStanding<Record>::Stage);
  return standings;
}

// Belongs to no row, since the answer redraws the list before the tip is due.
Task<> TipOnSuccess(Task<bool> request, std::string tip);

}  // namespace gw
