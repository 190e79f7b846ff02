// The rewards of campaign levels. The battle runs on the client, so a win is taken on trust, but no reward that is
// meant to come once comes twice, and only a win opens the next level.

#include "config/Kinds.h"
#include "config/NewRole.h"
#include "config/Tunables.h"
#include "server/Player.h"
#include "server/features/Campaign.pb.h"

namespace gw::server {
namespace {

enum RewardGroup { kEveryWin, kFirstWin, kAllStars };

std::string WinKey(ConfigGetAward type, int levelId) {
  return fmt::format("campaign:{}:{}", static_cast<int>(type), levelId);
}

// A role that played hard levels before the server kept how far it got has the first win of each in the ledger.
int FurthestFirstHardWin(const Player& player) {
  int furthest = kFirstCampaignLevel;
  for (int chapter = 1; chapter <= player.tables.GetMigongZhangjieCount(); ++chapter) {
    for (const Row<cfg::Migong> level : player.tables.GetChapter(chapter)) {
      if (player.TimesDone(WinKey(ConfigGetAward::PveKNTonguan, level->MiGongID)) > 0) {
        furthest = std::max(furthest, level->NextLevel);
      }
    }
  }
  return furthest;
}

// The hard level to fight next. The client shows it from its record of hard stars, but only a hard win moves it on.
int& FurthestHardLevel(Player& player) {
  int& furthest = player.State<HardCampaign>().furthestLevel;
  if (furthest == 0) furthest = FurthestFirstHardWin(player);
  return furthest;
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
  const std::string key = WinKey(static_cast<ConfigGetAward>(request.type), level.MiGongID);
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

// The record is written here too, since the client saves it only when the win brings a new star.
void WinHard(Player& player, const pb::C2G_GetAwardByConfig& request) {
  const cfg::Migong& level = CampaignLevel(player, request.awardId);
  Require(player.base.pveMaxLevel >= kHardCampaignOpensAt, "通关5-1解锁");
  Win(player, request, FurthestHardLevel(player), level.ChaptersLv1);
  int& furthest = FurthestHardLevel(player);
  furthest = std::max(furthest, level.NextLevel);
  player.Event(OneEventId::kHardStars).extend = furthest;
}

// The stars are the client's; the level to fight next is the server's.
void KeepFurthestHardLevel(Player& player, pb::PlayerOneEventDataServer& record,
                           const pb::PlayerOneEventDataServer& written) {
  record.eventStr = written.eventStr;
  record.extend = FurthestHardLevel(player);
}

// So that a role whose record says otherwise sees the hard levels that it may fight.
void ShowFurthestHardLevel(Player& player) {
  auto& events = player.account.events;
  const auto stars = std::ranges::find(events, OneEventId::kHardStars, &pb::PlayerOneEventDataServer::oneEventId);
  if (stars != events.end()) stars->extend = FurthestHardLevel(player);
}

const auto feature = Feature()
                         .HandleAward(ConfigGetAward::PveTonguan, WinOrSweep)
                         .HandleAward(ConfigGetAward::PveKNTonguan, WinHard)
                         .KeepsRecord(OneEventId::kHardStars, KeepFurthestHardLevel)
                         .OnLogin(ShowFurthestHardLevel);

}  // namespace
}  // namespace gw::server
