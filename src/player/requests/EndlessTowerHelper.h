#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Singleton.h"
#include "engine/core/Task.h"

namespace gw {

// The report of a run that may have to be sent again, by the disconnect dialog.
struct PendingEndlessTower : Singleton<PendingEndlessTower> {
  bool IsEndLessTower = false;  // Sent and not answered.
  bool isUnsent = false;        // There was no connection to send it on, so the server has not seen it.
  int EndlessTowerLevel = 0;
  Action EndlessTowerWaitAction;
};

class EndlessTowerHelper {
 public:
  // Reports the wave reached. `waitAction` runs while the mirror still holds the old best.
  static Task<bool> OnUpdateEndlessTowerAsync(int level, Action waitAction);
  static Task<bool> OnGetEndlessTowerAwardAsync();
};

}  // namespace gw
