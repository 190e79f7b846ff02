/*
 * Loads, raises and resets research, keeping the mirror's levels and the points in the base record
 * in step.
 */
#include "player/requests/PlayerTechHelper.h"

#include "player/requests/Request.h"
#include "player/requests/SevenTaskHelper.h"
#include "proto/Research.pb.h"

namespace gw {

Task<bool> PlayerTechHelper::OnGetTechAsync() {
  return Request(pb::C2G_GetPlayerTechData{}, Loading(Load::Initial),
                 [](auto& answer) { Mirror().UpdateAllPlayerTechData(answer.playerTechList); });
}

Task<bool> PlayerTechHelper::OnUpdateTechAsync(int id, int lvMax, int points) {
  return Request(pb::C2G_PlayerTechUpLv{.techId = id, .techLv = lvMax, .techPoints = points}, kSilentRefusal,
                 [=](auto& answer) {
                   Mirror().UpdateAllPlayerTechData(answer.techId, answer.techLv);
                   // The caller works out the new points and they replace the old ones: passing 12
                   // leaves 12. Until the handler runs, the old number stands.
                   Base().PlayerTech = points;
                   Mirror().MissionListStr(kMainLineTasks, TaskKind::Research, 1, false);
                   SevenTaskHelper::UpdateSevenTaskDetailsNum(TaskKind::Research, 1);
                   Notify(UINotifEnum::UPDATE_MISSON_PANEL);
                 });
}

Task<bool> PlayerTechHelper::OnResetTechAsync(int points) {
  return Request(pb::C2G_PlayerTechReset{.techPoints = points}, kSilentRefusal, [=](auto& answer) {
    // A reset takes the whole list from the answer, where an upgrade changes one id, and it counts
    // for no task.
    Mirror().UpdateAllPlayerTechData(answer.playerTechList);
    Base().PlayerTech = points;
  });
}

}  // namespace gw
