/*
 * Loads the endless tower's ranking into the mirror and uploads the player's own entry, which has
 * no answer to apply.
 */
#include "player/requests/WujinpataHelper.h"

#include "player/requests/Request.h"
#include "proto/Rankings.pb.h"

namespace gw {
namespace {

constexpr int kThursday = 4;
constexpr int kRankingOpensAt = 6;

}  // namespace

Task<bool> WujinpataHelper::OnGetHighPlayerListAsync() {
  return Request(pb::C2G_GetWujinptaList{}, kMasked,
                 [](auto& answer) { Mirror().SetWujinpataHighPlayerDataListDict(answer.highPlayerList); });
}

Task<bool> WujinpataHelper::OnUpdateHighPlayerAsync(pb::HighPlayerData pdata) {
  const DateTime now = Mirror().GetNowDateTime();
  // Thursday 05:59 gives false without a request or a tip; 06:00 sends.
  if (now.weekday == kThursday && now.hour < kRankingOpensAt) co_return false;
  co_return co_await Request(pb::C2G_UpWujinptaData{.playerHighData = std::move(pdata)}, kQuietSave);
}

}  // namespace gw
