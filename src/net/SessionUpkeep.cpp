/*
 * Keeps a session going after the login. Two timers renew themselves, one for heartbeats and one
 * for the resource sync; a failed heartbeat goes through PlayerComponent to ReconnectNetwork,
 * which logs in again with the stored address and token. Resume then refreshes the mirror and
 * sends results that had to wait. TakeOver comes before all this, as it installs the callbacks and
 * sets the road that later steps depend on.
 */
#include "net/SessionUpkeep.h"

#include "app/TimeHelper.h"
#include "config/DayChange.h"
#include "engine/io/Application.h"
#include "engine/io/CredentialStore.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Engine.h"
#include "net/Call.h"
#include "net/PlayerComponent.h"
#include "player/NetworkPlayerManager.h"
#include "player/requests/EndlessTowerHelper.h"
#include "player/requests/PlayerBaseHelper.h"
#include "proto/Login.pb.h"
#include "ui/Notices.h"
#include "ui/guide/GuideCtrl.h"

namespace gw {
namespace {

constexpr float kHeartbeatSeconds = 15;
constexpr float kSyncSeconds = 30;
// Tries in a row without success. After four, the next request to reconnect shows the final
// dialog.
constexpr int kMostTries = 4;

void Quit() { Engine::Instance().Quit(); }

void ResendAward(PendingAward& award) {
  // Cleared before the requests go out, so that a later reconnect or dialog does not find the same
  // award pending.
  award.IsGetAward = false;
  PlayerBaseHelper::OnGetAwardByConfigAsyncNew(award.GetAwardType, award.GetAwardID, award.GetAwardOtherID,
                                               award.GetAwardOtherAward);
  Mirror().SingerUpDatePlayerOneEventServerDict({award._oneChallengeEventData, award._oneEventData});
  Mirror().MissionListStr(award.taskKind, award.taskSubType, award.taskArgs, false);
  GuideCtrl::SaveGuideToServer();
}

// Once the connection is back. A result that was lost on the way may have been recorded, and is left to the dialog.
void SendUnsentResults() {
  PendingEndlessTower& tower = PendingEndlessTower::Instance();
  if (PendingAward::Instance().IsGetAward && PendingAward::Instance().isUnsent) ResendAward(PendingAward::Instance());
  if (tower.IsEndLessTower && tower.isUnsent) {
    EndlessTowerHelper::OnUpdateEndlessTowerAsync(tower.EndlessTowerLevel, tower.EndlessTowerWaitAction);
  }
}

void ResendOrQuit() {
  PendingEndlessTower& tower = PendingEndlessTower::Instance();
  // One press deals with one result, the award before the tower. With both pending, the tower's
  // flag is not touched.
  if (PendingAward::Instance().IsGetAward) {
    ResendAward(PendingAward::Instance());
  } else if (std::exchange(tower.IsEndLessTower, false)) {
    EndlessTowerHelper::OnUpdateEndlessTowerAsync(tower.EndlessTowerLevel, tower.EndlessTowerWaitAction);
  } else {
    Quit();
  }
}

void ShowDisconnectDialog() {
  // The text is chosen when the dialog opens, but ResendOrQuit looks at the flags again when the
  // player answers.
  const bool hasPendingResult = PendingAward::Instance().IsGetAward || PendingEndlessTower::Instance().IsEndLessTower;
  ShowDialog({.centent = hasPendingResult ? "很抱歉，您和服务器的连接已断开，是否尝试重连"
                                          : "很抱歉，由于您的账号在别处登录，您和服务器的连接已断开",
              .yes = ResendOrQuit,
              .no = Quit,
              .Close = Quit});
}

void ApplyTimers(const pb::PlayerBaseDataServer& synced) {
  // The player data must exist by now. Holding it by Shared keeps this record alive while the
  // notified panels run.
  const Shared<PlayerBaseData> base = Mirror().PlayerBaseData;
  base->HookTime = synced.hookTime;
  // Each notice follows the fields it belongs to, so that a panel which redraws at once reads the
  // new values. The four order fields share one notice for that reason.
  base->HookAwardStr = synced.hookAwardStr;
  Notify(UINotifEnum::GET_HOOK_AWARD);
  base->LimitGift = synced.limitGift;
  Notify(UINotifEnum::UPDATE_LIMIT_GIFT_PANEL);
  base->PaySupportGift = synced.paySupportGift;
  Notify(UINotifEnum::UPDATE_SUPPORT_GIFT_PANEL);
  base->OrderDetails = synced.orderDetails;
  base->OrderGiftDetails = synced.orderGiftDetails;
  base->OrderTaskDetails = synced.orderTaskDetails;
  base->OrderOutTime = synced.orderOutTime;
  Notify(UINotifEnum::UPDATE_ORDER_PANEL);
}

// Gives nothing, and logs why, when the call fails.
template <class Request>
Task<std::optional<typename Request::Response>> TryCall(Ref<Session> session, Request request) {
  try {
    // Awaited inside the try, as a failure arrives only when the call is resumed. An answer with a
    // game error still counts as an answer, so nothing means that the call itself failed.
    co_return co_await session->Call(std::move(request));
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    co_return std::nullopt;
  }
}

}  // namespace

void SessionUpkeep::TakeOver(Road road) {
  road_ = road;
  // Installing them again at a later login replaces the old ones.
  PlayerComponent::Instance().SetDisconnectedCallBack(ShowDisconnectDialog);
  PlayerComponent::Instance().SetReconnectCallBack({this, &SessionUpkeep::ReconnectNetwork});
}

void SessionUpkeep::heart() {
  // Not awaited, so a slow answer does not hold up the next beat.
  heartToserver();
  // The new timer is stored and the one before it cancelled, so calling this again, as a second
  // login does, restarts the wait instead of adding a second chain of beats.
  TimeHelper::BreakDelayMethod(
      std::exchange(nextHeartbeat_, TimeHelper::Invoke({this, &SessionUpkeep::heart}, kHeartbeatSeconds)));
}

Task<> SessionUpkeep::heartToserver() {
  // Without a session the beat is skipped while the timer runs on, so beats resume by themselves
  // once a login or reconnect has set one.
  const Ref<Session> session = Sessions::Instance().Current();
  if (session && !co_await TryCall(session, pb::C2G_HeartBeat{})) PlayerComponent::Instance().Reconnect();
}

void SessionUpkeep::AddResPro() {
  GetResTimes();
  TimeHelper::BreakDelayMethod(
      std::exchange(nextSync_, TimeHelper::Invoke({this, &SessionUpkeep::AddResPro}, kSyncSeconds)));
}

Task<> SessionUpkeep::GetResTimes() {
  const auto answer = co_await TryCall(Sessions::Instance().Current(), pb::C2G_GetResTime{});
  // A failed sync is simply dropped until the next one, 30 seconds later. Unlike a failed
  // heartbeat, it does not ask for a reconnect.
  if (!answer || !answer->playerBase) co_return;
  ApplyTimers(*answer->playerBase);
  if (answer->isKuaTian) ApplyDayChange(*answer);
}

// Nothing is sent back: the server makes the same changes to its own records.
void SessionUpkeep::ApplyDayChange(const pb::G2C_GetResTime& answer) const {
  NetworkPlayerManager& mirror = Mirror();
  mirror.UpdatePlayerAllShopData(answer.playerShopList);
  mirror.PlayerBaseData->energy = answer.playerBase->energy;
  // The two rankings' records begin with a day, if the account had none yet.
  for (const int id : {OneEventId::kGuardRanking, OneEventId::kTowerRanking}) {
    // Only a missing record is created, so existing progress stays. This comes before the loop
    // below so that the new records go through the day change too.
    if (!mirror.GetFindOneEventData(id)) mirror.SetSingOneEventDataDict(Share(PlayerOneEventData{.OneEventId = id}));
  }
  // Time and both card states are read once, so all records are judged by the same values.
  const DayChange change{mirror.NowServerTime(), mirror.IsbuyYueka(), mirror.IsbuyGaojiYueka()};
  for (const auto& [id, record] : mirror.GetOneEventData()) change.Apply(id, record->EventStr, record->Extend);
  // After a new role the data still changes, but the task panel is not closed and the main display
  // gets no notice.
  if (road_ == Road::NewRole) return;
  Notify(UINotifEnum::CLOSE_TASK_PANEL);
  Notify(UINotifEnum::UPDATE_MAIN_RES);
}

void SessionUpkeep::ReconnectNetwork() {
  // Several requests for a reconnect can come in during one try; the running one serves them all.
  if (reconnecting_.IsRunning()) return;
  Log::Info("重连开始!");
  // Calls one to four start a try. A fifth finds the count at 4 and leaves the player only ways to
  // quit.
  if (connectnum_ >= kMostTries) {
    return ShowDialog({.centent = "很抱歉，您和服务器的连接已断开", .yes = Quit, .no = Quit, .Close = Quit});
  }
  // Keeping the task is what makes the check for a running try work.
  reconnecting_ = TryReconnect();
}

// A failed try leaves the mask up and does not repeat itself: the next failed request starts the next.
Task<> SessionUpkeep::TryReconnect() {
  // The count goes up inside the log call, so removing this line would also remove the limit on
  // tries.
  Log::Info("重连服务器次数：  {}", ++connectnum_);
  ShowWaitMask(true);
  const std::string address = Preferences::GetString("localServerip");
  Log::Info("localServerip !{}", address);
  // Not made current yet: other requests must not use it before the gate has accepted the login.
  // The pending call keeps it from being removed.
  const Ref<Session> session = Sessions::Instance().Open(address);
  Log::Info("重连登陆session !{}", session->InstanceId());
  const auto answer =
      co_await TryCall(session, pb::C2G_LoginGateGame{CredentialStore::Get("LOGIN_TOKEN"), Application::Version()});
  // An answer without a player record counts as a failed try, just like no answer.
  if (!answer || !answer->playerBase) co_return;

  Log::Info("重连登陆Realm成功!");
  // Set before Resume, which sends requests of its own. The timers need no restart, as they kept
  // running.
  Sessions::Instance().SetCurrent(session);
  Log::Info("重连结束!");
  // Only a success resets the count, so the limit applies to failures in a row.
  connectnum_ = 0;
  ShowWaitMask(false);
  Resume(*answer);
}

void SessionUpkeep::Resume(const pb::G2C_LoginGateGame& answer) {
  NetworkPlayerManager& mirror = Mirror();
  mirror.SetServerTime(answer.serverTime);
  // On the login road the existing record is filled in place, so whoever holds it sees the new
  // values. The new-role road starts from a fresh one each time.
  if (road_ == Road::NewRole || !mirror.PlayerBaseData) mirror.PlayerBaseData = Shared<PlayerBaseData>::Make();
  mirror.PlayerBaseData->CopyFromLogin(*answer.playerBase);
  mirror.LoadBookAndTroops(answer.skillBook, answer.troops);
  // An empty list leaves the mirrored events as they are.
  if (!answer.oneEventList.empty()) mirror.LoadOneEvents(answer.oneEventList);
  Notify(UINotifEnum::UPDATE_MAIN_RES);
  // Waits for the refreshed mirror, because resending an award updates the mirror as well.
  SendUnsentResults();
  TimeHelper::Invoke([] { Mirror().GetPlayerRechageList(); }, 1);
}

}  // namespace gw
