// The hall's three reward panels: the sign-in, the mission leader and the total recharge.

#include "config/OneEventId.h"
#include "config/Tunables.h"
#include "server/Feature.h"
#include "server/Player.h"
#include "server/features/TaskSheet.h"

namespace gw::server {
namespace {

// The last task kind that a mission-leader goal can ask for.
constexpr int kLastLeaderGoalKind = TaskKind::Research;

// The client does not save the sign-in record, so it is written here.
void SignIn(Player& player, const pb::C2G_GetAwardByConfig& request) {
  player.RequireOpen(Tunable::kSignInGate, player.base.pveMaxLevel, "签到尚未开放");
  const auto days = player.tables.GetLoginAwardDayList();
  const int day = player.TimesDone("sign-in days");
  Require(request.awardId == day && day < std::ssize(days), "今日无法签到");
  player.Claim("sign-in", Lasts::Today);
  player.NoteDone("sign-in days");
  player.Grant(days[day]->Give);
  pb::PlayerOneEventDataServer& record = player.Event(OneEventId::kSignIn);
  record.eventStr = std::to_string(day + 1);
  record.extend = static_cast<int>(player.clock.now);
}

// The progress of a mission as the client has stored it, in the records of the three task types.
int StoredProgress(const Player& player, int missionId) {
  const auto& events = player.account.events;
  int progress = 0;
  for (const int id : {OneEventId::kDailyTasks, OneEventId::kMainLineTasks, OneEventId::kAchievements}) {
    const auto record = std::ranges::find(events, id, &pb::PlayerOneEventDataServer::oneEventId);
    if (record == events.end()) continue;
    for (const std::string& entry : Split(record->eventStr, '|')) {
      const std::vector<std::string> parts = Split(entry, '+');
      if (parts.size() > 1 && TryParseInt(parts[0]) == missionId) progress = TryParseInt(parts[1]).value_or(0);
    }
  }
  return progress;
}

// As the client judges it: from the hall's markers, from what the server counts, or else from the stored missions.
// Equipment that was taken apart since still counts.
bool IsLeaderGoalReached(Player& player, const cfg::MissionLeader& goal) {
  if (goal.type == 0) {
    return std::ranges::count(Split(player.Event(OneEventId::kHallProgress).eventStr, '|'),
                              std::to_string(goal.uiIndex)) > 0;
  }
  if (goal.MissionType < TaskKind::CampaignLevel || goal.MissionType > kLastLeaderGoalKind) return goal.UseNum <= 0;
  const TaskGoal task{goal.MissionType, TryParseInt(goal.UseId).value_or(0), goal.UseNum};
  const std::optional<int> live = task.kind == TaskKind::EquipmentOfQuality ? std::nullopt : LiveProgress(player, task);
  return live.value_or(StoredProgress(player, goal.Mission)) >= goal.UseNum;
}

// The client moves the chain on only after it has asked.
void ClaimLeaderGoal(Player& player, const pb::C2G_GetAwardByConfig& request) {
  const auto goal = player.tables.GetMissionLeaderDataByID(request.awardId);
  Require(goal && goal->id == player.Event(OneEventId::kHallProgress).extend, "目标尚未完成");
  Require(IsLeaderGoalReached(player, *goal), "目标尚未完成");
  player.Claim(fmt::format("leader:{}", goal->id));
  player.Grant(goal->Reward);
}

void ClaimRechargeReward(Player& player, const pb::C2G_GetAwardByConfig& request) {
  const auto reward = player.tables.RmbAwardDict.Find(request.awardId);
  Require(reward && player.base.totalRenMinBi >= static_cast<float>(reward->Need), "累计充值不足");
  player.Claim(fmt::format("recharge total:{}", reward->Id));
  player.Grant(reward->Give);
  player.GrantToBook(reward->Troop);
}

// The three buildings of the town stand.
void BuildTown(Player& player, const PreparedAccount&) {
  player.Event(OneEventId::kHallProgress).eventStr += "|81|82|83";
}

const auto feature = Feature()
                         .OnPrepare(BuildTown)
                         .HandleAward(ConfigGetAward::Sign, SignIn)
                         .HandleAward(ConfigGetAward::MissionLeader, ClaimLeaderGoal)
                         .HandleAward(ConfigGetAward::RMBAward, ClaimRechargeReward);

}  // namespace
}  // namespace gw::server
