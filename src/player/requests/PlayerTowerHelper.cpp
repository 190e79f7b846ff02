/*
 * Sends one slot's new tower to the server and, once accepted, writes the answer's slot and tower
 * into the base record before notifying.
 */
#include "player/requests/PlayerTowerHelper.h"

#include "player/requests/Request.h"
#include "proto/Protocol.pb.h"

namespace gw {

Task<bool> PlayerTowerHelper::OnUpdateTowerAsync(int towerIndex, int towerId) {
  return Request(pb::C2G_UpdatePlayerTowers{.towerIndex = towerIndex, .towerId = towerId}, kQuiet, [](auto& answer) {
    Base().Towers.at(answer.towerIndex) = answer.towerId;
    Notify(UINotifEnum::UPDATE_TOWER_DATA);
  });
}

}  // namespace gw
