#pragma once

#include "engine/core/Task.h"
#include "player/requests/InitialLoads.h"
#include "proto/Forward.pb.h"

namespace gw {

// Mail. Its screen changes the mirror's list itself; these only tell the server.
class PlayerMailHelper {
 public:
  static Task<bool> OnGetMailListAsync(Load load = Load::Again);
  static Task<bool> OnUpdateMailAsync(const pb::PlayerMailData& mail);
  static Task<bool> OnDeleteMailAsync(const pb::PlayerMailData& mail);
};

}  // namespace gw
