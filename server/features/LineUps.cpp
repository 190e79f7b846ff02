/*
 * Saves the line-up of one formation type from a '|'-separated list of hero ids. It is stored only
 * after every check has passed, so a refused request leaves the old one in place.
 */
#include "server/Player.h"

namespace gw::server {
namespace {

constexpr int kMaxHeroes = 3;

pb::G2C_UpdateFromationList SaveLineUp(Player& player, const pb::C2G_UpdateFromationList& request) {
  const auto type = static_cast<FormationType>(request.formation->formationId);
  Require(type >= FormationType::Pve && type <= FormationType::Pvp, "阵容无效");
  std::vector<int> heroIds;
  for (const std::string& piece : Split(request.formation->formationStr, '|')) {
    // Empty pieces are skipped, so unfilled places do no harm.
    if (piece.empty()) continue;
    const int heroId = player.Hero(TryParseInt(piece).value_or(0)).heroId;
    Require(std::ranges::count(heroIds, heroId) == 0, "英雄不能重复上阵");
    heroIds.push_back(heroId);
  }
  Require(!heroIds.empty() && Count(heroIds) <= kMaxHeroes, "请上阵一至三名英雄");
  player.SetLineUp(type, heroIds);
  return {};
}

const auto feature = Feature().Handle(SaveLineUp);

}  // namespace
}  // namespace gw::server
