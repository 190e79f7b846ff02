// The campaign's research tree. The client says how many points it expects to have left, and has to be right.

#include "config/SplitUtil.h"
#include "server/Player.h"

namespace gw::server {
namespace {

// One price per level, so the length of the list is also the tech's highest level.
std::vector<int> Costs(const Player& player, int techId) {
  const Row<cfg::Science> science = player.tables.ScienceDict.Find(techId);
  Require(static_cast<bool>(science), "科技不存在");
  return ParseInts(science->Lvupconsume, ':');
}

pb::PlayerTech& Tech(Player& player, int techId) {
  auto& techs = player.account.techs;
  const auto found = std::ranges::find(techs, techId, &pb::PlayerTech::techId);
  return found != techs.end() ? *found : techs.emplace_back(pb::PlayerTech{.techId = techId});
}

void RequirePoints(const Player& player, int expected) {
  Require(player.base.playerTech == expected, "科技点已变化，请重新登录");
}

pb::G2C_PlayerTechUpLv Raise(Player& player, const pb::C2G_PlayerTechUpLv& request) {
  const std::vector<int> costs = Costs(player, request.techId);
  const std::string& unlock = player.tables.GetSciences(request.techId)->Unlock;
  for (const int before : SplitUtil::IsNone(unlock) ? std::vector<int>() : ParseInts(unlock, ',')) {
    // A prerequisite has to be at its highest level. Tech may add a record here and move the
    // others, so the reference to the raised tech is taken after this loop.
    Require(Tech(player, before).techLv == Count(Costs(player, before)), "前置条件未满足");
  }
  pb::PlayerTech& tech = Tech(player, request.techId);
  // The requested level is a ceiling, which stops a repeated request: with prices 10:20:30 and
  // level 1, a request for 2 charges 20, and the same request again fails on 2 < 2.
  Require(tech.techLv < std::min(request.techLv, Count(costs)), "已满级");
  player.Charge(kResearchPointsItemId, costs[tech.techLv++]);
  RequirePoints(player, request.techPoints);
  return {.techId = tech.techId, .techLv = tech.techLv, .techPoints = player.base.playerTech};
}

pb::G2C_PlayerTechReset Reset(Player& player, const pb::C2G_PlayerTechReset& request) {
  for (const pb::PlayerTech& tech : player.account.techs) {
    const std::vector<int> costs = Costs(player, tech.techId);
    // Level 2 of 10:20:30 gives back 30. The level is capped at the list's length because first()
    // must not reach past the span.
    for (const int cost : std::span(costs).first(std::min(tech.techLv, Count(costs)))) {
      player.base.playerTech = AddCounts(player.base.playerTech, cost);
    }
  }
  player.account.techs.clear();
  RequirePoints(player, request.techPoints);
  return {.techPoints = player.base.playerTech};
}

const auto feature = Feature().Handle(Raise).Handle(Reset);

}  // namespace
}  // namespace gw::server
