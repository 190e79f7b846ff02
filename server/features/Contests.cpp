/*
 * Builds the made-up opponents of the competitive modes and holds small helpers that those modes
 * call. A rival is put together from its number, a score and a level: the score picks a Robot row
 * through IsInRange, and the row names the heroes. RankedRival derives score and level from the
 * number and leaves the rest to Rival. The other functions read the player's line-up, the day's
 * modifiers and the ledger of fights; of these, TakeUnpaidFights also changes what it reads, so
 * asking twice gives different answers.
 */
#include "server/features/Contests.h"

namespace gw::server {
namespace {

// Indexed by the rival's number, so the order here is the order of strength in RankedRival.
constexpr std::array<const char*, kRivalCount> kNames = {"北境孤狼", "赤焰伯爵", "银月女侯", "铁壁老爹", "风语者",
                                                         "暮色游侠", "金穗领主", "霜牙",     "灰塔学士", "海崖男爵",
                                                         "夜巡人",   "橡木盾",   "晨星骑士", "沙海旅人", "苔原猎手",
                                                         "小麦团长", "雾港船主", "石桥守卫", "见习城主"};
// With 19 rivals the last, number 18, has 1900 - 18 * 50 = 1000 points and level 60 - 18 * 3 = 6.
// Adding rivals or widening a step must keep the level above zero.
constexpr int kTopScore = 1900;
constexpr int kScoreStep = 50;
constexpr int kTopLevel = 60;
constexpr int kLevelStep = 3;

}  // namespace

bool IsInRange(std::string_view range, int place) {
  // Both ends belong to the range: "4:10" covers 4 and 10. A single number such as "3" is its own
  // first and last, and matches 3 alone.
  const std::vector<int> ends = ParseInts(range, ':');
  return ends.front() <= place && place <= ends.back();
}

pb::PlayerArenaMatchInfoPB Rival(const Player& player, int number, int arenaScore, int heroLevel) {
  // No account has a negative id.
  pb::PlayerArenaMatchInfoPB rival{.playerId = -1 - number, .nickName = kNames.at(number), .score = arenaScore};
  const Rows<cfg::Robot> robots = player.tables.RobotDict.All();
  const auto covering = std::ranges::find_if(robots, [&](auto robot) { return IsInRange(robot->Points, arenaScore); });
  // A score that no row covers falls back to the last row, so the table must not be empty.
  const cfg::Robot& robot = covering == robots.end() ? *robots.back() : **covering;
  rival.type = robot.Id;
  for (const std::string& heroId : {robot.Hero1, robot.Hero2, robot.Hero3}) {
    rival.heroList.push_back(player.NewHero(ParseInt(heroId)));
    rival.heroList.back().heroLv = heroLevel;
  }
  // Rivals that share a row lead with different heroes: number 4 shifts three heroes by 4 % 3 = 1,
  // so the second comes first.
  std::ranges::rotate(rival.heroList, rival.heroList.begin() + number % Count(rival.heroList));
  return rival;
}

pb::PlayerArenaMatchInfoPB RankedRival(const Player& player, int number) {
  return Rival(player, number, kTopScore - number * kScoreStep, kTopLevel - number * kLevelStep);
}

std::vector<int> TodaysModifiers(const Player& player) {
  // The map keeps the kinds sorted by `Type`, which fixes the order of the skills in the result.
  std::map<int, std::vector<int>> byKind;
  for (const auto row : player.tables.BoundlessDict.All()) byKind[row->Type].push_back(ParseInt(row->Att));
  std::vector<int> skills;
  // On day 100, kind 2 with five choices takes index (100 + 2) % 5 = 2, the third. The next day
  // takes the fourth, and after the last it starts over.
  for (const auto& [kind, choices] : byKind) skills.push_back(choices[(player.clock.Today() + kind) % Count(choices)]);
  return skills;
}

bool TakeUnpaidFights(Player& player, std::string_view key) {
  const int fights = player.TimesDone(key);
  // Noting the negative count takes the tally back to zero, so the same fights are not reported
  // twice.
  if (fights > 0) player.NoteDone(key, Lasts::Forever, -fights);
  return fights > 0;
}

std::vector<pb::PlayerHeroData> FightingHeroes(Player& player) {
  std::vector<pb::PlayerHeroData> heroes;
  // The heroes are copied into the list, so changes to it do not reach the player's own.
  for (const int heroId : player.LineUp(FormationType::Pve)) heroes.push_back(player.Hero(heroId));
  return heroes;
}

}  // namespace gw::server
