/*
 * Sends the given step as it is and changes nothing in the mirror.
 */
#include "player/requests/PlayerGuideHelper.h"

#include "player/requests/Request.h"
#include "proto/Player.pb.h"

namespace gw {

Task<bool> PlayerGuideHelper::OnUpdateGuideAsync(int index) {
  return Request(pb::C2G_UpdatePlayerGuide{.guideStep = index}, kQuiet);
}

}  // namespace gw
