// Task rewards. The client tracks the tasks and saves a claim before it asks for the reward, so the records only show
// that it is due; the ledger shows that it has not been paid.

#include "config/OneEventId.h"
#include "engine/core/Strings.h"
#include "server/Feature.h"
#include "server/Player.h"

namespace gw::server {
namespace {

constexpr int kChestAwardRow = 1122;
constexpr int kTasksForChest = 8;
constexpr const char* kDailyClaims = "daily tasks claimed";

enum Claimed { kTask = 1, kChapter, kChest };

// ClaimTask writes this key and ClaimChapter looks it up, so both build it here.
std::string TaskKey(int missionId) { return fmt::format("task:{}", missionId); }

bool IsMarkedClaimed(Player& player, const cfg::Mission& mission) {
  const int record = mission.Type == kDailyTasks      ? OneEventId::kDailyTasks
                     : mission.Type == kMainLineTasks ? OneEventId::kMainLineTasks
                                                      : OneEventId::kAchievements;
  return std::ranges::any_of(Split(player.Event(record).eventStr, '|'), [&](const std::string& entry) {
    // Mission 12 matches an entry such as 12+5+2. The plus after the id keeps it from matching
    // 120, and the final +2 marks a saved claim.
    return entry.starts_with(fmt::format("{}+", mission.MissionID)) && entry.ends_with("+2");
  });
}

void ClaimTask(Player& player, const cfg::Mission& mission) {
  Require(IsMarkedClaimed(player, mission), "任务尚未完成");
  // The claim comes before the grant and bars a second payment, for the day with daily tasks and
  // for good with the others.
  player.Claim(TaskKey(mission.MissionID), mission.Type == kDailyTasks ? Lasts::Today : Lasts::Forever);
  if (mission.Type == kDailyTasks) player.NoteDone(kDailyClaims, Lasts::Today);
  player.Grant(mission.Reward);
}

void ClaimChapter(Player& player, const cfg::Mission& first) {
  Require(first.Type == kMainLineTasks, "章节不存在");
  // A chapter is the set of main-line missions with the same Level. Each needs either its saved
  // mark or a ledger note that it was paid. The chapter's own claim is keyed by Level, so naming
  // another of its missions leads to the same claim.
  for (const Row<cfg::Mission> mission : player.tables.GetFindNowTaskDataDict(kMainLineTasks, first.Level)) {
    Require(IsMarkedClaimed(player, *mission) || player.TimesDone(TaskKey(mission->MissionID)) > 0, "章节任务尚未完成");
  }
  player.Claim(fmt::format("chapter:{}", first.Level));
  player.Grant(first.ChapterReward);
}

void ClaimChest(Player& player) {
  // Counts the daily tasks paid today, which ClaimTask notes one by one.
  Require(player.TimesDone(kDailyClaims) >= kTasksForChest, "活跃度不足");
  player.Claim("activity chest", Lasts::Today);
  player.Grant(player.Setting(kChestAwardRow).Ids1);
}

void Claim(Player& player, const pb::C2G_GetAwardByConfig& request) {
  // The chest belongs to no mission, so it is dealt with before awardId is looked up.
  if (request.oherID == kChest) return ClaimChest(player);
  const Row<cfg::Mission> mission = player.tables.FindMissionData(request.awardId);
  Require(mission && (request.oherID == kTask || request.oherID == kChapter), "任务不存在");
  request.oherID == kTask ? ClaimTask(player, *mission) : ClaimChapter(player, *mission);
}

const auto feature = Feature().HandleAward(ConfigGetAward::Renwu, Claim);

}  // namespace
}  // namespace gw::server
