// The daily copies. A win and a sweep ask alike. The opening hours are not checked, as a battle may outlast them.

#include "config/Tunables.h"
#include "server/Player.h"

namespace gw::server {
namespace {

pb::G2C_GetCopyAward Reward(Player& player, const pb::C2G_GetCopyAward& request) {
  const Row<cfg::Dungeon> copy = player.tables.GetDungeonById(request.copyId);
  Require(static_cast<bool>(copy), "副本不存在");
  pb::PlayerBaseDataServer& base = player.base;
  player.RequireOpen(Tunable::kCopyGate, base.playerLevel);
  // Types count from 1 and the lists from 0. This is a reference, so raising it below also updates
  // the `copyDiff` in the answer.
  int& cleared = base.copyDiff.at(copy->type - 1);
  // A difficulty may be at most one above the best cleared: after 3, up to 4 is open.
  Require(base.pveMaxLevel >= player.tables.GetDungeon(copy->type, 1)->Unlock && copy->Difficulty <= cleared + 1,
          "副本尚未解锁");
  Require(base.playerLevel >= copy->Unlocklv, "等级不足");
  // The old count is compared, so a last attempt passes and leaves 0.
  Require(base.copyTimes.at(copy->type - 1)-- > 0, "挑战次数不足");
  // Repeating an easier copy does not lower the record.
  cleared = std::max(cleared, copy->Difficulty);
  player.Charge(kEnergyItemId, copy->Consume);
  player.Grant(kPlayerExpItemId, MultiplyCounts(copy->Consume, Truncate(player.Setting(Tunable::kExpPerEnergy).Ids)));
  // The weekday index starts with Sunday at 0, so `Reward7` stands first and Monday finds
  // `Reward1` at 1.
  const std::array fromSunday = {copy->Reward7, copy->Reward1, copy->Reward2, copy->Reward3,
                                 copy->Reward4, copy->Reward5, copy->Reward6};
  const std::string& award = fromSunday[player.clock.Weekday()];
  player.Grant(award);
  return {.energy = base.energy, .award = award, .copyTimes = base.copyTimes, .copyDiff = base.copyDiff};
}

const auto feature = Feature().Handle(Reward);

}  // namespace
}  // namespace gw::server
