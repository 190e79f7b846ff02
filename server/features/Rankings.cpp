// The rankings that players report to themselves: guard mode, endless tower and conquest. They pay nothing, so the
// levels are taken on trust; whose entry it is, is not.

#include "server/Player.h"
#include "server/StateOf.h"
#include "server/features/Rankings.pb.h"

namespace gw::server {
namespace {

using Entry = pb::Optional<pb::HighPlayerData> RankingEntries::*;

constexpr int64_t kRankingLength = 100;
constexpr size_t kMaxLineUpBytes = 200;

// The boards, by their numbers in the store, each with its entry in the record and the order in which it ranks. A
// conquest entry's `levels` is a rank, so there the lowest leads.
struct Board {
  int id;
  Entry entry;
  Order order;
};
constexpr Board kGuard{1, &RankingEntries::guard, Order::HighestFirst};
constexpr Board kTower{2, &RankingEntries::tower, Order::HighestFirst};
constexpr Board kConquest{3, &RankingEntries::conquest, Order::LowestFirst};

void Enter(Player& player, Entry board, pb::HighPlayerData entry) {
  Require(entry.levels >= 0 && entry.playerformation.size() <= kMaxLineUpBytes, "成绩无效");
  entry.playerId = player.base.userid;
  entry.playerName = player.base.nickName;
  entry.portraitId = player.base.portrait;
  player.State<RankingEntries>().*board = entry;
}

template <const Board& board>
std::optional<Standing> StandingOf(const Account& account) {
  const auto entry = StateOf<RankingEntries>(account).*board.entry;
  if (!entry) return std::nullopt;
  return Standing{entry->levels, pb::Encode(*entry)};
}

// Best first, ties in the order of the players' ids.
std::vector<pb::HighPlayerData> Standings(const Player& player, const Board& board) {
  std::vector<pb::HighPlayerData> entries;
  for (const std::string& entry : player.Standings(board.id, board.order, kRankingLength)) {
    entries.push_back(pb::Decode<pb::HighPlayerData>(entry));
  }
  for (int place = 0; pb::HighPlayerData & entry : entries) entry.rankLv = ++place;
  return entries;
}

pb::G2C_UpHighPlayerData ReportGuard(Player& player, const pb::C2G_UpHighPlayerData& request) {
  Enter(player, &RankingEntries::guard, *request.playerHighData);
  return {};
}

pb::G2C_GetHighPlayerList ListGuard(Player& player, const pb::C2G_GetHighPlayerList&) {
  return {.highPlayerList = Standings(player, kGuard)};
}

pb::G2C_UpWujinptaData ReportTower(Player& player, const pb::C2G_UpWujinptaData& request) {
  Enter(player, &RankingEntries::tower, *request.playerHighData);
  return {};
}

pb::G2C_GetWujinptaList ListTower(Player& player, const pb::C2G_GetWujinptaList&) {
  return {.highPlayerList = Standings(player, kTower)};
}

pb::G2C_UpPVPHighPlayerData ReportConquest(Player& player, const pb::C2G_UpPVPHighPlayerData& request) {
  Enter(player, &RankingEntries::conquest, *request.playerHighData);
  return {};
}

// There is one league, whichever is asked for.
pb::G2C_GetPVPHighPlayerList ListConquest(Player& player, const pb::C2G_GetPVPHighPlayerList&) {
  const std::vector<pb::HighPlayerData> entries = Standings(player, kConquest);
  const auto own = std::ranges::find(entries, player.base.userid, &pb::HighPlayerData::playerId);
  return {.highPlayerList = entries, .selfPaiMing = own == entries.end() ? 0 : own->rankLv};
}

const auto feature = Feature()
                         .Handle(ReportGuard)
                         .Handle(ListGuard)
                         .Handle(ReportTower)
                         .Handle(ListTower)
                         .Handle(ReportConquest)
                         .Handle(ListConquest)
                         .Ranks(kGuard.id, StandingOf<kGuard>)
                         .Ranks(kTower.id, StandingOf<kTower>)
                         .Ranks(kConquest.id, StandingOf<kConquest>);

}  // namespace
}  // namespace gw::server
