#include "config/NewRole.h"

#include "config/ConfigManager.h"
#include "config/DayChange.h"
#include "config/OneEventId.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace gw {
namespace {

constexpr int kResearchPointsRow = 1105;
constexpr int kTowersRow = 1107;
constexpr int kCopyTimesRows[] = {1117, 1118, 1119};
constexpr int kTowerSlots = 6;

std::string Repeated(const char* entry, int count, const char* separator) {
  return Join(std::vector<std::string_view>(count, entry), separator);
}

}  // namespace

std::vector<int> DailyCopyTimes(const ConfigManager& tables) {
  std::vector<int> times;
  for (const int row : kCopyTimesRows) times.push_back(Truncate(tables.ConfigurationDict.At(row)->Ids));
  return times;
}

pb::PlayerBaseDataServer AddInitBaseData(const ConfigManager& tables, const std::string& name) {
  pb::PlayerBaseDataServer base{
      .nickName = name,
      .playerLevel = 1,
      .portrait = 1,
      .suiChong = 1,
      .money = 10000,
      .crystal = 200,
      .energy = 60,
      .pveMaxLevel = kFirstCampaignLevel,
      .battleMoneyMaxLevel = 401,
      .battleSkillMaxLevel = 501,
      .battleExpMaxLevel = 601,
      .battleEquipMaxLevel = 701,
      .wujinShouhuMaxLevel = 301,
      .wujinPataMaxLevel = 201,
      .playerTech = ParseInt(tables.ConfigurationDict.At(kResearchPointsRow)->Ids1),
      .towers = ParseInts(tables.ConfigurationDict.At(kTowersRow)->Ids1, '|'),
      .guideStep = 1,
      .copyTimes = DailyCopyTimes(tables),
      .loginDays = 1,
      .orderDetails = {0, 0, 0, 0, 0},
      .orderGiftDetails = {0, 0, 0, 0},
  };
  base.towers.resize(kTowerSlots);
  base.callTotalNums = base.copyDiff = base.endlessTowerBuff = {0, 0, 0};
  base.payFunds1 = base.payFunds2 = base.payFunds3 = {1, 0, 0, 0, 0, 0};
  base.payMonthCard1 = base.payMonthCard2 = {0, 0};
  base.payFirst1 = base.payFirst2 = base.payFirst3 = base.paySupportGift = {0, 0, 0, 0};
  return base;
}

std::vector<pb::PlayerOneEventDataServer> RegisterNeedOneEventList(const ConfigManager& tables) {
  const int levels = std::max(1, kLevelsPerChapter * tables.GetMigongZhangjieCount());
  const int fundRows = Count(tables.GetFundationDict(1));
  return {
      {"1", OneEventId::kHallProgress, 1},
      {Repeated("0", levels, "|"), OneEventId::kCampaignStars},
      {Repeated("0:0:0", levels, "|"), OneEventId::kChallenges},
      {Repeated("0:0:0", levels, "|"), OneEventId::kHardChallenges},
      {"0", OneEventId::kDailyCounter, 12},
      {"0", OneEventId::kTowerRanking},
      {"0", OneEventId::kGuardRanking},
      {"0", OneEventId::kEnergyPurchases},
      {"0", OneEventId::kDailyTasks},
      {fundRows == 0 ? "1" : "1&" + Repeated("0", fundRows, "+"), OneEventId::kFundRewards},
      {"1|2|3", OneEventId::kPortraits},
      {"0+0|0+0", OneEventId::kMonthCards},
      {"0", OneEventId::kPvpAllowance, kDailyPvpAllowance},
      {"1+0", OneEventId::kFollowers},
  };
}

}  // namespace gw
