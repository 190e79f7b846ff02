/*
 * Loads the soldier research and raises one entry at a time.
 */
#include "player/requests/PlayerSoldierTechHelper.h"

#include "player/requests/Request.h"
#include "proto/Research.pb.h"

namespace gw {

Task<bool> PlayerSoldierTechHelper::OnGetSoldierTechDataAsync() {
  return Request(pb::C2G_GetPlayerSoldierTechData{}, Loading(Load::Initial),
                 [](auto& answer) { Mirror().UpdatePlayerSoldierTechList(answer.playerSoldierTechList); });
}

Task<bool> PlayerSoldierTechHelper::SoldierTechUpLvAsync(int soldierTechId) {
  return Request(pb::C2G_PlayerSoldierTechUpLv{.soldierTechId = soldierTechId}, kMasked, [](auto& answer) {
    // Id and level are both taken from the answer, not from the argument, so the mirror holds the
    // level that the server reports.
    Mirror().UpdateOneSoldierTech({.techId = answer.soldierTechId, .techLv = answer.soldierTechLv});
  });
}

}  // namespace gw
