#pragma once

// The entries of the progress texts in the player's base record: "id:num:state|..." for tasks, "id:num|..." for gifts.
namespace gw {

struct TaskDetailsItem {
  int TaskID = 0;
  int Num = 0;
  int State = 0;  // 0 until the reward has been taken
  bool operator==(const TaskDetailsItem&) const = default;
};
using SevenTaskDetailsItem = TaskDetailsItem;
using OrderTaskDetailsItem = TaskDetailsItem;

struct SevenTaskGiftItem {
  int GiftID = 0;
  int Num = 0;  // purchases made
  bool operator==(const SevenTaskGiftItem&) const = default;
};

}  // namespace gw
