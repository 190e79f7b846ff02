/*
 * Claims a step of the support-gift chain: the answer's progress goes into the base record before
 * the award is shown and the panel notified.
 */
#include "player/requests/SupportGiftHelper.h"

#include "player/requests/Request.h"
#include "proto/Protocol.pb.h"

namespace gw {

Task<bool> SupportGiftHelper::OnGetSupportGiftAwardAsync(int id) {
  return Request(pb::C2G_GetSupportGiftAward{.id = id}, kQuiet, [](auto& answer) {
    Base().PaySupportGift = answer.paySupportGift;
    ShowAward(answer.awardStr);
    Notify(UINotifEnum::GET_AWARD_SUPPORT_GIFT_PANEL);
  });
}

}  // namespace gw
