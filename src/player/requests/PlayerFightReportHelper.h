#pragma once

#include "engine/core/Task.h"
#include "proto/Forward.pb.h"

namespace gw {

// The reports of fights between players.
class PlayerFightReportHelper {
 public:
  static Task<bool> OnGetFightReportListAsync();
  static Task<bool> OnUpdateFightReportAsync(const pb::PlayerFightReportData& frdata);
  static Task<bool> OnDeleteFightReportAsync(const pb::PlayerFightReportData& frdata);
};

}  // namespace gw
