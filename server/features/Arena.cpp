// The arena: a round of rivals near the player's score, renewed each day and when all are beaten.

#include <numeric>

#include "config/Tunables.h"
#include "server/features/Contests.h"

namespace gw::server {
namespace {

// Ranks the player by score among numbered rivals and settles fights against the few drawn near
// that score. Ranking is the hub: it starts the record, draws rivals when none is left to beat and
// stores the rank, and both GetData and Fight run it before they answer. Fight takes the outcome
// from the request, moves the score and notes an unpaid fight. CloseDay drops the round and, if
// fights were noted, mails the reward for the stored rank.
constexpr int kWinAwardRow = 2004;
constexpr int kSlots = 5;
constexpr int kStartScore = 1000;
constexpr int kWinScore = 20;  // In the first slot; each later one is worth kSlotBonus more.
constexpr int kSlotBonus = 5;
constexpr int kLossScore = 10;
constexpr int kSlotScoreGap = 30;
constexpr int kKeptReports = 20;

pb::PlayerArenaInfoPB& Record(Player& player) { return player.State<pb::PlayerArenaInfoPB>(); }

// From a little below the player's best hero to a little above it.
void DrawRivals(Player& player) {
  std::array<int, kRivalCount> numbers;
  std::iota(numbers.begin(), numbers.end(), 0);
  std::ranges::shuffle(numbers, player.random);
  int level = 1;
  for (const pb::PlayerHeroData& hero : player.account.heroes) level = std::max(level, hero.heroLv);
  pb::PlayerArenaInfoPB& own = Record(player);
  own.matchList.clear();
  for (int slot = 0; slot < kSlots; ++slot) {
    // With five slots lead runs from -2 to 2, so at score 1000 the rivals stand at 940, 970, 1000,
    // 1030 and 1060, with levels shifted by the same lead.
    const int lead = slot - kSlots / 2;
    const int score = std::max(0, own.score + lead * kSlotScoreGap);
    own.matchList.push_back(Rival(player, numbers[slot], score, std::max(1, level + lead)));
  }
}

// Also brings the player's record up to date, and starts it at the first visit.
std::vector<pb::PlayerArenaInfoPB> Ranking(Player& player) {
  pb::PlayerArenaInfoPB& own = Record(player);
  if (own.rank == 0) own.score = kStartScore;
  // An empty list passes all_of too, so a first visit and the visit after CloseDay also draw. This
  // must follow the starting score, which DrawRivals reads.
  if (std::ranges::all_of(own.matchList, [](const auto& rival) { return rival.result != 0; })) DrawRivals(player);
  own.playerId = player.base.userid;
  own.nickName = player.base.nickName;
  std::vector<pb::PlayerArenaInfoPB> ranking;
  for (int number = 0; number < kRivalCount; ++number) {
    const pb::PlayerArenaMatchInfoPB rival = RankedRival(player, number);
    ranking.push_back(
        {.playerId = rival.playerId, .nickName = rival.nickName, .score = rival.score, .heroList = rival.heroList});
  }
  own.rank = EnterRanking(
      ranking,
      {.playerId = own.playerId, .nickName = own.nickName, .score = own.score, .heroList = FightingHeroes(player)});
  return ranking;
}

pb::G2C_GetArenaData GetData(Player& player, const pb::C2G_GetArenaData&) {
  const auto ranking = Ranking(player);
  return {.arena = Record(player), .arenaList = ranking};
}

// The newest comes first. Its time is also its key, so no two share one.
void AddReport(Player& player, const pb::PlayerArenaMatchInfoPB& rival) {
  auto& reports = Record(player).reportList;
  // A second fight within second 1000 gets 1001, so DeleteReport can name one report by its time.
  const int time = std::max(static_cast<int>(player.clock.now), reports.empty() ? 0 : reports.front().createTime + 1);
  reports.insert(reports.begin(),
                 {.createTime = time, .result = rival.result, .score = Record(player).score, .targetPlayer = rival});
  if (Count(reports) > kKeptReports) reports.pop_back();
}

pb::G2C_ArenaFight Fight(Player& player, const pb::C2G_ArenaFight& request) {
  player.RequireOpen(Tunable::kArenaGate, player.base.playerLevel);
  pb::PlayerArenaInfoPB& own = Record(player);
  Require(request.index >= 0 && request.index < Count(own.matchList), "对手不存在");
  pb::PlayerArenaMatchInfoPB& rival = own.matchList[request.index];
  // A loss leaves result at 0, so that rival may be fought again, while a beaten one is refused.
  // The id catches an index meant for an earlier round.
  Require(rival.playerId == request.fightPlayerId && rival.result == 0, "对手已更换");
  Require(player.base.arenaCount-- > 0, "挑战次数不足");
  const bool isWin = request.result == 1;
  rival.result = isWin;
  // A win in slot 4 brings 20 + 4 * 5 = 40 points, and a loss takes 10 but stops at 0. The report
  // stores the score after this change.
  own.score = std::max(0, own.score + (isWin ? kWinScore + request.index * kSlotBonus : -kLossScore));
  AddReport(player, rival);
  const std::string award = isWin ? player.Setting(kWinAwardRow).Ids1 : "";
  player.Grant(award);
  player.NoteDone("arena:unpaid");
  // Refreshes the rank for the new score, and redraws the round if this win was its last. The
  // redraw clears matchList, so rival must not be used after this call.
  Ranking(player);
  return {.arena = own, .arenaCount = player.base.arenaCount, .awardStr = award};
}

pb::G2C_BuyArenaCount BuyAttempt(Player& player, const pb::C2G_BuyArenaCount&) {
  player.RequireOpen(Tunable::kArenaGate, player.base.playerLevel);
  const cfg::configuration& offer = player.Setting(Tunable::kArenaPurchase);
  Require(player.base.arenaBuyCount < Truncate(offer.Ids), "购买次数已达上限");
  player.Charge(kCrystalItemId, ParseInt(offer.Ids1));
  return {.arenaCount = ++player.base.arenaCount, .arenaBuyCount = ++player.base.arenaBuyCount};
}

pb::G2C_DelArenaReport DeleteReport(Player& player, const pb::C2G_DelArenaReport& request) {
  const auto isNamed = [&](const auto& report) { return report.createTime == request.createTime; };
  Require(std::erase_if(Record(player).reportList, isNamed) > 0, "战报不存在");
  return {.arena = Record(player)};
}

// A day with a fight in it earns the reward of the rank.
void CloseDay(Player& player) {
  pb::PlayerArenaInfoPB& own = Record(player);
  // Done even on a day without fights, so that the next Ranking draws afresh; until then Fight
  // refuses every index.
  own.matchList.clear();
  if (!TakeUnpaidFights(player, "arena:unpaid")) return;
  for (const Row<cfg::Rankreward> row : player.tables.GetRankRewards()) {
    if (IsInRange(row->Rank, own.rank))
      return player.SendMail("竞技场排名奖励", fmt::format("你在竞技场中位列第{}名。", own.rank), row->Reward);
  }
}

const auto feature = Feature().Handle(GetData).Handle(Fight).Handle(BuyAttempt).Handle(DeleteReport).OnNewDay(CloseDay);

}  // namespace
}  // namespace gw::server
