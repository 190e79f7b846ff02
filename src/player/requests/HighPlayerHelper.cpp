/*
 * Sends one ranking entry as a quiet save and applies nothing from the answer.
 */
#include "player/requests/HighPlayerHelper.h"

#include "player/requests/Request.h"
#include "proto/Rankings.pb.h"

namespace gw {

Task<bool> HighPlayerHelper::OnUpdateHighPlayerAsync(const pb::HighPlayerData& pdata) {
  return Request(pb::C2G_UpHighPlayerData{.playerHighData = pdata}, kQuietSave);
}

}  // namespace gw
