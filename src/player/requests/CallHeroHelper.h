#pragma once

#include "config/Kinds.h"
#include "engine/core/Task.h"
#include "proto/Summon.pb.h"

namespace gw {

// The body of OPEN_CALL_RESULT_PANEL.
struct CallResult {
  std::vector<pb::CallItem> callItems;
  CallType callType = CallType::Normal;
  int callNum = 0;
};

// Hero summons. What is drawn reaches the mirror by pushes and by a reload of the heroes.
class CallHeroHelper {
 public:
  static Task<bool> CallHero(CallType typeId, int callNum);
};

}  // namespace gw
