#pragma once

#include "engine/core/Task.h"
#include "proto/Forward.pb.h"

namespace gw {

// The one-event records. The mirror holds them already, so no answer is applied.
class OneEventHelper {
 public:
  // Records without a text are not sent.
  static Task<bool> OnUpdateOneEventAsync(std::vector<pb::PlayerOneEventDataServer> records);
  static Task<bool> OnGetOneEventAsync();
};

}  // namespace gw
