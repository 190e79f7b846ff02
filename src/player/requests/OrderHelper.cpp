/*
 * Counts progress for the season pass and claims its rewards. The answers replace whole lists in
 * the base record, and the panels are notified only after that, so they redraw from the new state.
 */
#include "player/requests/OrderHelper.h"

#include "player/requests/Request.h"
#include "proto/Events.pb.h"

namespace gw {

Task<bool> OrderHelper::UpdateOrderTaskDetailsNum(int type, int add) {
  // The size is tested first, so a short or empty list counts as no season and its first entry is
  // not read.
  const bool isSeasonRunning = Base().OrderDetails.size() == 5 && Base().OrderDetails[0] != 0;
  if (!isSeasonRunning) co_return false;
  co_return co_await Request(pb::C2G_UpdateOrderTaskDetailsNum{.type = type, .add = add}, kMasked,
                             [](auto& answer) { Base().OrderTaskDetails = answer.orderTaskDetails; });
}

Task<bool> OrderHelper::UpdateOrderTaskDetailsState(int id, int state) {
  return Request(pb::C2G_UpdateOrderTaskDetailsState{.id = id, .state = state}, kMasked, [](auto& answer) {
    // Claiming a task changes the pass as well, so both lists are taken from the answer.
    Base().OrderTaskDetails = answer.orderTaskDetails;
    Base().OrderDetails = answer.orderDetails;
    ShowAward(answer.awardStr);
    Notify(UINotifEnum::GET_AWARD_ORDER_TASK_PANEL);
  });
}

Task<bool> OrderHelper::GetAwardOrder() {
  return Request(pb::C2G_GetAwardOrder{}, kMasked, [](auto& answer) {
    Base().OrderDetails = answer.orderDetails;
    ShowAward(answer.awardStr);
    Notify(UINotifEnum::GET_AWARD_ORDER_PANEL);
  });
}

Task<bool> OrderHelper::GetAwardOrderGift(int id) {
  return Request(pb::C2G_GetAwardOrderGift{.id = id}, kMasked, [](auto& answer) {
    Base().OrderGiftDetails = answer.orderGiftDetails;
    ShowAward(answer.awardStr);
    Notify(UINotifEnum::GET_AWARD_ORDER_GIFT_PANEL);
  });
}

}  // namespace gw
