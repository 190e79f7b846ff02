/*
 * Loads the saved line-ups and saves one at a time; the mirror takes a changed line-up in the
 * answer handler, not when it is sent.
 */
#include "player/requests/PlayerFormationHelper.h"

#include "player/requests/Request.h"
#include "proto/Formations.pb.h"

namespace gw {

Task<bool> PlayerFormationHelper::OnGetFormationAsync() {
  return Request(pb::C2G_GetFromationList{}, Loading(Load::Initial),
                 [](auto& answer) { Mirror().UpdateAllFormationData(answer.formationList); });
}

Task<bool> PlayerFormationHelper::OnUpdateFormationAsync(FormationType type, std::vector<int> idLists) {
  pb::PlayerFormationData formation{.formationId = static_cast<int>(type)};
  // Each id is followed by a bar, so 3 and 7 become "3|7|", and an empty list gives an empty
  // string.
  for (const int heroId : idLists) formation.formationStr += fmt::format("{}|", heroId);
  return Request(pb::C2G_UpdateFromationList{.formation = formation}, kSilentRefusal,
                 [=](auto&) { Mirror().UpdatePlayerFormationData(type, idLists); });
}

}  // namespace gw
