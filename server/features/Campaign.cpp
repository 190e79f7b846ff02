// The rewards of campaign levels. The battle runs on the client, so a win is taken on trust, but no reward that is
// meant to come once comes twice.

#include "config/NewRole.h"
#include "config/Tunables.h"
#include "server/Player.h"

namespace gw::server {
namespace {

enum RewardGroup { kEveryWin, kFirstWin, kAllStars };

// The level to fight next. The record is the client's to create.
int FurthestHardLevel(const Player& player) {
  const auto& events = player.account.events;
  const auto stars = std::ranges::find(events, OneEventId::kHardStars, &pb::PlayerOneEventDataServer::oneEventId);
  return stars == events.end() ? kFirstCampaignLevel : stars->extend;
}

const cfg::Migong& CampaignLevel(Player& player, int id) {
  const Row<cfg::Migong> level = player.tables.GetMigongDataById(id);
  Require(level && id >= kFirstCampaignLevel && id / 10 <= player.tables.GetMigongZhangjieCount(), "关卡不存在");
  return *level;
}

void GrantGroup(Player& player, const cfg::Migong& level, RewardGroup group) {
  const std::vector<std::string> groups = Split(level.BossReward, '#');
  if (group < Count(groups)) player.Grant(groups[group]);
}

void PayForWin(Player& player, const cfg::Migong& level) {
  player.Charge(kEnergyItemId, level.Energy);
  player.Grant(kPlayerExpItemId, MultiplyCounts(level.Energy, Truncate(player.Setting(Tunable::kExpPerEnergy).Ids)));
  GrantGroup(player, level, kEveryWin);
}

// The client names the challenges that it completed by their rewards, of which two may be alike.
void GrantChallenges(Player& player, const cfg::Migong& level, const std::string& key, std::string_view named) {
  const std::vector<std::string> rewards = Split(level.Showitem, '|');
  for (const std::string& reward : Split(named, '|')) {
    if (reward.empty()) continue;
    Require(std::ranges::count(rewards, reward) > 0, "奖励无效");
    for (int index = 0; index < Count(rewards); ++index) {
      if (rewards[index] != reward || !player.TryClaim(fmt::format("{}:challenge:{}", key, index))) continue;
      player.Grant(reward);
      break;
    }
  }
}

// A fight asks for a player level, which the level panel shows; a sweep of a cleared level does not.
void Win(Player& player, const pb::C2G_GetAwardByConfig& request, int furthestLevel, int neededLevel) {
  const cfg::Migong& level = CampaignLevel(player, request.awardId);
  Require(level.MiGongID <= furthestLevel, "关卡尚未解锁");
  Require(player.base.playerLevel >= neededLevel, "等级不足");
  PayForWin(player, level);
  const std::string key = fmt::format("campaign:{}:{}", request.type, level.MiGongID);
  if (level.MiGongID == furthestLevel && player.TryClaim(key)) GrantGroup(player, level, kFirstWin);
  if (request.oherID == 1 && player.TryClaim(key + ":stars")) GrantGroup(player, level, kAllStars);
  GrantChallenges(player, level, key, request.otherAward);
}

// Hard levels are swept with this type too.
void WinOrSweep(Player& player, const pb::C2G_GetAwardByConfig& request) {
  const cfg::Migong& level = CampaignLevel(player, request.awardId);
  if (request.oherID == kSweptLevel) {
    Require(level.MiGongID < player.base.pveMaxLevel || level.MiGongID < FurthestHardLevel(player), "通关后才能扫荡");
    return PayForWin(player, level);
  }
  Win(player, request, player.base.pveMaxLevel, level.ChaptersLv);
  player.base.pveMaxLevel = std::max(player.base.pveMaxLevel, level.NextLevel);
}

void WinHard(Player& player, const pb::C2G_GetAwardByConfig& request) {
  Win(player, request, FurthestHardLevel(player), CampaignLevel(player, request.awardId).ChaptersLv1);
}

const auto feature =
    Feature().HandleAward(ConfigGetAward::PveTonguan, WinOrSweep).HandleAward(ConfigGetAward::PveKNTonguan, WinHard);

}  // namespace
}  // namespace gw::server
