#pragma once

#include "engine/core/Task.h"

namespace gw {

// The conquest arena, where players take one another captive.
class PlayerPvpHelper {
 public:
  // Offers to join when the player has no record yet.
  static Task<bool> OnGetSelfPvpInfoAsync(bool showUI);
  static Task<bool> OnSetPlayerPvpFormationAsync(int saveFormation);
  static Task<bool> OnGetCaptiveInfoAsync();
  static Task<bool> OnGetPlayerFightInfoAsync(int64_t userid, int typefight);
  static Task<> OnSetPvpFightReslutAsync(int64_t defuserid, int fightType, int64_t chengzhuId, int win, int posid);
  // Sets a captive free.
  static Task<bool> OnSheMianFuloAsync(int64_t shemianid);
  static Task<bool> OnGetHighPlayerListAsync();
};

}  // namespace gw
