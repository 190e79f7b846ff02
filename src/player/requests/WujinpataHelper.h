#pragma once

#include "engine/core/Task.h"
#include "proto/Forward.pb.h"

namespace gw {

// The endless tower's ranking.
class WujinpataHelper {
 public:
  static Task<bool> OnGetHighPlayerListAsync();
  // Sends nothing early on a Thursday.
  static Task<bool> OnUpdateHighPlayerAsync(pb::HighPlayerData pdata);
};

}  // namespace gw
