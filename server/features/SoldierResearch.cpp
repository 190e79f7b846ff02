/*
 * Raises a soldier research node by one level per request, once the gate, the table row of the
 * current level and the unlock rules allow it and any cost is charged.
 */
#include "config/SoldierResearch.h"

#include "config/Tunables.h"
#include "server/Feature.h"
#include "server/Player.h"

namespace gw::server {
namespace {

pb::G2C_PlayerSoldierTechUpLv Raise(Player& player, const pb::C2G_PlayerSoldierTechUpLv& request) {
  player.RequireOpen(Tunable::kSoldierResearchGate, player.base.pveMaxLevel);
  auto& records = player.account.soldierTechs;
  const auto recordOf = [&](int nodeId) { return std::ranges::find(records, nodeId, &pb::PlayerSoldierTech::techId); };
  // The rules read levels through this callback; a node without a record is at level 0.
  const SoldierResearch research{player.tables, [&](int nodeId) {
                                   const auto record = recordOf(nodeId);
                                   return record == records.end() ? 0 : record->techLv;
                                 }};
  const int nodeId = request.soldierTechId, level = research.levelOf(nodeId);
  const Row<cfg::SoldierAdd> node = player.tables.GetOneSoldierConfigDataByIDAndLv(nodeId, level);
  // The row of the current level carries the price of the next one, and a Nextid of 0 marks the
  // last.
  Require(node && node->Nextid != 0, "已达最高等级");
  Require(research.IsPageUnlocked(*node) && research.IsUnlocked(*node), "未满足解锁条件");
  if (!node->Cost.empty()) player.Charge(node->Cost);

  // The record is searched for again below, since push_back can invalidate an earlier iterator.
  if (recordOf(nodeId) == records.end()) records.push_back({.techId = nodeId});
  return {.soldierTechId = nodeId, .soldierTechLv = ++recordOf(nodeId)->techLv};
}

const auto feature = Feature().Handle(Raise, Pushes::BeforeAnswer);

}  // namespace
}  // namespace gw::server
