// The hall's three reward panels: the sign-in, the mission leader and the total recharge.

#include "config/OneEventId.h"
#include "server/Feature.h"
#include "server/Player.h"

namespace gw::server {
namespace {

// The client does not save the sign-in record, so it is written here.
void SignIn(Player& player, const pb::C2G_GetAwardByConfig& request) {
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

// The client moves the chain on only after it has asked.
void ClaimLeaderGoal(Player& player, const pb::C2G_GetAwardByConfig& request) {
  const auto goal = player.tables.GetMissionLeaderDataByID(request.awardId);
  Require(goal && goal->id == player.Event(OneEventId::kHallProgress).extend, "目标尚未完成");
  player.Claim(fmt::format("leader:{}", goal->id));
  player.Grant(goal->Reward);
}

void ClaimRechargeReward(Player& player, const pb::C2G_GetAwardByConfig& request) {
  const auto reward = player.tables.RmbAwardDict.Find(request.awardId);
  Require(reward && player.base.totalRenMinBi >= static_cast<float>(reward->Need), "累计充值不足");
  player.Claim(fmt::format("recharge total:{}", reward->Id));
  player.Grant(reward->Give);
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
