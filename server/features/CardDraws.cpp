// The skill academy and the mercenary camp. The client draws the cards; the price is taken here, and in the same
// request the cards that it paid for reach the skill book or the troops.

#include "config/CardDraws.h"
#include "config/TroopDraws.h"
#include "config/Tunables.h"
#include "server/Feature.h"
#include "server/Player.h"

namespace gw::server {
namespace {

constexpr int kSkillDrawPriceRow = 1002;
constexpr int kRareTroop = 4;  // The LockLv of the troop that leads a draw paid in diamonds.

void PayForSkills(Player& player, const pb::C2G_GetAwardByConfig& request) {
  Require(request.awardId == kSkillDrawPriceRow, "商品不存在");
  player.Charge(kCrystalItemId, ParseInt(player.tables.GetGlobalByID(kSkillDrawPriceRow)->Value2));
  player.LearnDrawnSkills(request.drawnCards);
}

// The cards come from the tier's troops, and those paid in diamonds lead with a rare one.
void RecruitDrawnTroops(Player& player, int tier, TroopPayment payment, const std::vector<int>& cards) {
  Require(Count(cards) == kCardsInDraw, "抽卡结果无效");
  const Rows<cfg::Creature> troops = player.tables.GetTroopsDataList(tier);
  for (size_t card = 0; card < cards.size(); ++card) {
    const auto troop = std::ranges::find(troops, cards[card], [](auto row) { return row->ID; });
    Require(troop != troops.end(), "抽卡结果无效");
    Require(card > 0 || payment != TroopPayment::Gems || (*troop)->LockLv >= kRareTroop, "抽卡结果无效");
    player.RecruitTroop(cards[card]);
  }
}

void PayForTroops(Player& player, const pb::C2G_GetAwardByConfig& request) {
  player.RequireOpen(Tunable::kMercenaryCampGate, player.base.pveMaxLevel);
  Require(request.awardId >= 1 && request.awardId <= Count(kCampTiers), "营地不存在");
  const CampTier& tier = kCampTiers[request.awardId - 1];
  Require(player.base.pveMaxLevel >= tier.opensAtLevel, "营地尚未解锁");
  const auto payment = static_cast<TroopPayment>(request.oherID);
  if (payment == TroopPayment::Gems) {
    player.Charge(kCrystalItemId, tier.gems);
  } else {
    player.Charge(kGoldItemId, tier.gold);
  }
  RecruitDrawnTroops(player, request.awardId, payment, request.drawnCards);
}

// The stored troop gives the level, and its copies pay for the upgrade beside the gold.
void Upgrade(Player& player, const pb::C2G_GetAwardByConfig& request) {
  pb::PlayerBuduiData* troop = player.FindTroop(request.awardId);
  const Row<cfg::Creature> form = player.tables.GetCreature(request.awardId);
  Require(troop && form, "部队不存在");
  Require(troop->buduiLevel < kTopTroopLevel, "已达等级上限");
  const int copies = ConfigManager::GetTroopsUpNum(form->LockLv, troop->buduiLevel);
  Require(troop->buduiNum >= copies, "部队数量不足");
  player.Charge(kGoldItemId, ConfigManager::GetTroopsUpGold(form->Quality, troop->buduiLevel));
  troop->buduiNum -= copies;
  ++troop->buduiLevel;
}

const auto feature = Feature()
                         .HandleAward(ConfigGetAward::GlobaSet, PayForSkills)
                         .HandleAward(ConfigGetAward::ChouTroop, PayForTroops)
                         .HandleAward(ConfigGetAward::BuduiCost, Upgrade);

}  // namespace
}  // namespace gw::server
