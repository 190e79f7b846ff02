/*
 * Takes and gives what a player owns in counts: currencies in the base record, stacks and
 * equipment in the bag, heroes and experience. Cost and award strings are split and go entry by
 * entry through the single-item functions, which ask Currency first and turn to the bag when it
 * gives null. A refusal halfway leaves the earlier entries applied in memory, so the caller has to
 * drop the account then.
 */
#include "config/SplitUtil.h"
#include "server/Player.h"

namespace gw::server {
namespace {

// Shown in a battle's result, but not kept.
constexpr int kBattleGoldItemId = 17;
constexpr int kBattleExpItemId = 18;
constexpr int kPassExpIndex = 2;  // In orderDetails.
constexpr int kEnergyIntervalRow = 2008;
// Keeps each player's unique ids apart from the next one's.
constexpr int64_t kUidsPerPlayer = 10'000'000'000;

constexpr std::string_view kTooMany = "数量超出上限";

}  // namespace

int AddCounts(int64_t count, int64_t more) {
  const std::optional<int> sum = CheckedSum(count, more);
  Require(sum.has_value(), kTooMany);
  return *sum;
}

int MultiplyCounts(int64_t count, int64_t times) {
  const std::optional<int> product = CheckedProduct(count, times);
  Require(product.has_value(), kTooMany);
  return *product;
}

void AddToStock(int& stock, int64_t more) { stock = Truncate(static_cast<double>(stock) + static_cast<double>(more)); }

// Null means that the item is no currency. As `base` is a reference, this const method can still
// give out a pointer to write through.
int* Player::Currency(int itemId) const {
  switch (itemId) {
    case kCrystalItemId: return &base.crystal;
    case kGoldItemId: return &base.money;
    case kEnergyItemId: return &base.energy;
    case kResearchPointsItemId: return &base.playerTech;
    case kPassExpItemId: return &base.orderDetails.at(kPassExpIndex);
    default: return nullptr;
  }
}

int Player::Stock(int itemId) const {
  if (const int* currency = Currency(itemId)) return *currency;
  int stock = 0;
  for (const pb::PlayerItemData& item : account.items) {
    if (item.itemid == itemId) AddToStock(stock, item.itemNum);
  }
  return stock;
}

void Player::Charge(int itemId, int64_t count) {
  Require(count >= 0, "数量无效");
  // Points regained since the last count have to be in the stock before it is compared, or a
  // player who has waited long enough would be refused.
  if (itemId == kEnergyItemId) RegainEnergy();
  if (count > Stock(itemId)) {
    const Row<cfg::Item> item = tables.GetItemDataByID(itemId);
    throw Refusal((item ? item->Name : "道具") + "不足",
                  itemId == kGoldItemId ? ErrorCode::ERR_GoldNotEnough : kRefused);
  }
  int left = static_cast<int>(count);
  // For a currency `left` drops to 0 here, so the loop below takes nothing. A bag cost may span
  // entries: 6 from stacks of 3 and 5 leaves 0 and 2.
  if (int* currency = Currency(itemId)) *currency -= std::exchange(left, 0);
  for (pb::PlayerItemData& item : account.items) {
    const int taken = item.itemid == itemId ? std::min(left, item.itemNum) : 0;
    item.itemNum -= taken;
    left -= taken;
  }
}

void Player::Charge(std::string_view costs) {
  if (SplitUtil::IsNone(costs)) return;
  for (const auto& [itemId, count] : SplitUtil::Get(costs)) Charge(itemId, count);
}

void Player::Grant(int itemId, int count) {
  Require(count >= 0, "数量无效");
  if (count == 0 || itemId == kBattleGoldItemId || itemId == kBattleExpItemId) return;
  if (itemId == kPlayerExpItemId) return GainExperience(count);
  if (int* currency = Currency(itemId)) return AddToStock(*currency, count);
  if (tables.ItemDict.At(itemId)->Type == kEquipmentItem) {
    for (int piece = 0; piece < count; ++piece) GrantEquipment(itemId);
    return;
  }
  const auto stack = std::ranges::find(account.items, itemId, &pb::PlayerItemData::itemid);
  AddToStock(stack != account.items.end() ? stack->itemNum : AddBagEntry(itemId).itemNum, count);
}

void Player::Grant(std::string_view awards) {
  for (const auto& [type, id, count] : ParseAwards(awards)) {
    if (type == AwardType::Item || type == AwardType::NamedItem) Grant(id, count);
    if (type != AwardType::Hero || !tables.GetCareer(TryParseInt(tables.GetCreature(id)->InitCareer).value_or(0)))
      continue;
    for (int copy = 0; copy < count; ++copy) GrantHero(id);
  }
}

bool Player::GrantHero(int heroId) {
  if (!FindHero(heroId)) {
    account.heroes.push_back(NewHero(heroId));
    return true;
  }
  for (const auto& [itemId, count] : SplitUtil::Get(tables.GetCreature(heroId)->Synthesis)) Grant(itemId, count);
  return false;
}

void Player::GainExperience(int amount) {
  AddToStock(base.playerExp, amount);
  const Rows<cfg::PlayerEXP> levels = tables.GetPlayerEXPList();
  // The row at playerLevel - 1 holds the cost of leaving that level: with costs of 100 and 150,
  // level 1 with 300 experience becomes level 3 with 50. At the last level experience piles up
  // unspent.
  while (base.playerLevel < Count(levels) && base.playerExp >= levels.at(base.playerLevel - 1)->Exp) {
    base.playerExp -= levels.at(base.playerLevel - 1)->Exp;
    ++base.playerLevel;
  }
}

// energyTime is the moment from which the next point is counted.
void Player::RegainEnergy() {
  const int64_t interval = std::max(1, Truncate(Setting(kEnergyIntervalRow).Ids));
  const int64_t missing = tables.GetMaxEnergy(base.playerLevel) - base.energy;
  // Energy above the maximum makes `missing` negative, and a clock set back does the same to the
  // elapsed time; both gain 0.
  const int64_t gained = std::max<int64_t>(0, std::min(missing, (clock.now - base.energyTime) / interval));
  base.energy += static_cast<int>(gained);
  // A begun interval is carried over: at an interval of 300, going from 1000 to 1700 gains 2
  // points and sets energyTime to 1600. Once energy is full it becomes now, so time spent full
  // earns nothing later.
  base.energyTime = gained >= missing ? clock.now : std::min(clock.now, base.energyTime + gained * interval);
}

pb::PlayerItemData& Player::Item(int64_t uid) {
  const auto found = std::ranges::find(account.items, uid, &pb::PlayerItemData::id);
  Require(found != account.items.end() && found->itemNum > 0, "道具不存在");
  return *found;
}

pb::PlayerItemData& Player::GrantEquipment(int itemId) {
  pb::PlayerItemData& piece = AddBagEntry(itemId);
  piece.level = 1;
  piece.itemNum = 1;
  return piece;
}

pb::PlayerItemData& Player::AddBagEntry(int itemId) {
  // Growing past the capacity would reallocate the vector and invalidate references to bag entries
  // that callers still hold.
  Require(account.items.size() < account.items.capacity(), "背包已满");
  // The counter only rises here, so a removed entry's uid is not given out again. The third entry
  // of userid 7 gets 70000000003.
  return account.items.emplace_back(base.userid * kUidsPerPlayer + ++account.itemsCreated, itemId);
}

}  // namespace gw::server
