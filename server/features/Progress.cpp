// Progress that the client works out and the server only keeps: one-event records and the tutorial step.

#include "server/Player.h"

namespace gw::server {
namespace {

pb::G2C_GetOneEvent LoadEvents(Player& player, const pb::C2G_GetOneEvent&) { return {player.account.events}; }

pb::G2C_UpdateOneEvent SaveEvents(Player& player, const pb::C2G_UpdateOneEvent& request) {
  for (const pb::PlayerOneEventDataServer& event : request.oneEventList) player.Event(event.oneEventId) = event;
  return {};
}

// A step that arrives late never takes the tutorial back.
pb::G2C_UpdatePlayerGuide SaveTutorialStep(Player& player, const pb::C2G_UpdatePlayerGuide& request) {
  player.base.guideStep = std::max(player.base.guideStep, request.guideStep);
  return {player.base.guideStep};
}

const auto feature = Feature().Handle(LoadEvents).Handle(SaveEvents).Handle(SaveTutorialStep);

}  // namespace
}  // namespace gw::server
