#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Task.h"
#include "proto/Forward.pb.h"

namespace gw {

// What the mirror itself asks of the servers. The request helpers implement it; tests record the calls instead.
class MirrorRequests {
 public:
  virtual ~MirrorRequests() = default;

  virtual void SaveOneEvents(std::vector<pb::PlayerOneEventDataServer> records) = 0;
  virtual void ReportGuardResult(const pb::HighPlayerData& entry) = 0;
  virtual void ReportTowerResult(const pb::HighPlayerData& entry) = 0;
  virtual void ReadRechargeDeliveries() = 0;
  virtual void ReportGameInfo() = 0;
  // These yield whether the server agreed.
  virtual Task<bool> UseOneItem(int64_t uid) = 0;
  virtual Task<bool> BuyEnergy(int gain, int price) = 0;
};

}  // namespace gw
