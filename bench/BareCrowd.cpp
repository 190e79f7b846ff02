/*
 * Fills a Detour crowd with one agent per place and, in GiveOrders, sends a sixtieth of them at a
 * time towards another place.
 */
#include "bench/BareCrowd.h"

#include "engine/navigation/Navigation.h"

namespace gw::bench {
namespace {

constexpr size_t kFramesBetweenOrders = 60;
constexpr dtCrowdAgentParams kAgent{
    .radius = 0.4f,
    .height = 2,
    .maxAcceleration = 8,
    .maxSpeed = 3.5f,
    .collisionQueryRange = 1.6f,
    .pathOptimizationRange = 24,
    .updateFlags = DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS,
};

}  // namespace

BareCrowd::BareCrowd(std::vector<Vec3> places) : places_(std::move(places)) {
  if (!crowd_.init(places_.size(), kAgent.radius, &Navigation::Mesh().Detour())) {
    throw std::runtime_error("The bare crowd could not be set up.");
  }
  for (const Vec3& place : places_) crowd_.addAgent(&place.x, &kAgent);
}

void BareCrowd::GiveOrders() {
  ++frame_;
  // Starts at the frame modulo 60, so that path requests spread over the frames: frame 61 serves
  // agents 1, 61, 121 and so on.
  for (size_t agent = frame_ % kFramesBetweenOrders; agent < places_.size(); agent += kFramesBetweenOrders) {
    // With 100 places, agent 1 heads for place 2 in frame 1 and for place 62 in frame 61.
    const auto goal = Navigation::Mesh().Nearest(places_[(agent + frame_) % places_.size()]).value();
    crowd_.requestMoveTarget(agent, goal.polygon, &goal.point.x);
  }
}

}  // namespace gw::bench
