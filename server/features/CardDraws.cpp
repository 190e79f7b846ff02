// The skill academy and the mercenary camp. The client draws and keeps the cards; only their prices are taken here.

#include "config/TroopDraws.h"
#include "config/Tunables.h"
#include "server/Feature.h"
#include "server/Player.h"

namespace gw::server {
namespace {

constexpr int kSkillDrawPriceRow = 1002;
constexpr int kAllTiers = 0;

void PayForSkills(Player& player, const pb::C2G_GetAwardByConfig& request) {
  Require(request.awardId == kSkillDrawPriceRow, "商品不存在");
  player.Charge(kCrystalItemId, ParseInt(player.tables.GetGlobalByID(kSkillDrawPriceRow)->Value2));
}

void PayForTroops(Player& player, const pb::C2G_GetAwardByConfig& request) {
  player.RequireOpen(Tunable::kMercenaryCampGate, player.base.pveMaxLevel);
  Require(request.awardId >= 1 && request.awardId <= Count(kCampTiers), "营地不存在");
  const CampTier& tier = kCampTiers[request.awardId - 1];
  Require(player.base.pveMaxLevel >= tier.opensAtLevel, "营地尚未解锁");
  if (static_cast<TroopPayment>(request.oherID) == TroopPayment::Gems) return player.Charge(kCrystalItemId, tier.gems);
  player.Charge(kGoldItemId, tier.gold);
}

std::string UpgradesKey(int troopId) { return fmt::format("troop upgrades:{}", troopId); }

// The request does not name the level, so the upgrades are counted.
void PayForUpgrade(Player& player, const pb::C2G_GetAwardByConfig& request) {
  const auto troops = player.tables.GetTroopsDataList(kAllTiers);
  const auto troop = std::ranges::find(troops, request.awardId, [](auto row) { return row->ID; });
  Require(troop != troops.end(), "部队不存在");
  const int level = 1 + player.TimesDone(UpgradesKey(request.awardId));
  Require(level < kTopTroopLevel, "已达等级上限");
  player.Charge(kGoldItemId, ConfigManager::GetTroopsUpGold((*troop)->Quality, level));
  player.NoteDone(UpgradesKey(request.awardId));
}

// A client that starts again has no troops.
void ForgetUpgrades(Player& player) {
  for (const auto troop : player.tables.GetTroopsDataList(kAllTiers)) {
    const std::string key = UpgradesKey(troop->ID);
    if (const int times = player.TimesDone(key)) player.NoteDone(key, Lasts::Forever, -times);
  }
}

const auto feature = Feature()
                         .HandleAward(ConfigGetAward::GlobaSet, PayForSkills)
                         .HandleAward(ConfigGetAward::ChouTroop, PayForTroops)
                         .HandleAward(ConfigGetAward::BuduiCost, PayForUpgrade)
                         .OnFreshLogin(ForgetUpgrades);

}  // namespace
}  // namespace gw::server
