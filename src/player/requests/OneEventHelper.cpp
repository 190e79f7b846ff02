/*
 * Saves and fetches the one-event records.
 */
#include "player/requests/OneEventHelper.h"

#include "player/requests/Request.h"
#include "proto/Player.pb.h"

namespace gw {

Task<bool> OneEventHelper::OnUpdateOneEventAsync(std::vector<pb::PlayerOneEventDataServer> records) {
  std::erase_if(records, [](const auto& record) { return record.eventStr.empty(); });
  // False here means that nothing was left to send, so no request goes out.
  if (records.empty()) co_return false;
  co_return co_await Request(pb::C2G_UpdateOneEvent{.oneEventList = std::move(records)}, kQuietSave);
}

Task<bool> OneEventHelper::OnGetOneEventAsync() { return Request(pb::C2G_GetOneEvent{}, kQuiet); }

}  // namespace gw
