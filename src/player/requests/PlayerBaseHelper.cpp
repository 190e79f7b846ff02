/*
 * Sends the requests that change the player's base record and copies the answers into the mirror.
 * The award claims share RequestAward, which takes over the whole progress through CopyProgress
 * and then counts a campaign win for the tasks. Dungeon copies have a request and a count of their
 * own. Daily events claim through the same path and then repeat the server's bookkeeping locally,
 * because their attempts and awards are not in the answer that is applied.
 */
#include "player/requests/PlayerBaseHelper.h"

#include "app/TimeHelper.h"
#include "config/Award.h"
#include "config/DailyEvents.h"
#include "engine/core/Strings.h"
#include "net/HttpPostHelper.h"
#include "net/ServerConfigUtil.h"
#include "platform/ChannelSdk.h"
#include "player/requests/OrderHelper.h"
#include "player/requests/Request.h"
#include "player/requests/SevenTaskHelper.h"
#include "proto/Protocol.pb.h"

namespace gw {
namespace {

// The tasks count this much for a campaign level, whatever it cost.
constexpr int kEnergyOfALevel = 10;

void CopyProgress(const pb::PlayerBaseDataServer& record) {
  PlayerBaseData& base = Base();
  base.money = record.money;
  base.crystal = record.crystal;
  base.energy = record.energy;
  // std::exchange stores the new level and returns the old one, so the channel hears of a change
  // only: 11 to 12 is reported, 12 to 12 is not. The new level is already in place when the role
  // info is gathered.
  if (std::exchange(base.PlayerLevel, record.playerLevel) != record.playerLevel) {
    ChannelSdk::Instance().UpdateRole(Mirror().GetGameRoleInfo());
  }
  base.PlayerExp = record.playerExp;
  base.PlayerTech = record.playerTech;
  base.pveMaxLevel = record.pveMaxLevel;
  base.WujinShouhuMaxLevel = record.wujinShouhuMaxLevel;
  base.WujinPataMaxLevel = record.wujinPataMaxLevel;
  base.BattleExpMaxLevel = record.battleExpMaxLevel;
  base.BattleSkillMaxLevel = record.battleSkillMaxLevel;
  base.BattleEquipMaxLevel = record.battleEquipMaxLevel;
  base.BattleMoneyMaxLevel = record.battleMoneyMaxLevel;
}

// Unlike the energy, the run itself is not counted for the main line tasks.
void CountCampaignRun() {
  Mirror().MissionListStr(kDailyTasks, TaskKind::EnergySpent, kEnergyOfALevel, false);
  Mirror().MissionListStr(kMainLineTasks, TaskKind::EnergySpent, kEnergyOfALevel, false);
  Mirror().MissionListStr(kDailyTasks, TaskKind::CampaignRuns, 1, false);
  Notify(UINotifEnum::UPDATE_MISSON_PANEL);
  // Both functions take a kind and a number. The list holds them as plain function pointers, so
  // their signatures must stay the same.
  for (const auto count : {SevenTaskHelper::UpdateSevenTaskDetailsNum, OrderHelper::UpdateOrderTaskDetailsNum}) {
    count(TaskKind::CampaignRuns, 1);
    count(TaskKind::EnergySpent, kEnergyOfALevel);
  }
}

// Type 1 maps to FirstCopy and the next types follow it. Type 0 falls below the range, so no run
// is counted, but the energy still is. The energy is what this copy really costs, not the fixed
// number of a campaign level.
void CountCopyRun(const cfg::Dungeon& copy) {
  const int kind = TaskKind::FirstCopy + copy.type - 1;
  if (kind >= TaskKind::FirstCopy && kind <= TaskKind::ThirdCopy) {
    Mirror().MissionListStr(kMainLineTasks, kind, 1, false);
    SevenTaskHelper::UpdateSevenTaskDetailsNum(kind, 1);
  }
  // The season pass counts runs of the third kind only.
  if (kind == TaskKind::ThirdCopy) OrderHelper::UpdateOrderTaskDetailsNum(kind, 1);
  SevenTaskHelper::UpdateSevenTaskDetailsNum(TaskKind::EnergySpent, copy.Consume);
  OrderHelper::UpdateOrderTaskDetailsNum(TaskKind::EnergySpent, copy.Consume);
}

// The answer takes the mask down even when this request did not put it up.
Task<bool> RequestAward(pb::C2G_GetAwardByConfig request, bool showWait, Action onAnswer) {
  const Manner manner{.isMasked = showWait, .onAnswer = [=] {
                        onAnswer();
                        if (!showWait) ShowWaitMask(false);
                      }};
  return Request(request, manner, [type = static_cast<ConfigGetAward>(request.type)](auto& answer) {
    // Comes first, so that the notifications and the pushed game info below see the new values.
    CopyProgress(*answer.playerBase);
    TimeHelper::Invoke([] { Notify(UINotifEnum::CHECK_SUPPORT_GIFT); }, 1);
    TimeHelper::Invoke([] { Notify(UINotifEnum::CHECK_ORDER); }, 1);
    Notify(UINotifEnum::UPDATE_MAIN_RES);
    HttpPostHelper::PushGameInfo();
    // Other award types pass through here too, and only a campaign win counts as a run.
    if (type == ConfigGetAward::PveTonguan) CountCampaignRun();
  });
}

// As the server does: a record of an earlier day is refilled first.
void SpendDailyEventAttempt(int levelId) {
  const Shared<PlayerOneEventData> record = Mirror().GetFindOneEventData(OneEventId::kDailyEvents);
  if (!record) return;
  // Extend holds the time of the last refill. Without this step, yesterday's used attempts would
  // be carried into today.
  if (!Mirror().IsSameDayOfMonth(record->Extend)) {
    record->EventStr = DailyEvents::kFullAttempts;
    record->Extend = Mirror().NowServerTime();
  }
  std::vector<int> counters = ParseInts(record->EventStr, '|');
  // The reference points into the parsed list, so the change is there when the list is joined
  // again. Taking one from the second counter turns "3|3|2" into "3|2|2", and a counter at 0 stays
  // at 0.
  int& left = counters.at(DailyEvents::CounterOf(levelId));
  left = std::max(0, left - 1);
  record->EventStr = Join(counters, "|");
}

}  // namespace

Task<bool> PlayerBaseHelper::OnGetAwardByConfigAsync(ConfigGetAward type, int awardId, int oherID, bool showWait) {
  return RequestAward({.type = static_cast<int>(type), .awardId = awardId, .oherID = oherID}, showWait, {});
}

// The same claim with the drawn cards added, and always under the wait mask.
Task<bool> PlayerBaseHelper::OnPayForDrawAsync(ConfigGetAward type, int awardId, int oherID,
                                               std::vector<int> drawnCards) {
  return RequestAward(
      {.type = static_cast<int>(type), .awardId = awardId, .oherID = oherID, .drawnCards = std::move(drawnCards)}, true,
      {});
}

Task<bool> PlayerBaseHelper::OnGetAwardByConfigAsyncNew(ConfigGetAward type, int awardId, int oherID,
                                                        std::string otherAward, bool showWait) {
  // Set before the request is sent, so a claim that gets no answer stays marked as pending. The
  // answer clears the flag again.
  PendingAward::Instance().IsGetAward = true;
  PendingAward::Instance().isUnsent = !HasSession();
  return RequestAward({.type = static_cast<int>(type), .awardId = awardId, .oherID = oherID, .otherAward = otherAward},
                      showWait, [] { PendingAward::Instance().IsGetAward = false; });
}

Task<bool> PlayerBaseHelper::OnGetCopyAwardAsync(int copyId, bool isSweep) {
  return Request(pb::C2G_GetCopyAward{.copyId = copyId}, kQuiet, [=](auto& answer) {
    Base().energy = answer.energy;
    Base().CopyTimes = answer.copyTimes;
    Base().CopyDiff = answer.copyDiff;
    Notify(UINotifEnum::UPDATE_COPY_PANEL);
    // A sweep opens the award panel directly, while a fought run hands its award to the listeners
    // of GET_COPY_AWARD.
    Notify(isSweep ? UINotifEnum::OPEN_AWARD_PANEL : UINotifEnum::GET_COPY_AWARD, answer.award);
    // A copy without a config row is not counted, but its answer has been applied all the same.
    if (const auto copy = Config().GetDungeonById(copyId)) CountCopyRun(*copy);
    HttpPostHelper::PushGameInfo();
  });
}

// Nothing changes locally until the claim has succeeded: on a failure the attempt is not spent and
// no award is granted. The award text is taken by value because the coroutine still needs it after
// the wait, when the caller's string may be gone.
Task<bool> PlayerBaseHelper::OnGetDailyEventAwardAsync(int levelId, std::string award) {
  if (!co_await OnGetAwardByConfigAsync(ConfigGetAward::HuodongTongguan, levelId, 0)) co_return false;
  SpendDailyEventAttempt(levelId);
  for (const Award& entry : ParseAwards(award)) Mirror().GrantLocally(entry);
  co_return true;
}

Task<bool> PlayerBaseHelper::OnGetServerConfigAsync() {
  return Request(pb::C2G_GetServerConfig{}, Loading(Load::Initial),
                 [](auto& answer) { ServerConfigUtil::UpdateServerConfig(answer.constInt, answer.constStr); });
}

// The server's base record has no skill points: the mirror keeps the balance, and an accepted change is applied to it.
Task<bool> PlayerBaseHelper::OnC2G_AddOrJianshaoSkillAsync(int skillPoint, int enery, std::vector<int> drawnCards) {
  const pb::C2G_ChangeOtherHuoBi request{
      .skillPoint = skillPoint, .energy = enery, .drawnCards = std::move(drawnCards)};
  return Request(request, kQuiet, [=](auto& answer) {
    Base().energy = answer.playerBase->energy;
    // A positive skillPoint is a cost and a negative one a gain: from 20, passing 5 leaves 15 and
    // passing -5 gives 25. The energy is not computed here but taken from the answer.
    Base().skillPoint -= skillPoint;
  });
}

Task<bool> PlayerBaseHelper::OnC2G_ChangeIconAsync(int portrait, int suiChong) {
  return Request(pb::C2G_ChangeIcon{.portrait = portrait, .suiChong = suiChong}, kQuiet, [](auto& answer) {
    Base().portrait = answer.playerBase->portrait;
    Base().SuiChong = answer.playerBase->suiChong;
  });
}

// The arguments are changes, but the answer carries the new totals, which replace the old ones.
Task<bool> PlayerBaseHelper::OnUpdateMoneyOrGemAsync(int addmoney, int addgem) {
  return Request(pb::C2G_AddGoldOrGem{.goldNum = addmoney, .gemNum = addgem}, kQuiet, [](auto& answer) {
    Base().money = answer.playerBase->money;
    Base().crystal = answer.playerBase->crystal;
  });
}

}  // namespace gw
