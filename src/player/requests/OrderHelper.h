#pragma once

#include "engine/core/Task.h"

namespace gw {

// The season pass.
class OrderHelper {
 public:
  // Counts `add` events of a TaskKind. Sends nothing while no season runs.
  static Task<bool> UpdateOrderTaskDetailsNum(int type, int add);
  // These claim a task's reward, the levels' rewards and a gift.
  static Task<bool> UpdateOrderTaskDetailsState(int id, int state);
  static Task<bool> GetAwardOrder();
  static Task<bool> GetAwardOrderGift(int id);
};

}  // namespace gw
