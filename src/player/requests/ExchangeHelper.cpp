/*
 * Sends a redeem code under the wait mask and shows the award that the answer brings.
 */
#include "player/requests/ExchangeHelper.h"

#include "player/requests/Request.h"
#include "proto/Protocol.pb.h"

namespace gw {

Task<bool> ExchangeHelper::OnGetExchangeAwardAsync(std::string excode) {
  return Request(pb::C2G_GetExchange{.exchangeCode = std::move(excode)}, kMasked,
                 [](auto& answer) { ShowAward(answer.award); });
}

}  // namespace gw
