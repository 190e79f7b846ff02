// The seven-day event, which starts with the role. Its tasks count from the start, but pay only from their own day on.

#include "config/Tunables.h"
#include "server/Player.h"
#include "server/features/TaskSheet.h"

namespace gw::server {
namespace {

constexpr int kLastDay = 7;
// The client works out which days are open from an end that lies this many days after the first.
constexpr int kDaysToEnd = 8;
constexpr int kMilestoneDay = 0;

void Start(Player& player) {
  TaskSheet sheet;
  for (int day = kMilestoneDay; day <= kLastDay; ++day) {
    for (const Row<cfg::Qitask> task : player.tables.GetQitaskDataByDay(day)) sheet.Entry(task->Id);
  }
  player.base.sevenTaskDetails = sheet.Text();
  player.base.sevenTaskOutTime = player.clock.StartOf(player.clock.Today() + kDaysToEnd);
}

// The hall shows the event only from a campaign level on, although it runs from the role's first day.
void RequireOpen(const Player& player, int day) {
  player.RequireOpen(Tunable::kSevenDaysGate, player.base.pveMaxLevel, "七日庆典尚未开放");
  const int64_t end = player.base.sevenTaskOutTime;
  Require(player.clock.now < end, "活动已结束");
  Require(player.clock.now >= end - int64_t{kDaysToEnd + 1 - day} * kSecondsPerDay, "未达到指定天数");
}

// Never refused, since the client goes on reporting after the end.
pb::G2C_UpdateSevenTaskDetailsNum CountEvents(Player& player, const pb::C2G_UpdateSevenTaskDetailsNum& request) {
  if (player.clock.now >= player.base.sevenTaskOutTime) return {player.base.sevenTaskDetails};
  TaskSheet sheet(player.base.sevenTaskDetails);
  for (int day = 1; day <= kLastDay; ++day) {
    for (const Row<cfg::Qitask> task : player.tables.GetQitaskDataByDay(day)) {
      if (task->Type == request.type) sheet.Add(task->Id, request.add);
    }
  }
  // Pushed as well as answered: the client may apply the counted request's older push after this answer.
  player.base.sevenTaskDetails = sheet.Text();
  return {player.base.sevenTaskDetails};
}

pb::G2C_UpdateSevenTaskDetailsState Claim(Player& player, const pb::C2G_UpdateSevenTaskDetailsState& request) {
  const Row<cfg::Qitask> task = player.tables.GetQitaskData(request.id);
  Require(task != nullptr, "任务不存在");
  RequireOpen(player, task->Day);
  TaskSheet sheet(player.base.sevenTaskDetails);
  if (task->Day == kMilestoneDay) {
    Require(player.base.sevenTaskPoints >= task->UseNum, "活跃值不足");
    sheet.MarkClaimed(task->Id);
  } else {
    sheet.Claim(player, task->Id, {task->Type, task->UseId, task->UseNum});
    player.base.sevenTaskPoints += task->Active;
  }
  player.base.sevenTaskDetails = sheet.Text();
  player.Grant(task->Reward);
  return {player.base.sevenTaskDetails, task->Reward, player.base.sevenTaskPoints};
}

pb::G2C_UpdateSevenTaskGifts BuyPack(Player& player, const pb::C2G_UpdateSevenTaskGifts& request) {
  const Row<cfg::Qipack> pack = player.tables.GetQipackData(request.id);
  Require(pack && request.add == 1, "礼包不存在");
  RequireOpen(player, pack->Day);
  std::map<int, int> bought;
  for (const auto& [id, count] : ConfigManager::DecodeSevenTaskGifts(player.base.sevenTaskGifts)) bought[id] = count;
  Require(++bought[pack->Id] <= pack->Num, "已达购买上限");
  player.Charge(pack->Money);
  player.Grant(pack->Reward);
  std::vector<std::string> entries;
  for (const auto& [id, count] : bought) entries.push_back(fmt::format("{}:{}", id, count));
  player.base.sevenTaskGifts = Join(entries, "|");
  return {player.base.sevenTaskGifts, pack->Reward};
}

const auto feature = Feature().Handle(CountEvents).Handle(Claim).Handle(BuyPack).OnRoleCreated(Start);

}  // namespace
}  // namespace gw::server
