/*
 * Claims the idle reward, stores the new time and award text, and then tells the screens.
 */
#include "player/requests/HookHelper.h"

#include "player/requests/Request.h"
#include "proto/Modes.pb.h"

namespace gw {

Task<bool> HookHelper::OnGetHookAwardAsync() {
  return Request(pb::C2G_GetHookAward{}, kQuiet, [](auto& answer) {
    Base().HookTime = answer.hookTime;
    Base().HookAwardStr = answer.hookAwardStr;
    Notify(UINotifEnum::GET_HOOK_AWARD);
  });
}

}  // namespace gw
