/*
 * Loads the player's arena record, sends line-ups and fight results, and fetches captives,
 * opponents and the ranking. OnGetSelfPvpInfoAsync fills the mirror's `_PlayerPvpData`, or offers
 * Join if there is no record yet. The formation and ranking requests read that record through
 * OwnInfo, so it has to exist before they are called. A fight that the server counts as won
 * reloads the record and then sends it on to the ranking.
 */
#include "player/requests/PlayerPvpHelper.h"

#include "player/requests/PlayerBaseHelper.h"
#include "player/requests/Request.h"
#include "proto/ErrorCode.h"
#include "proto/Protocol.pb.h"

namespace gw {
namespace {

constexpr const char* kInvitation =
    "加入竞技场后可以和其他玩家进行战斗，每周获得丰富的竞技场奖励。击败别的玩家可以让他成为你的城民，当然如果你被其他玩"
    "家击败也会成为他的城民，是否加入竞技场?";

// Gives a reference into the mirror, so assigning to the result changes the stored record; callers
// that only need a snapshot copy it.
pb::PlayerPVPBaseData& OwnInfo() { return Mirror()._PlayerPvpData->playerPVPInfo.Ensure(); }

Task<> Join() {
  // Nothing local is created unless the price was paid.
  if (!co_await PlayerBaseHelper::OnGetAwardByConfigAsync(ConfigGetAward::BuyEnery, 0, 0)) co_return;
  // Must come before the formation request, which starts from a copy of this record.
  Mirror().CrateNewPlayerPvpData();
  PlayerPvpHelper::OnSetPlayerPvpFormationAsync(0);
}

void StoreFightInfo(const pb::PlayerFightData& data) {
  // Keyed by user id, so newer data of the same player replaces the older.
  Mirror().LocalPlayerFightDataDict[data.userId] = {data.heroList, data.buduiList, data.nickName, data.power,
                                                    data.rank};
}

}  // namespace

Task<bool> PlayerPvpHelper::OnGetSelfPvpInfoAsync(bool showUI) {
  // Only a failure of the server's store refuses: any other code, with or without a text, comes with the record.
  return Request(pb::C2G_GetSelfPvpInfo{}, {.onlyRefusal = ErrorCode::ERR_DBException}, [=](auto& answer) {
    // Reaches this handler because only the store's failure is treated as a refusal. It has to be
    // dealt with before the record in the answer is read.
    if (answer.error == ErrorCode::ERR_HaveNotPVPData) return ShowDialog({.centent = kInvitation, .yes = Join});
    const pb::PlayerPVPData& own = *answer.playerPvpInfo;
    OwnInfo() = *own.playerPVPInfo;
    Mirror()._PlayerPvpData->saveFormation = own.saveFormation;
    Mirror()._PlayerPvpData->suzerain = own.suzerain;
    Mirror().SetCaptiveList(answer.captiveList);
    Mirror().SetNeighborList(answer.neighborList);
    Mirror().GetFindOneEventData(OneEventId::kPvpAllowance)->EventStr = std::to_string(Mirror().NowServerTime());
    if (showUI) Notify(UINotifEnum::OPEN_PVP_PANEL);
  });
}

Task<bool> PlayerPvpHelper::OnSetPlayerPvpFormationAsync(int saveFormation) {
  // A copy, so filling in the identity fields from the base record does not alter the mirror.
  pb::PlayerPVPBaseData info = OwnInfo();
  info.userId = Base().userid;
  info.nickName = Base().nickName;
  info.portraitId = Base().portrait;
  return Request(pb::C2G_SetPlayerPvpFormation{.playerPvpInfo = info, .saveFormation = saveFormation}, kQuiet);
}

Task<bool> PlayerPvpHelper::OnGetCaptiveInfoAsync() {
  return Request(pb::C2G_GetCaptiveInfo{}, kMasked, [](auto& answer) {
    Mirror().SetCaptiveList(answer.captiveList);
    Notify(UINotifEnum::PVP_CAPLIST_SHOW);
  });
}

Task<bool> PlayerPvpHelper::OnGetPlayerFightInfoAsync(int64_t userid, int typefight) {
  return Request(pb::C2G_GetPlayerFightInfo{.userId = userid, .typefight = typefight}, kMasked, [](auto& answer) {
    StoreFightInfo(*answer.playerData);
    // The second record is optional, and a user id of 0 also means that there is none.
    if (answer.zLZPlayerData && answer.zLZPlayerData->userId != 0) StoreFightInfo(*answer.zLZPlayerData);
  });
}

// Beating one's suzerain sets one free, whatever the server says.
Task<> PlayerPvpHelper::OnSetPvpFightReslutAsync(int64_t defuserid, int fightType, int64_t chengzhuId, int win,
                                                 int posid) {
  // Done before the report is sent. After a confirmed win the reload below replaces it with the
  // suzerain that the server gives.
  if (win == 1 && fightType == 1) Mirror()._PlayerPvpData->suzerain.Ensure().playerPVPInfo = pb::PlayerPVPBaseData{};
  const pb::C2G_SetPvpFightReslut report{
      .fightUserId = defuserid, .fightType = fightType, .chengzhuId = chengzhuId, .winResult = win, .posId = posid};
  bool hasWon = false;
  // Capturing by reference works because the request is awaited here, which keeps the local alive.
  // It stays false if the handler does not run.
  co_await Request(report, kQuiet, [&](auto& answer) { hasWon = answer.winResult == 1; });
  // The server's result decides, not `win`. The reload comes first so that the rank and power sent
  // below are those after the fight.
  if (!hasWon || !co_await OnGetSelfPvpInfoAsync(false)) co_return;

  const pb::PlayerPVPBaseData own = OwnInfo();
  // `levels` carries the rank, and `playerformation` the power as text: 1200 goes out as "1200".
  const pb::HighPlayerData entry{.playerName = own.nickName,
                                 .portraitId = own.portraitId,
                                 .levels = own.rank,
                                 .playerId = own.userId,
                                 .playerformation = std::to_string(own.power)};
  Request(pb::C2G_UpPVPHighPlayerData{.playerHighData = entry, .rankLevel = own.rankLevel}, kQuiet);
}

Task<bool> PlayerPvpHelper::OnSheMianFuloAsync(int64_t shemianid) {
  return Request(pb::C2G_SheMianFulo{.shemianUserId = shemianid}, kMasked);
}

Task<bool> PlayerPvpHelper::OnGetHighPlayerListAsync() {
  return Request(pb::C2G_GetPVPHighPlayerList{.rankLevel = OwnInfo().rankLevel}, kMasked, [](auto& answer) {
    Mirror().SetPvpHighPlayerDataListDict(answer.highPlayerList);
    Notify(UINotifEnum::PVP_PAIHANGBANG_SHOW, answer.selfPaiMing);
  });
}

}  // namespace gw
