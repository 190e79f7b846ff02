#pragma once

#include "engine/core/Task.h"
#include "proto/Forward.pb.h"

namespace gw {

// The guard mode's ranking.
class HighPlayerHelper {
 public:
  static Task<bool> OnUpdateHighPlayerAsync(const pb::HighPlayerData& pdata);
};

}  // namespace gw
