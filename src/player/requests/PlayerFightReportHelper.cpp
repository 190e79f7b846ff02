/*
 * Fetches, updates and deletes fight reports on the server. Only the fetch touches the mirror: it
 * stores the answered list before it notifies, while the update and the delete have no answer
 * handler and change nothing local.
 */
#include "player/requests/PlayerFightReportHelper.h"

#include "player/requests/Request.h"
#include "proto/Protocol.pb.h"

namespace gw {

Task<bool> PlayerFightReportHelper::OnGetFightReportListAsync() {
  return Request(pb::C2G_GetFightReportList{}, kQuiet, [](auto& answer) {
    Mirror().SavePlayerFightReportDict(answer.fightReportList);
    Notify(UINotifEnum::PVP_ZHAOBAO_SHOW);
  });
}

Task<bool> PlayerFightReportHelper::OnUpdateFightReportAsync(const pb::PlayerFightReportData& frdata) {
  return Request(pb::C2G_UpdateFightReport{.fightReport = frdata}, kQuiet);
}

Task<bool> PlayerFightReportHelper::OnDeleteFightReportAsync(const pb::PlayerFightReportData& frdata) {
  return Request(pb::C2G_DelFightReport{.fightReport = frdata}, kQuiet);
}

}  // namespace gw
