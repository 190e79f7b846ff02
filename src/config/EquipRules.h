#pragma once

#include <array>
#include <string>
#include <vector>

#include "config/PropType.h"

// The sums of the workshop and the bag, which the client shows and the server charges.
namespace gw {

class ConfigManager;
namespace cfg {
struct EquipLv;
struct Item;
}  // namespace cfg

// The items that give equipment experience, the smallest first.
inline constexpr std::array kEquipExpItemIds{10201, 10202, 10203};

struct EquipStat {
  // The stats that a piece has, in the order in which they are shown.
  static std::vector<EquipStat> AllOf(const ConfigManager& tables, const cfg::Item& piece);

  PropType kind;
  float perLevel = 0;
};

// What one press of the level-up button costs and gives. At a star stage it only fills the bar.
struct EquipLevelUp {
  static EquipLevelUp Plan(const ConfigManager& tables, const cfg::Item& piece, int level, int exp, int costItemId);

  int costItemId = 0, costItemNum = 0, costGoldNum = 0;
  int resultLvl = 0, resultExp = 0;
  int remainExpNum = 0;  // Experience that a capped bar loses.
};

// EquipLv::StarCast, "costs;level".
struct StarCast {
  explicit StarCast(const cfg::EquipLv& stage);

  std::string costs;
  int nextLevel = 0;
};

struct DecomposeYield {
  static DecomposeYield OfEquipment(const ConfigManager& tables, const cfg::Item& piece, int level, int exp);
  // The gold for one of any other item.
  static int GoldFor(const cfg::Item& item);

  int gold = 0;
  int expItems = 0;  // Of the smallest kind.
};

}  // namespace gw
