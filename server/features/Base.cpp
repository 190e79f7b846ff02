// Requests that change the base record and belong to no one feature.

#include "config/CardDraws.h"
#include "config/NewRole.h"
#include "config/Tunables.h"
#include "server/Player.h"
#include "server/Registry.h"

namespace gw::server {
namespace {

constexpr std::string_view kEnergyPurchases = "energy-purchases";

pb::G2C_GetAwardByConfig GetAward(Player& player, const pb::C2G_GetAwardByConfig& request) {
  const auto& awards = Registry::Instance().awards;
  const auto handler = awards.find(static_cast<ConfigGetAward>(request.type));
  Require(handler != awards.end(), "该功能暂未开放");
  handler->second(player, request);
  return {.playerBase = player.base};
}

// The request repeats the offer that the player agreed to: the energy, and its price.
void BuyEnergy(Player& player, const pb::C2G_GetAwardByConfig& request) {
  // Joining the conquest arena asks for nothing at no price.
  if (request.awardId == 0 && request.oherID == 0) return;
  const cfg::configuration& offer = player.Setting(Tunable::kEnergyPurchase);
  const std::vector<int> prices = ParseInts(offer.Ids1, '|');
  const int bought = player.TimesDone(kEnergyPurchases);
  Require(bought < Count(prices), "今日购买次数已用完");
  Require(request.awardId == Truncate(offer.Ids) && request.oherID == prices[bought], "价格已变化，请重新登录");
  player.Charge(kCrystalItemId, prices[bought]);
  player.Grant(kEnergyItemId, request.awardId);
  player.NoteDone(kEnergyPurchases, Lasts::Today);
  // The client saves the same count, unless its connection drops first.
  player.Event(OneEventId::kEnergyPurchases).eventStr = std::to_string(bought + 1);
}

// The amounts are added, and a client may only spend.
pb::G2C_AddGoldOrGem SpendCurrency(Player& player, const pb::C2G_AddGoldOrGem& request) {
  player.Charge(kGoldItemId, -int64_t{request.goldNum});
  player.Charge(kCrystalItemId, -int64_t{request.gemNum});
  return {.playerBase = player.base};
}

// A refund is what the academy's converted cards give back: the server noted that when it kept the draw, and pays it
// once.
void TakeRefundOwed(Player& player, int skillPoint) {
  if (skillPoint >= 0) return;
  const int owed = player.TimesDone(kSkillPointRefundOwed);
  Require(-static_cast<int64_t>(skillPoint) <= owed, "返还的技能点过多");
  player.NoteDone(kSkillPointRefundOwed, Lasts::Forever, skillPoint);
}

// A client that ended or lost its connection before it asked for a draw's refund is paid it at its next login, a
// reconnect too, so no kept draw loses it. The login's answer tells the client its new balance.
void PayRefundStillOwed(Player& player) {
  const int owed = player.TimesDone(kSkillPointRefundOwed);
  if (owed <= 0) return;
  player.NoteDone(kSkillPoints, Lasts::Forever, owed);
  player.NoteDone(kSkillPointRefundOwed, Lasts::Forever, -owed);
}

// An ordinary draw at the academy: its skills are kept in the same request as its price.
void PayForDrawnSkills(Player& player, const pb::C2G_ChangeOtherHuoBi& request) {
  Require(request.skillPoint == kSkillDrawPoints, "抽卡结果无效");
  player.LearnDrawnSkills(request.drawnCards);
}

// The amounts are spent. Skill points also come back, for the converted cards of a kept draw.
pb::G2C_ChangeOtherHuoBi SpendPoints(Player& player, const pb::C2G_ChangeOtherHuoBi& request) {
  TakeRefundOwed(player, request.skillPoint);
  Require(request.skillPoint <= player.TimesDone(kSkillPoints), "技能点不足");
  player.NoteDone(kSkillPoints, Lasts::Forever, Truncate(-static_cast<double>(request.skillPoint)));
  player.Charge(kEnergyItemId, request.energy);
  if (!request.drawnCards.empty()) PayForDrawnSkills(player, request);
  return {.playerBase = player.base};
}

// The client's new role starts with the same balance.
void GiveStartingPoints(Player& player) { player.NoteDone(kSkillPoints, Lasts::Forever, kStartingSkillPoints); }

pb::G2C_ChangeIcon ChangeLooks(Player& player, const pb::C2G_ChangeIcon& request) {
  const std::vector<std::string> owned = Split(player.Event(OneEventId::kPortraits).eventStr, '|');
  Require(player.tables.PortraitDict.contains(request.portrait) &&
              std::ranges::count(owned, std::to_string(request.portrait)) > 0,
          "尚未拥有该头像");
  const Row<cfg::Entourage> follower = player.tables.EntourageDict.Find(request.suiChong);
  Require(request.suiChong == player.base.suiChong || (follower && follower->UnLock <= player.base.pveMaxLevel),
          "尚未解锁该随从");
  player.base.portrait = request.portrait;
  player.base.suiChong = request.suiChong;
  return {.playerBase = player.base};
}

const auto feature = Feature()
                         .Handle(GetAward)
                         .HandleAward(ConfigGetAward::BuyEnery, BuyEnergy)
                         .Handle(SpendCurrency)
                         .Handle(SpendPoints)
                         .Handle(ChangeLooks)
                         .OnRoleCreated(GiveStartingPoints)
                         .OnLogin(PayRefundStillOwed);

}  // namespace
}  // namespace gw::server
