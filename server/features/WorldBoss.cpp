// The world boss. Its wounds last, and a hero fights each stage once, until the stage is reset.

#include "config/Tunables.h"
#include "server/features/Contests.h"

namespace gw::server {
namespace {

constexpr int kFightAwardRow = 2005;
constexpr int kChain = 1;
constexpr int kRankRewards = 1;
constexpr int kScoreRewards = 2;
constexpr int kRivalScoreUnit = 25;
constexpr int kRivalSeconds = 70;

pb::PlayerBossInfoPB& Record(Player& player) { return player.State<pb::PlayerBossInfoPB>(); }

// Also brings the player's record up to date.
std::vector<pb::PlayerBossInfoPB> Ranking(Player& player) {
  std::vector<pb::PlayerBossInfoPB> ranking;
  for (int number = 0; number < kRivalCount; ++number) {
    const pb::PlayerArenaMatchInfoPB rival = RankedRival(player, number);
    // Strength falls to 1 for the last rival, whose score is 25; the one before has 100. Each
    // place down also takes two seconds longer.
    const int strength = kRivalCount - number;
    ranking.push_back({.playerId = rival.playerId,
                       .nickName = rival.nickName,
                       .score = kRivalScoreUnit * strength * strength,
                       .heroList = rival.heroList,
                       .bossCostTime = kRivalSeconds + 2 * number});
  }
  pb::PlayerBossInfoPB& own = Record(player);
  own.playerId = player.base.userid;
  own.nickName = player.base.nickName;
  own.bossType = kChain;
  // A player without points stays off the list and keeps the stored rank.
  if (own.totalScore > 0) own.rank = EnterRanking(ranking, own);
  return ranking;
}

pb::G2C_GetBossData GetData(Player& player, const pb::C2G_GetBossData&) {
  // Ranking runs first because it renews the record that is copied into the answer.
  const auto ranking = Ranking(player);
  return {.info = Record(player), .rankList = ranking, .bossBuffs = TodaysModifiers(player)};
}

// A stage not fought yet, or reset since, starts at full health. The reference lasts until an
// entry is added to or removed from fightInfos.
pb::PlayerBossFightInfoPB& Progress(Player& player, const cfg::Xboss& stage) {
  auto& stages = Record(player).fightInfos;
  const auto found = std::ranges::find(stages, stage.Id, &pb::PlayerBossFightInfoPB::id);
  if (found != stages.end()) return *found;
  return stages.emplace_back(pb::PlayerBossFightInfoPB{.id = stage.Id, .curHp = stage.Hp});
}

// The report names no heroes, so the saved line-up is taken to have fought.
pb::G2C_BossFight Fight(Player& player, const pb::C2G_BossFight& request) {
  player.RequireOpen(Tunable::kWorldBossGate, player.base.playerLevel);
  pb::PlayerBossInfoPB& own = Record(player);
  const Row<cfg::Xboss> stage = player.tables.GetXbossDb(request.bossId);
  // Stages open one by one: with a bossLevel of 3, ids up to 4 are allowed.
  Require(stage && stage->Id <= own.bossLevel + 1, "首领尚未解锁");
  Require(player.base.bossCount-- > 0, "次数不足");
  pb::PlayerBossFightInfoPB& progress = Progress(player, *stage);
  // Each hero is checked and noted in the same pass, and stays noted for this stage until Reset.
  for (const int heroId : player.LineUp(FormationType::Pve)) {
    Require(std::ranges::count(progress.usedList, heroId) == 0, "上阵英雄已经挑战，请更换");
    progress.usedList.push_back(heroId);
  }
  // A report of 100 against 80 remaining health counts as 80, and a negative one as 0, so points
  // come from health actually taken.
  const int damage = std::clamp(request.hpChange, 0, progress.curHp);
  progress.curHp -= damage;
  // Without damage > 0, a fight against a stage already at 0 would count as another kill and earn
  // Kill again.
  const bool isKill = damage > 0 && progress.curHp == 0;
  // Killing a lower stage again after a reset must not take progress back: stage 2 leaves a
  // bossLevel of 5 at 5.
  if (isKill) own.bossLevel = std::max(own.bossLevel, stage->Id);
  // The total is kept for good, so it stops at the largest score the record holds, like a stock.
  const int score = Truncate(static_cast<float>(damage) * stage->Jf + static_cast<double>(isKill ? stage->Kill : 0));
  AddToStock(own.totalScore, score);
  own.score = own.totalScore;
  own.bossCostTime = std::clamp(request.costTime, 0, stage->Time);
  own.heroList = FightingHeroes(player);
  const std::string& award = player.Setting(kFightAwardRow).Ids1;
  player.Grant(award);
  player.NoteDone("boss:unpaid");
  // Called for its effect on the record: the new total can change the rank, and own refers to the
  // record that the answer copies.
  Ranking(player);
  return {.info = own, .bossCount = player.base.bossCount, .awardStr = award, .score = score};
}

pb::G2C_BossReset Reset(Player& player, const pb::C2G_BossReset& request) {
  Require(static_cast<bool>(player.tables.GetXbossDb(request.bossId)), "首领不存在");
  // Dropping the entry restores the stage's health and frees the heroes noted there; the total
  // score and bossLevel stay.
  std::erase_if(Record(player).fightInfos, [&](const auto& stage) { return stage.id == request.bossId; });
  return {.info = Record(player)};
}

pb::G2C_GetBossAward ClaimScoreRewards(Player& player, const pb::C2G_GetBossAward&) {
  std::vector<std::string> earned;
  for (const Row<cfg::Xbossreward> row : player.tables.GetXbossRewardByType(kScoreRewards)) {
    const int score = ParseInt(row->Rank);
    // The saved level is the highest score paid, so the rows must come in rising order. With 100
    // paid and a total of 300, rows 200 and 300 pay and 400 waits.
    if (score <= player.base.bossGetAwardLevel || score > Record(player).totalScore) continue;
    player.base.bossGetAwardLevel = score;
    player.Grant(row->Reward);
    earned.push_back(row->Reward);
  }
  Require(!earned.empty(), "没有可领取的奖励");
  return {.getAwardLevel = player.base.bossGetAwardLevel, .awardStr = Join(earned, "|")};
}

void CloseDay(Player& player) {
  if (!TakeUnpaidFights(player, "boss:unpaid")) return;
  // This is the rank that the last call of Ranking stored. The first row whose range holds it
  // sends the mail and ends the search.
  const int rank = Record(player).rank;
  for (const Row<cfg::Xbossreward> row : player.tables.GetXbossRewardByType(kRankRewards)) {
    if (IsInRange(row->Rank, rank))
      return player.SendMail("世界首领排名奖励", fmt::format("你在讨伐中位列第{}名。", rank), row->Reward);
  }
}

const auto feature = Feature().Handle(GetData).Handle(Fight).Handle(Reset).Handle(ClaimScoreRewards).OnNewDay(CloseDay);

}  // namespace
}  // namespace gw::server
