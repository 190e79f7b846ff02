// The conquest arena and its fight reports. A request changes one account only, so a capture is noted with the winner
// alone: nobody learns of a suzerain.

#include "server/Player.h"
#include "server/StateOf.h"
#include "server/features/Conquest.pb.h"

namespace gw::server {
namespace {

// The rank counts down toward 1, which is the best: a new member starts at 1000, and a reported
// win takes one off.
constexpr int kStartRank = 1000;
constexpr int kWon = 1;
// The places are numbered from 0, so 0 to 3 are valid.
constexpr int kCaptivePlaces = 4;
constexpr int kMaxNeighbors = 10;
constexpr int kMaxReports = 20;
// Measured on the encoded report, not on the text or the entries in it.
constexpr size_t kMaxReportBytes = 2000;
// The players who have joined, each with its own record, in the order of their ids.
constexpr int kMembersBoard = 4;

// Gives a reference into the player's own state, so what a caller changes there is kept. Whoever
// calls this may dereference `own` without a check of its own.
Conquest& Joined(Player& player) {
  Conquest& state = player.State<Conquest>();
  Require(static_cast<bool>(state.own), "尚未加入竞技场", ErrorCode::ERR_HaveNotPVPData);
  return state;
}

// The account is handed over by value, so changing it does not change the rival. A returned rival
// is sure to have joined, which is why GetRivalsHeroes and ReportFight read `own` unchecked.
Account Rival(const Player& player, int64_t userId) {
  std::optional<Account> rival = player.OtherAccount(userId);
  if (!rival || !StateOf<Conquest>(*rival).own) throw Refusal("对手不存在");
  return *std::move(rival);
}

// An account that has not joined yields no standing and so has no entry on the board. The entry is
// an encoded PlayerPVPData, the type that GetOwnRecord decodes; the two must change together.
std::optional<Standing> Membership(const Account& account) {
  const auto own = StateOf<Conquest>(account).own;
  if (!own) return std::nullopt;
  return Standing{.entry = pb::Encode(*own)};
}

// The first save is what joins the player. The name and the rank are the server's own.
pb::G2C_SetPlayerPvpFormation SaveLineUp(Player& player, const pb::C2G_SetPlayerPvpFormation& request) {
  Conquest& state = player.State<Conquest>();
  // A later save keeps the rank already reached: a player at 997 stays at 997, whatever rank the
  // request carries. The power, by contrast, is taken from the request.
  const int rank = state.own ? state.own->playerPVPInfo->rank : kStartRank;
  const pb::PlayerPVPBaseData info{.userId = player.base.userid,
                                   .nickName = player.base.nickName,
                                   .portraitId = player.base.portrait,
                                   .cityId = 1,
                                   .power = request.playerPvpInfo->power,
                                   .rank = rank,
                                   .rankLevel = 1};
  // The whole record is replaced, so a new nickname or portrait reaches the arena with the next
  // save of the line-up.
  state.own = pb::PlayerPVPData{.playerPVPInfo = info, .saveFormation = request.saveFormation};
  return {};
}

pb::G2C_GetSelfPvpInfo GetOwnRecord(Player& player, const pb::C2G_GetSelfPvpInfo&) {
  const Conquest& state = Joined(player);
  pb::G2C_GetSelfPvpInfo answer{.playerPvpInfo = state.own, .captiveList = state.captives};
  for (const std::string& neighbor :
       player.Standings(kMembersBoard, Order::LowestFirst, kMaxNeighbors, player.base.userid)) {
    answer.neighborList.push_back(pb::Decode<pb::PlayerPVPData>(neighbor));
  }
  return answer;
}

pb::G2C_GetCaptiveInfo GetCaptives(Player& player, const pb::C2G_GetCaptiveInfo&) {
  return {.captiveList = Joined(player).captives};
}

pb::G2C_GetPlayerFightInfo GetRivalsHeroes(Player& player, const pb::C2G_GetPlayerFightInfo& request) {
  const Account rival = Rival(player, request.userId);
  // Copied out as a value, since the state read from the account need not outlive this statement.
  const pb::PlayerPVPBaseData info = *StateOf<Conquest>(rival).own->playerPVPInfo;
  const pb::PlayerFightData data{.userId = info.userId,
                                 .heroList = {rival.heroes.begin(), rival.heroes.end()},
                                 .nickName = info.nickName,
                                 .power = info.power,
                                 .rank = info.rank};
  return {.playerData = data};
}

// A win raises the rank by one and puts the loser in the place named, whoever was there.
pb::G2C_SetPvpFightReslut ReportFight(Player& player, const pb::C2G_SetPvpFightReslut& request) {
  Conquest& state = Joined(player);
  const pb::PlayerPVPBaseData rival = *StateOf<Conquest>(Rival(player, request.fightUserId)).own->playerPVPInfo;
  // A fight that was not won changes nothing and leaves before the place is checked, so a lost
  // fight needs no valid `posId`. The rival must exist all the same.
  if (request.winResult != kWon) return {};
  Require(request.posId >= 0 && request.posId < kCaptivePlaces, "位置无效");
  // Clears the named place and also any other place that holds this rival, so a place has one
  // captive and a rival is held once. If rival 7 sits in place 0 and is now put in place 2, where
  // rival 9 was, both entries go and 7 is left in place 2.
  std::erase_if(state.captives, [&](const pb::CaptiveData& captive) {
    return captive.posId == request.posId || captive.playerPVPInfo->userId == rival.userId;
  });
  // The captive is a snapshot taken at the win; a later change of the rival's name or rank does
  // not show in it.
  state.captives.push_back({.playerPVPInfo = rival, .posId = request.posId});
  int& rank = state.own->playerPVPInfo->rank;
  // 1000 becomes 999, while 1 stays 1.
  rank = std::max(rank - 1, 1);
  return {.winResult = kWon};
}

pb::G2C_SheMianFulo Release(Player& player, const pb::C2G_SheMianFulo& request) {
  // The captive is named by the user id, not by the place. Erasing nothing means that the player
  // does not hold this captive, and is refused.
  const auto isNamed = [&](const auto& captive) { return captive.playerPVPInfo->userId == request.shemianUserId; };
  Require(std::erase_if(Joined(player).captives, isNamed) > 0, "该玩家不是你的城民");
  return {};
}

pb::G2C_GetFightReportList ListReports(Player& player, const pb::C2G_GetFightReportList&) {
  // Reports do not depend on membership: this and the two handlers below work on the state of a
  // player who has not joined.
  return {.fightReportList = player.State<Conquest>().reports};
}

// A report is known by its time.
pb::G2C_DelFightReport DeleteReport(Player& player, const pb::C2G_DelFightReport& request) {
  const int time = request.fightReport->createtime;
  // Finding no report with that time is not an error, and SaveReport relies on this when it saves
  // a new one.
  std::erase_if(player.State<Conquest>().reports, [=](const auto& report) { return report.createtime == time; });
  return {};
}

pb::G2C_UpdateFightReport SaveReport(Player& player, const pb::C2G_UpdateFightReport& request) {
  // Checked before anything is deleted, so a report that is too long leaves the stored one with
  // the same time in place.
  Require(pb::Encode(*request.fightReport).size() <= kMaxReportBytes, "记录过长");
  // Saving a report again replaces it. Deleting before counting matters: with 20 stored, a
  // replacement brings the list down to 19, and the oldest is not dropped for it.
  DeleteReport(player, {.fightReport = request.fightReport});
  auto& reports = player.State<Conquest>().reports;
  // New reports go to the back, so the front holds the one saved longest ago.
  if (Count(reports) >= kMaxReports) reports.erase(reports.begin());
  reports.push_back(*request.fightReport);
  return {};
}

const auto feature = Feature()
                         .Handle(SaveLineUp)
                         .Handle(GetOwnRecord)
                         .Handle(GetCaptives)
                         .Handle(GetRivalsHeroes)
                         .Handle(ReportFight)
                         .Handle(Release)
                         .Handle(ListReports)
                         .Handle(DeleteReport)
                         .Handle(SaveReport)
                         .Ranks(kMembersBoard, Membership);

}  // namespace
}  // namespace gw::server
