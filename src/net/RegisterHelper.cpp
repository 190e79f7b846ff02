/*
 * Creates a role on the current session and starts the game with it. CreateRole composes the
 * starting state from the configuration, puts its event records into the mirror and sends
 * everything through OnCreateRoleAsync. If the server accepts, StartPlaying fills the rest of the
 * mirror and hands the session to SessionUpkeep; otherwise the player gets a tip and can try
 * again.
 */
#include "net/RegisterHelper.h"

#include "config/NewRole.h"
#include "engine/io/Application.h"
#include "net/Call.h"
#include "net/HttpPostHelper.h"
#include "net/LoginHelper.h"
#include "net/SessionUpkeep.h"
#include "platform/Analytics.h"
#include "platform/ChannelSdk.h"
#include "player/NetworkPlayerManager.h"
#include "player/requests/InitialLoads.h"
#include "proto/Login.pb.h"
#include "ui/Notices.h"

namespace gw {
namespace {

void StartPlaying(const pb::G2C_CreateRole& answer) {
  NetworkPlayerManager& mirror = Mirror();
  mirror.PlayerBaseData = Shared<PlayerBaseData>::Make();
  mirror.SetServerTime(answer.serverTime);
  // The result is used unchecked, so the record must already be in the mirror; CreateRole stores
  // the request's records there before it sends. The server time has to be set first, because it
  // is what gets written.
  mirror.GetFindOneEventData(OneEventId::kEnergyPurchases)->Extend = mirror.NowServerTime();
  mirror.PlayerBaseData->CopyFromLogin(*answer.playerBase);
  mirror.LoadBookAndTroops(answer.skillBook, answer.troops);
  // A new role gets default records rather than absent ones, both for itself and for its captive
  // data.
  const pb::PlayerPVPBaseData nobody;
  mirror._PlayerPvpData = Share(pb::PlayerPVPData{.playerPVPInfo = nobody, .suzerain = pb::CaptiveData{nobody}});
  LoginHelper::RememberPlayer(answer.playerBase->userid);

  // The NewRole road changes how later day changes and reconnects are handled. The heartbeat is
  // not started here, as the login did that before asking for the name.
  SessionUpkeep::Instance().TakeOver(SessionUpkeep::Road::NewRole);
  SessionUpkeep::Instance().AddResPro();
  HttpPostHelper::PushGameInfo();
  LoadInitialData();
  ChannelSdk::Instance().CreateRole(mirror.GetGameRoleInfo());
  if (Application::IsMobile()) Analytics::Instance().TrackEvent("#playerjindu", {{"#pvejindu3", kFirstCampaignLevel}});
}

}  // namespace

Task<> RegisterHelper::CreateRole(const std::string& name) {
  pb::C2G_CreateRole request{AddInitBaseData(Config(), name), RegisterNeedOneEventList(Config())};
  // The records are copied to the mirror before the request is moved away below.
  for (const auto& record : request.oneEventList)
    Mirror().SetSingOneEventDataDict(Share(PlayerOneEventData::From(record)));
  return OnCreateRoleAsync(std::move(request));
}

Task<> RegisterHelper::OnCreateRoleAsync(pb::C2G_CreateRole request) {
  Mirror().WaitResp = 0;
  ShowWaitMask(true);
  // Declared outside the try so that a failed call leaves it empty: without playerBase it is no
  // success, and without a message it gives the general network tip.
  pb::G2C_CreateRole answer;
  try {
    answer = co_await Call(std::move(request));
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
  }
  ShowWaitMask(false);
  // Both tests are needed: a taken name is refused even if the answer carries a player record.
  if (answer.playerBase && answer.error != ErrorCode::ERR_NickAlreadyRegister) co_return StartPlaying(answer);
  answer.message.empty() ? ShowTipByKey("NetworkError") : ShowTip(answer.message);
  // Without a session no further try could succeed: start over from the login.
  if (!Sessions::Instance().Current()) Notify(UINotifEnum::OPEN_LOGIN_PANEL);
}

}  // namespace gw
