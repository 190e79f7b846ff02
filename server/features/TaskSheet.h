#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/ConfigManager.h"

namespace gw::server {

class Player;

// What a task asks for: `count` of a TaskKind, of which some have a `subject` such as a level.
struct TaskGoal {
  int kind = 0, subject = 0, count = 0;
};

// What the server counts itself; nothing for the kinds whose events the client reports.
std::optional<int> LiveProgress(Player& player, const TaskGoal& goal);

// The progress of the seven-day event's or the season pass's tasks, which travels as "id:count:state|...".
class TaskSheet {
 public:
  explicit TaskSheet(std::string_view text = "") : entries(ConfigManager::DecodeSevenTaskDetails(text)) {}

  // A missing entry is added. The client shows no progress for a task without one.
  TaskDetailsItem& Entry(int taskId);
  void Add(int taskId, int count);
  // Both refuse a second claim, and the first an unmet goal.
  void Claim(Player& player, int taskId, const TaskGoal& goal);
  void MarkClaimed(int taskId);
  std::string Text() const;

 private:
  std::vector<TaskDetailsItem> entries;
};

}  // namespace gw::server
