// Progress that the client works out and the server only keeps: one-event records and the tutorial step.

#include "server/Player.h"
#include "server/Registry.h"

namespace gw::server {
namespace {

pb::G2C_GetOneEvent LoadEvents(Player& player, const pb::C2G_GetOneEvent&) { return {player.account.events}; }

// A record in which a feature counts something of its own is merged by that feature; the rest are the client's.
pb::G2C_UpdateOneEvent SaveEvents(Player& player, const pb::C2G_UpdateOneEvent& request) {
  const auto& kept = Registry::Instance().keptRecords;
  for (const pb::PlayerOneEventDataServer& event : request.oneEventList) {
    pb::PlayerOneEventDataServer& stored = player.Event(event.oneEventId);
    const auto merge = kept.find(event.oneEventId);
    if (merge == kept.end()) {
      stored = event;
    } else {
      merge->second(player, stored, event);
    }
  }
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
