/*
 * Sends the seven-day event's three requests, each under a wait mask. An accepted answer replaces
 * the matching part of the base record instead of being added to it, and the panel is notified
 * last, so it redraws from the new values. A refusal leaves the record as it was.
 */
#include "player/requests/SevenTaskHelper.h"

#include "player/requests/Request.h"
#include "proto/Events.pb.h"

namespace gw {

Task<bool> SevenTaskHelper::UpdateSevenTaskDetailsNum(int type, int add) {
  return Request(pb::C2G_UpdateSevenTaskDetailsNum{.type = type, .add = add}, kMasked, [](auto& answer) {
    Base().SevenTaskDetails = answer.sevenTaskDetails;
    Notify(UINotifEnum::UPDATE_SEVEN_TASK_PANEL);
  });
}

Task<bool> SevenTaskHelper::UpdateSevenTaskDetailsState(int id, int state) {
  return Request(pb::C2G_UpdateSevenTaskDetailsState{.id = id, .state = state}, kMasked, [](auto& answer) {
    Base().SevenTaskDetails = answer.sevenTaskDetails;
    // Claiming also moves the points, so they are written before the notice.
    Base().SevenTaskPoints = answer.sevenTaskPoints;
    ShowAward(answer.awardStr);
    Notify(UINotifEnum::UPDATE_SEVEN_TASK_PANEL);
  });
}

Task<bool> SevenTaskHelper::UpdateSevenTaskGifts(int id, int add) {
  return Request(pb::C2G_UpdateSevenTaskGifts{.id = id, .add = add}, kMasked, [](auto& answer) {
    Base().SevenTaskGifts = answer.sevenTaskGifts;
    ShowAward(answer.awardStr);
    Notify(UINotifEnum::UPDATE_SEVEN_TASK_PANEL);
  });
}

}  // namespace gw
