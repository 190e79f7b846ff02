/*
 * Keeps the guard, tower and arena rankings by player id and hands them out sorted by rank.
 * Setting the guard or tower list also picks the player's own entry, which the result reports
 * later fill in and send, so the list has to be set before a result is reported. An own entry
 * found in a ranking is the same shared record, so changing it changes the ranking too. The arena
 * record, captives and neighbors are simply replaced.
 */
#include "player/MirrorRequests.h"
#include "player/NetworkPlayerManager.h"
#include "proto/Pvp.pb.h"
#include "proto/Rankings.pb.h"

namespace gw {
namespace {

using Ranking = OrderedMap<int64_t, RankingEntry>;

constexpr size_t kRankingLength = 100;
constexpr int kUnranked = -1;
constexpr int kTopGuardLevel = 6000;
constexpr int kTopTowerLevel = 5800;
constexpr int kNewPlayerPvpRank = 1000;

// Replaces the ranking with the first 100 entries received: of 250, the last 150 are ignored
// whatever their rank. If a player id repeats among those 100, the later entry wins.
void Refill(Ranking& ranking, const std::vector<pb::HighPlayerData>& entries) {
  ranking.clear();
  for (size_t i = 0; i < std::min(entries.size(), kRankingLength); ++i)
    ranking[entries[i].playerId] = Share(entries[i]);
}

// Sorts a copy of the handles, lowest rankLv first. The ranking keeps its own order, but the
// records are shared with it.
std::vector<RankingEntry> ByRank(const Ranking& ranking) {
  std::vector<RankingEntry> entries = ranking.Values();
  std::ranges::stable_sort(entries, {}, [](const RankingEntry& entry) { return entry->rankLv; });
  return entries;
}

}  // namespace

// Stands in when the player is not in a ranking. The level comes from the Extend of the given
// event record, or is 0 without one.
RankingEntry NetworkPlayerManager::NewOwnEntry(int levelRecordId) const {
  const auto best = GetFindOneEventData(levelRecordId);
  return Share(pb::HighPlayerData{.playerName = PlayerBaseData->nickName,
                                  .portraitId = PlayerBaseData->portrait,
                                  .levels = best ? best->Extend : 0,
                                  .rankLv = kUnranked,
                                  .playerId = PlayerBaseData->userid});
}

// Entries add up across calls until 100 are held: with 95 held, ten new players add only the first
// five.
void NetworkPlayerManager::SetHighPlayerDataListDict(const std::vector<pb::HighPlayerData>& entries) {
  for (const pb::HighPlayerData& entry : entries) {
    if (_HighPlayerDataDict.size() >= kRankingLength) break;
    SetHighPlayerDataDict(entry);
  }
  _highPlayerData = _HighPlayerDataDict.ValueOr(PlayerBaseData->userid, NewOwnEntry(OneEventId::kGuardRanking));
}

void NetworkPlayerManager::SetHighPlayerDataDict(const pb::HighPlayerData& entry) {
  _HighPlayerDataDict[entry.playerId] = Share(entry);
}

void NetworkPlayerManager::SetWujinpataHighPlayerDataListDict(const std::vector<pb::HighPlayerData>& entries) {
  Refill(_WujinpataHighPlayerDataDict, entries);
  const RankingEntry own =
      _WujinpataHighPlayerDataDict.ValueOr(PlayerBaseData->userid, NewOwnEntry(OneEventId::kTowerRanking));
  // The player's current name and portrait replace those received. If the player is ranked, the
  // ranking shows them too.
  own->playerName = PlayerBaseData->nickName;
  own->portraitId = PlayerBaseData->portrait;
  _wujinpatahighPlayerData = own;
}

// Replaces the record under this id but does not pick the own entry again, so an own entry chosen
// earlier still points to the old record.
void NetworkPlayerManager::SetWujinpataHighPlayerDataDict(const pb::HighPlayerData& entry) {
  _WujinpataHighPlayerDataDict[entry.playerId] = Share(entry);
}

void NetworkPlayerManager::SetPvpHighPlayerDataListDict(const std::vector<pb::HighPlayerData>& entries) {
  Refill(_JJCHighPlayerDataDict, entries);
}

std::vector<RankingEntry> NetworkPlayerManager::GetShouHuPlayerDataList() const { return ByRank(_HighPlayerDataDict); }

std::vector<RankingEntry> NetworkPlayerManager::GetPataPlayerDataList() const {
  return ByRank(_WujinpataHighPlayerDataDict);
}

std::vector<RankingEntry> NetworkPlayerManager::GetPVPPaihangbangDataList() const {
  return ByRank(_JJCHighPlayerDataDict);
}

void NetworkPlayerManager::AddHighPlayerDataServer(int nowLevelNum, std::string formation) {
  // The cap applies to the kept entry as well as the report: level 6100 becomes 6000.
  _highPlayerData->levels = std::min(nowLevelNum, kTopGuardLevel);
  _highPlayerData->playerformation = std::move(formation);
  requests->ReportGuardResult(*_highPlayerData);
}

void NetworkPlayerManager::AddWujinpataDataServer(int nowLevelNum, std::string formation) {
  _wujinpatahighPlayerData->levels = std::min(nowLevelNum, kTopTowerLevel);
  // The formation must be in the entry before the next line passes that entry on.
  SetWujinpataFormation(std::move(formation));
  requests->ReportTowerResult(*_wujinpatahighPlayerData);
}

void NetworkPlayerManager::SetWujinpataFormation(std::string formation) {
  _wujinpatahighPlayerData->playerformation = std::move(formation);
}

void NetworkPlayerManager::CrateNewPlayerPvpData() {
  // A whole new record is made, so handles to an earlier one keep showing the old data.
  _PlayerPvpData =
      Share(pb::PlayerPVPData{.playerPVPInfo = pb::PlayerPVPBaseData{.userId = PlayerBaseData->userid,
                                                                     .nickName = PlayerBaseData->nickName,
                                                                     .portraitId = PlayerBaseData->portrait,
                                                                     .cityId = 1,
                                                                     .rank = kNewPlayerPvpRank,
                                                                     .rankLevel = 1}});
}

void NetworkPlayerManager::SetCaptiveList(const std::vector<pb::CaptiveData>& captives) {
  // Each captive is copied into a new record; a screen holding one from the last list does not see
  // the new values.
  _CaptiveList = ShareEach(captives);
}

void NetworkPlayerManager::SetNeighborList(const std::vector<pb::PlayerPVPData>& neighbors) {
  _NeighborList = ShareEach(neighbors);
}

}  // namespace gw
