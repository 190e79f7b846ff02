// The season pass. A season lasts thirty days; its tasks and its two gifts come back every day.

#include "server/Player.h"
#include "server/features/Payments.h"
#include "server/features/TaskSheet.h"

namespace gw::server {
namespace {

constexpr int kFirstSeason = 1;
constexpr int kDaysOfSeason = 30;
constexpr int kFirstGiftPayId = 45;

enum TaskType { kDaily = 1, kPurchaseGoal };
enum PassState { kSeason, kPremium, kExperience, kLastNormalPaid, kLastPremiumPaid };
enum GiftState { kPurchases, kGoalTask, kFirstGiftBought, kSecondGiftBought };

// Moves to the season that the last level row of the current one names, or to season 1 when the
// current one has no rows. Replacing both lists drops the premium pass, the experience and the
// saved purchases.
void StartSeason(Player& player) {
  const Rows<cfg::Zhanlin> levels = player.tables.GetZhanlins(player.base.orderDetails.at(kSeason));
  player.base.orderDetails = {levels.empty() ? kFirstSeason : levels.back()->Nextzlid, 0, 0, 0, 0};
  player.base.orderGiftDetails = {0, player.tables.GetZhanlinTasks(kPurchaseGoal).at(0)->Id, 0, 0};
  // The starting day counts as the first of the thirty: a season begun at any hour of day 100 ends
  // as day 130 starts.
  player.base.orderOutTime = player.clock.StartOf(player.clock.Today() + kDaysOfSeason);
}

void StartDay(Player& player) {
  // The season comes first, because it rebuilds the gift list whose two flags are cleared below.
  // The purchase count and the goal in that list outlast the day.
  if (player.clock.now >= player.base.orderOutTime) StartSeason(player);
  TaskSheet sheet;
  for (const Row<cfg::Zhanlintask> task : player.tables.GetZhanlinTasks(kDaily)) sheet.Entry(task->Id);
  player.base.orderTaskDetails = sheet.Text();
  player.base.orderGiftDetails.at(kFirstGiftBought) = player.base.orderGiftDetails.at(kSecondGiftBought) = 0;
}

pb::G2C_UpdateOrderTaskDetailsNum CountEvents(Player& player, const pb::C2G_UpdateOrderTaskDetailsNum& request) {
  TaskSheet sheet(player.base.orderTaskDetails);
  for (const Row<cfg::Zhanlintask> task : player.tables.GetZhanlinTasks(kDaily)) {
    // One report advances every daily task of its subtype, so it can move several at once.
    if (task->Subtype == request.type) sheet.Add(task->Id, request.add);
  }
  // Pushed as well as answered: the client may apply the counted request's older push after this answer.
  player.base.orderTaskDetails = sheet.Text();
  return {player.base.orderTaskDetails};
}

// The pass experience is an entry of the reward.
pb::G2C_UpdateOrderTaskDetailsState ClaimTask(Player& player, const pb::C2G_UpdateOrderTaskDetailsState& request) {
  const Row<cfg::Zhanlintask> task = player.tables.GetZhanlinTask(request.id);
  // Purchase goals share this table and are refused here; ClaimGoal pays those.
  Require(task && task->Type == kDaily, "任务不存在");
  TaskSheet sheet(player.base.orderTaskDetails);
  sheet.Claim(player, task->Id, {task->Subtype, task->UseId, task->UseNum});
  player.base.orderTaskDetails = sheet.Text();
  player.Grant(task->Reward);
  return {player.base.orderTaskDetails, task->Reward, player.base.orderDetails};
}

pb::G2C_GetAwardOrder ClaimLevels(Player& player, const pb::C2G_GetAwardOrder&) {
  std::vector<int>& pass = player.base.orderDetails;
  std::vector<std::string> due;
  for (const Row<cfg::Zhanlin> level : player.tables.GetZhanlins(pass.at(kSeason))) {
    // Stopping at the first level out of reach needs the rows in rising order of Exp.
    if (pass.at(kExperience) < level->Exp) break;
    // Each track has its own mark, the highest level id paid. If levels 1 to 3 are paid on the
    // normal track and the premium pass is bought later, nothing is due on the first, but the
    // premium mark is still 0 and its three rewards are paid together.
    const auto pay = [&](int& lastPaid, const std::string& reward) {
      if (lastPaid < level->Id) due.push_back(reward);
      lastPaid = std::max(lastPaid, level->Id);
    };
    pay(pass.at(kLastNormalPaid), level->Ptreward);
    if (pass[kPremium] != 0) pay(pass.at(kLastPremiumPaid), level->Gjreward);
  }
  Require(!due.empty(), "没有可领取的奖励");
  const std::string awards = SumAwards(due);
  player.Grant(awards);
  return {pass, awards};
}

// The goal can be met again and again.
pb::G2C_GetAwardOrderGift ClaimGoal(Player& player, const pb::C2G_GetAwardOrderGift& request) {
  std::vector<int>& gifts = player.base.orderGiftDetails;
  const Row<cfg::Zhanlintask> goal = player.tables.GetZhanlinTask(request.id);
  Require(goal && goal->Id == gifts.at(kGoalTask) && gifts[kPurchases] >= goal->UseNum, "购买次数不足");
  // Surplus purchases carry over to the next claim: 3 against a goal of 2 leave 1.
  gifts[kPurchases] -= goal->UseNum;
  player.Grant(goal->Reward);
  return {gifts, goal->Reward};
}

const auto feature =
    Feature().Handle(CountEvents).Handle(ClaimTask).Handle(ClaimLevels).Handle(ClaimGoal).OnNewDay(StartDay);

}  // namespace

std::string SellPremiumPass(Player& player, const cfg::Pay& offer) {
  Require(std::exchange(player.base.orderDetails.at(kPremium), 1) == 0, "已经购买过了");
  return offer.Reward1;
}

std::string SellPassGift(Player& player, const cfg::Pay& offer) {
  std::vector<int>& gifts = player.base.orderGiftDetails;
  // An offer with any other id than the first gift's uses the second flag. StartDay sets both back
  // to 0.
  int& isBought = gifts.at(offer.Id == kFirstGiftPayId ? kFirstGiftBought : kSecondGiftBought);
  Require(std::exchange(isBought, 1) == 0, "今日已购买");
  ++gifts[kPurchases];
  return offer.Reward1;
}

}  // namespace gw::server
