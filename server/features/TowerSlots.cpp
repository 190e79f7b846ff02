// The buildings that the player takes into battle.

#include "server/Player.h"

namespace gw::server {
namespace {

pb::G2C_UpdatePlayerTowers Place(Player& player, const pb::C2G_UpdatePlayerTowers& request) {
  std::vector<int>& slots = player.base.towers;
  // The slots fill from the first.
  const auto firstEmpty = std::ranges::find(slots, 0) - slots.begin();
  Require(request.towerIndex >= 0 && request.towerIndex < Count(slots) && request.towerIndex <= firstEmpty, "位置无效");
  const Row<cfg::FightUp> kind = player.tables.GetFightUpById(request.towerId);
  Require(kind && kind->Lv == 1 && kind->Edit == 1, "建筑不存在");
  Require(ParseInt(kind->Unlock) <= player.base.pveMaxLevel, "未解锁");
  Require(std::ranges::count(slots, kind->ID) == 0, "已装备");
  slots[request.towerIndex] = kind->ID;
  return {.towerIndex = request.towerIndex, .towerId = kind->ID};
}

const auto feature = Feature().Handle(Place);

}  // namespace
}  // namespace gw::server
