/*
 * Reports tower runs and claims the tower's award. A report is also noted in PendingEndlessTower
 * until it is answered, with all that is needed to send it again.
 */
#include "player/requests/EndlessTowerHelper.h"

#include "player/requests/Request.h"
#include "proto/Modes.pb.h"

namespace gw {

Task<bool> EndlessTowerHelper::OnUpdateEndlessTowerAsync(int level, Action waitAction) {
  // The note is written before the request goes out, so a connection lost on the way still leaves
  // the level and the callback behind.
  PendingEndlessTower& pending = PendingEndlessTower::Instance();
  pending.IsEndLessTower = true;
  pending.isUnsent = !HasSession();
  pending.EndlessTowerLevel = level;
  pending.EndlessTowerWaitAction = waitAction;
  const Manner manner{.isMasked = false, .onAnswer = [] { PendingEndlessTower::Instance().IsEndLessTower = false; }};
  return Request(pb::C2G_UpdateEndlessTower{.level = level}, manner, [=](auto& answer) {
    waitAction();
    Base().EndlessTowerLevel = answer.level;
    Base().EndlessTowerCount = answer.count;
    Notify(UINotifEnum::UPDATE_ENDLESS_TOWER);
  });
}

Task<bool> EndlessTowerHelper::OnGetEndlessTowerAwardAsync() {
  return Request(pb::C2G_GetEndlessTowerAward{}, kQuiet, [](auto& answer) {
    Base().EndlessTowerGetAwardLevel = answer.getAwardLevel;
    ShowAward(answer.awardStr);
    Notify(UINotifEnum::GET_ENDLESS_AWARD);
  });
}

}  // namespace gw
