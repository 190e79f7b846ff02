// The rankings that players report to themselves: guard mode, endless tower and conquest. They pay nothing, so the
// levels are taken on trust; whose entry it is, is not.

#include "server/Player.h"
#include "server/StateOf.h"
#include "server/features/Rankings.pb.h"

namespace gw::server {
namespace {

using Board = pb::Optional<pb::HighPlayerData> RankingEntries::*;

constexpr size_t kRankingLength = 100;
constexpr size_t kMaxLineUpBytes = 200;

void Enter(Player& player, Board board, pb::HighPlayerData entry) {
  Require(entry.levels >= 0 && entry.playerformation.size() <= kMaxLineUpBytes, "成绩无效");
  entry.playerId = player.base.userid;
  entry.playerName = player.base.nickName;
  entry.portraitId = player.base.portrait;
  player.State<RankingEntries>().*board = entry;
}

// Best first. A conquest entry's `levels` is a rank, so there the lowest leads.
std::vector<pb::HighPlayerData> Standings(const Player& player, Board board) {
  std::vector<Account> accounts = player.OtherAccounts();
  accounts.push_back(player.account);
  std::vector<pb::HighPlayerData> entries;
  for (const Account& account : accounts) {
    if (const auto entry = StateOf<RankingEntries>(account).*board) entries.push_back(*entry);
  }
  const int direction = board == &RankingEntries::conquest ? 1 : -1;
  std::ranges::sort(entries, {},
                    [=](const auto& entry) { return std::pair(direction * entry.levels, entry.playerId); });
  entries.resize(std::min(entries.size(), kRankingLength));
  for (int place = 0; pb::HighPlayerData & entry : entries) entry.rankLv = ++place;
  return entries;
}

pb::G2C_UpHighPlayerData ReportGuard(Player& player, const pb::C2G_UpHighPlayerData& request) {
  Enter(player, &RankingEntries::guard, *request.playerHighData);
  return {};
}

pb::G2C_GetHighPlayerList ListGuard(Player& player, const pb::C2G_GetHighPlayerList&) {
  return {.highPlayerList = Standings(player, &RankingEntries::guard)};
}

pb::G2C_UpWujinptaData ReportTower(Player& player, const pb::C2G_UpWujinptaData& request) {
  Enter(player, &RankingEntries::tower, *request.playerHighData);
  return {};
}

pb::G2C_GetWujinptaList ListTower(Player& player, const pb::C2G_GetWujinptaList&) {
  return {.highPlayerList = Standings(player, &RankingEntries::tower)};
}

pb::G2C_UpPVPHighPlayerData ReportConquest(Player& player, const pb::C2G_UpPVPHighPlayerData& request) {
  Enter(player, &RankingEntries::conquest, *request.playerHighData);
  return {};
}

// There is one league, whichever is asked for.
pb::G2C_GetPVPHighPlayerList ListConquest(Player& player, const pb::C2G_GetPVPHighPlayerList&) {
  const std::vector<pb::HighPlayerData> entries = Standings(player, &RankingEntries::conquest);
  const auto own = std::ranges::find(entries, player.base.userid, &pb::HighPlayerData::playerId);
  return {.highPlayerList = entries, .selfPaiMing = own == entries.end() ? 0 : own->rankLv};
}

const auto feature = Feature()
                         .Handle(ReportGuard)
                         .Handle(ListGuard)
                         .Handle(ReportTower)
                         .Handle(ListTower)
                         .Handle(ReportConquest)
                         .Handle(ListConquest);

}  // namespace
}  // namespace gw::server
