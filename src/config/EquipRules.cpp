#include "config/EquipRules.h"

#include "config/ConfigManager.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace gw {
namespace {

constexpr int kReturnedShareSetting = 1010;
constexpr int kGoldPerQuality = 50;
constexpr std::array kBonusItemsByQuality{0, 1, 2, 5, 10};

int GoldPerExp(const ConfigManager& tables, const cfg::Item& piece) {
  return tables.GetEquipAddByQualityAndType(piece.Quality, piece.Type2, piece.Type3)->Coldcast;
}

int ExpOf(const ConfigManager& tables, int itemId) {
  return std::max(ParseInt(tables.GetItemDataByID(itemId)->Effect), 1);
}

}  // namespace

std::vector<EquipStat> EquipStat::AllOf(const ConfigManager& tables, const cfg::Item& piece) {
  const cfg::EquipAdd& add = *tables.GetEquipAddByQualityAndType(piece.Quality, piece.Type2, piece.Type3);
  using enum PropType;
  std::vector<EquipStat> stats{{Hp, add.Hp},  {Atk, add.Atk},   {Def, add.Pdef},
                               {Ap, add.Apk}, {MDef, add.Mdef}, {Dex, add.Tec}};
  std::erase_if(stats, [](const EquipStat& stat) { return stat.perLevel == 0; });
  return stats;
}

EquipLevelUp EquipLevelUp::Plan(const ConfigManager& tables, const cfg::Item& piece, int level, int exp,
                                int costItemId) {
  const cfg::EquipLv& row = *tables.GetEquipLv(level, piece.Quality);
  const bool isCapped = level == row.LvMax || row.StarCast != "0";
  const int each = ExpOf(tables, costItemId), missing = std::max(row.Exp - exp, 0);
  const int count = std::max((missing + each - 1) / each, isCapped ? 0 : 1);
  const int surplus = exp + count * each - row.Exp;
  return {.costItemId = costItemId,
          .costItemNum = count,
          .costGoldNum = (isCapped ? missing : count * each) * GoldPerExp(tables, piece),
          .resultLvl = isCapped ? level : level + 1,
          .resultExp = isCapped ? row.Exp : surplus,
          .remainExpNum = isCapped ? surplus : 0};
}

StarCast::StarCast(const cfg::EquipLv& stage) {
  const std::vector<std::string> parts = Split(stage.StarCast, ';');
  costs = parts.at(0);
  nextLevel = ParseInt(parts.at(1));
}

DecomposeYield DecomposeYield::OfEquipment(const ConfigManager& tables, const cfg::Item& piece, int level, int exp) {
  const float share = tables.GetConfiguration(kReturnedShareSetting)->Ids;
  const float returned = share * static_cast<float>(tables.GetEquipLv(level, piece.Quality)->Maxexp + exp);
  return {.gold = Truncate(returned * GoldPerExp(tables, piece) + GoldFor(piece)),
          .expItems = Truncate(returned / ExpOf(tables, kEquipExpItemIds[0])) +
                      kBonusItemsByQuality[std::clamp(piece.Quality, 0, Count(kBonusItemsByQuality) - 1)]};
}

int DecomposeYield::GoldFor(const cfg::Item& item) { return item.Quality * kGoldPerQuality; }

}  // namespace gw
