/*
 * Takes an account from the web service's token to a running game. OnLoginAsync fetches the token,
 * opens a session to the chosen server, logs in at the gate and gives the answer to
 * HandleGateAnswer, which shows a refusal, asks for a role or calls StartPlaying. The session
 * becomes the current one only after the refusals have been sorted out. The address and token
 * stored on the way are what SessionUpkeep uses to reconnect.
 */
#include "net/LoginHelper.h"

#include "app/Settings.h"
#include "engine/core/Strings.h"
#include "engine/io/Application.h"
#include "engine/io/CredentialStore.h"
#include "engine/io/Preferences.h"
#include "net/Call.h"
#include "net/HttpPostHelper.h"
#include "net/SessionUpkeep.h"
#include "platform/ChannelSdk.h"
#include "player/NetworkPlayerManager.h"
#include "player/requests/InitialLoads.h"
#include "proto/Login.pb.h"
#include "ui/Notices.h"

namespace gw {
namespace {

void OfferNewVersion() {
  // Both buttons open the store, so neither answer leads on into the game.
  const auto openStore = [] { Application::OpenUrl(Settings::Instance().storeUrl); };
  ShowDialog({.centent = "当前版本号过低，请前往应用商店下载最新版本", .yes = openStore, .no = openStore});
}

// Only a story panel that is shown leads on to the name, and a change of account has hidden it.
void AskForRole() {
  Mirror().ForgetAccount();
  // Heartbeats already run while the player chooses a name. The resource sync is left to
  // RegisterHelper, because it writes into player data that a new role has yet to get.
  SessionUpkeep::Instance().heart();
  Notify(UINotifEnum::OPEN_PLAYERGUIDE_PANEL);
  Notify(UINotifEnum::SHOW_PLAYERGUIDE_STEP, 1);
}

void StartPlaying(const pb::G2C_LoginGateGame& answer) {
  const pb::PlayerBaseDataServer& base = *answer.playerBase;
  NetworkPlayerManager& mirror = Mirror();
  // This has to happen before the record is replaced below, as the old userid is what shows a
  // change of account. The same account keeps the rest of its mirror.
  if (mirror.PlayerBaseData && mirror.PlayerBaseData->userid != base.userid) mirror.ForgetAccount();
  mirror.LoadBookAndTroops(answer.skillBook, answer.troops);
  mirror.PlayerBaseData = Shared<PlayerBaseData>::Make();
  mirror.SetServerTime(answer.serverTime);
  mirror.PlayerBaseData->CopyFromLogin(base);
  LoginHelper::RememberPlayer(base.userid);
  if (!answer.oneEventList.empty()) mirror.LoadOneEvents(answer.oneEventList);
  const pb::PlayerPVPData& pvp = *answer.playerPvpData;
  mirror._PlayerPvpData = Share(pb::PlayerPVPData{*pvp.playerPVPInfo, pvp.suzerain, pvp.saveFormation});

  // The report and the sync below read or write PlayerBaseData, so they start only once it is
  // filled. The report is not awaited: it catches its own failures, and play does not wait for it.
  HttpPostHelper::PushGameInfo();
  LoadInitialData();
  SessionUpkeep::Instance().AddResPro();
  SessionUpkeep::Instance().heart();
  ChannelSdk::Instance().EnterGame(mirror.GetGameRoleInfo());
}

void HandleGateAnswer(const pb::G2C_LoginGateGame& answer, const Ref<Session>& session) {
  if (answer.error == ErrorCode::ERR_AccountOrPasswordError) {
    Log::Error("LoginResponse: -2，账号密码错误");
    ShowTip(answer.message);
    return ShowWaitMask(false);
  }
  ShowWaitMask(false);
  // The gate's ERR_DBException is what this client takes as the sign of an outdated version. The
  // session has not been made current, so it is dropped once idle.
  if (answer.error == ErrorCode::ERR_DBException) return OfferNewVersion();
  Sessions::Instance().SetCurrent(session);
  // The callbacks must be in place before the heartbeat starts, since a failed heartbeat calls the
  // reconnect one.
  SessionUpkeep::Instance().TakeOver(SessionUpkeep::Road::Login);
  answer.error == ErrorCode::ERR_NotNickUser ? AskForRole() : StartPlaying(answer);
}

}  // namespace

// The web service's own code is not looked at: the gate decides.
Task<> LoginHelper::OnLoginAsync(std::string account, std::string token, std::string localServerip,
                                 LoginType loginType) {
  Mirror().WaitResp = 0;
  try {
    const auto web = co_await LoginWeb(account, token, ParseInt(Preferences::GetString("serverid")), loginType);
    // The wait mask is not up yet, so there is nothing to take down here.
    if (!web) co_return Log::Error("登录失败");
    ShowWaitMask(true);
    // The heartbeats of an earlier login skip until the gate has let this one in: the server closes a connection
    // that sends anything but a login first, and a refused login once answered.
    Sessions::Instance().SetCurrent({});
    const Ref<Session> session = Sessions::Instance().Open(localServerip);
    Preferences::SetString("localServerip", localServerip);
    Log::Info("登陆Realm成功!{}", localServerip);
    // value() throws when the web service gave no token, which ends in the handler below like a
    // failed connection. Past this line the token can be dereferenced.
    CredentialStore::Set("LOGIN_TOKEN", web->token.value());
    const auto answer = co_await session->Call(pb::C2G_LoginGateGame{*web->token, Application::Version()});
    Log::Info("登陆gate成功!");
    HandleGateAnswer(answer, session);
  } catch (const std::exception& failure) {
    // Reached for a web service that fails, an address without a port and a lost connection alike,
    // so the mask comes down here whichever step threw.
    Log::Error("{}", failure.what());
    Notify(UINotifEnum::OPEN_LOGIN_PANEL);
    ShowWaitMask(false);
    ShowTip("服务器连接失败");
  }
}

void LoginHelper::RememberPlayer(int64_t userid) {
  // The "-1" stands in for a device that has stored no player yet. If 1001 is stored and 1002 logs
  // in, the progress kept under "1MigongId" goes back to 0; a second login of 1002 leaves it
  // alone.
  if (Preferences::GetString("PlayerId", "-1") == std::to_string(userid)) return;
  Preferences::SetInt("1MigongId", 0);
  Preferences::SetString("PlayerId", std::to_string(userid));
}

}  // namespace gw
