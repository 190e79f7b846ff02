#pragma once

#include "engine/core/Task.h"

namespace gw {

// The seven-day event.
class SevenTaskHelper {
 public:
  // Counts `add` events of a TaskKind, also after the event has ended.
  static Task<bool> UpdateSevenTaskDetailsNum(int type, int add);
  // Claims a task's reward.
  static Task<bool> UpdateSevenTaskDetailsState(int id, int state);
  // Buys `add` of a pack.
  static Task<bool> UpdateSevenTaskGifts(int id, int add);
};

}  // namespace gw
