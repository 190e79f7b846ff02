/*
 * Keeps the client's copy of the bag and answers questions about it by joining a record with its
 * row in the item table. A full list replaces the map and later changes go through one rule for
 * storing or removing; the notification is sent after the map is up to date. The bag does not know
 * what is worn: that is read from the equipment slots in PlayerHeroDic, so both maps must be
 * loaded before asking about worn pieces.
 */
#include "engine/core/Numbers.h"
#include "player/NetworkPlayerManager.h"
#include "ui/UIModuleSystem.h"

namespace gw {
namespace {

using Bag = OrderedMap<int64_t, ItemRecord>;

void Store(Bag& bag, const ItemRecord& item) {
  if (item->itemNum > 0) {
    bag[item->id] = item;
  } else {
    bag.erase(item->id);
  }
}

Row<cfg::Item> RowOf(const ItemRecord& item) { return Config().GetItemDataByID(item->itemid); }

// The entries that have a row, and one that matches.
std::vector<ItemRecord> Select(const Bag& bag, const std::function<bool(const cfg::Item&)>& matches) {
  std::vector<ItemRecord> items = bag.Values();
  // The row is tested first because the predicate takes it by reference. Dropping records without
  // a row also lets the sort keys below use RowOf without a check.
  std::erase_if(items, [&](const ItemRecord& item) { return !RowOf(item) || !matches(*RowOf(item)); });
  return items;
}

}  // namespace

void NetworkPlayerManager::UpdatePlayerAllItemData(const std::vector<pb::PlayerItemData>& items) {
  PlayerItemDic.clear();
  // An entry with a count of 0 stays, so finding a record does not prove there is one to use;
  // CheckBuyEnergy tests itemNum too.
  for (const pb::PlayerItemData& item : items) PlayerItemDic[item.id] = Share(item);
  Notify(UINotifEnum::UPDATE_PLAYER_ALL_ITEM_DATA);
}

void NetworkPlayerManager::UpdatePlayerItemData(ItemRecord item) {
  Store(PlayerItemDic, item);
  Notify(UINotifEnum::UPDATE_PLAYER_ITEM_DATA, int64_t{item->id});
}

void NetworkPlayerManager::UpdatePlayerItemData(const std::vector<pb::PlayerItemData>& changes) {
  // The batch is applied before the single notification, so listeners see the final state. If an
  // id comes twice, the later change wins.
  for (const pb::PlayerItemData& item : changes) Store(PlayerItemDic, Share(item));
  Notify(UINotifEnum::UPDATE_PLAYER_ITEM_DATA);
}

ItemRecord NetworkPlayerManager::GetPlayerItemDataByUid(int64_t uid) const { return PlayerItemDic.ValueOr(uid); }

ItemRecord NetworkPlayerManager::GetPlayerItemDataById(int itemId) const {
  // Several entries can share an item id, and the first in the map's order wins. With stacks of 5
  // and 3, GetItemCount gives 5, not 8.
  for (const auto& [uid, item] : PlayerItemDic) {
    if (item->itemid == itemId) return item;
  }
  return {};
}

int NetworkPlayerManager::GetItemCount(int itemId) const {
  const ItemRecord item = GetPlayerItemDataById(itemId);
  return item ? item->itemNum : 0;
}

std::vector<ItemRecord> NetworkPlayerManager::SortBagItemList(BagItemType type) const {
  std::vector<ItemRecord> items = Select(PlayerItemDic, [type](const cfg::Item& row) {
    return row.Bagshow == 1 && row.Type == kBagItem &&
           (type == BagItemType::All || row.Type2 == static_cast<int>(type));
  });
  // The whole key sorts downwards, so the id is negated to run upwards: with equal quality and
  // Type2, ids 10 and 20 give -10 and -20, and 10 comes first. It is widened before the minus sign
  // so that the lowest int cannot overflow.
  std::ranges::stable_sort(items, std::greater(), [](const ItemRecord& item) {
    const Row<cfg::Item> row = RowOf(item);
    return std::tuple(row->Quality, row->Type2, -int64_t{row->ID});
  });
  return items;
}

std::vector<ItemRecord> NetworkPlayerManager::SortEquipListByType(EquipType equipType) const {
  std::vector<ItemRecord> items = Select(PlayerItemDic, [equipType](const cfg::Item& row) {
    return row.Type == kEquipmentItem && (equipType == EquipType::Default || row.Type2 == static_cast<int>(equipType));
  });
  // Here the level comes from the record, not the row. Pieces of the same item and level keep
  // their bag order because the sort is stable.
  std::ranges::stable_sort(items, std::greater(), [](const ItemRecord& item) {
    return std::tuple(RowOf(item)->Quality, item->level, -int64_t{item->itemid});
  });
  return items;
}

std::vector<ItemRecord> NetworkPlayerManager::SortEquipListByTypeExceptHeroEquip(EquipType equipType) const {
  const std::vector<int64_t> worn = GetAllHeroEquipList();
  std::vector<ItemRecord> items = SortEquipListByType(equipType);
  std::erase_if(items, [&worn](const ItemRecord& item) { return std::ranges::count(worn, item->id) > 0; });
  return items;
}

int NetworkPlayerManager::GetHeroEquipNum() const {
  return static_cast<int>(std::ranges::count_if(GetAllHeroEquipList(), [](int64_t uid) { return uid != 0; }));
}

int NetworkPlayerManager::GetEquipNumByQuality(int quality) const {
  // The quality is a minimum: asking for 3 also counts 4 and 5, whether the piece is worn or not.
  return Count(Select(
      PlayerItemDic, [quality](const cfg::Item& row) { return row.Type == kEquipmentItem && row.Quality >= quality; }));
}

std::vector<int64_t> NetworkPlayerManager::GetAllHeroEquipList() const {
  std::vector<int64_t> slots;
  for (const auto& [id, hero] : PlayerHeroDic)
    slots.insert(slots.end(), hero->equipList.begin(), hero->equipList.end());
  return slots;
}

// Returns 0 when nobody wears the piece. Pass a real uid, since 0 in a slot means that it is
// empty.
int NetworkPlayerManager::GetEquipOwner(int64_t equipId) const {
  for (const auto& [id, hero] : PlayerHeroDic) {
    if (std::ranges::count(hero->equipList, equipId) > 0) return hero->heroId;
  }
  return 0;
}

std::vector<int> NetworkPlayerManager::GetHeroEquipSkills(int heroId) const {
  return StatFormulas(Config()).EquipmentSkills(SheetOf(*GetPlayerHeroDataByID(heroId)));
}

EquipSkill NetworkPlayerManager::GetEquipSkill(int64_t equipId) const {
  // Uses the level the piece has now; GetEquipSkill2 answers for a level of the caller's choice.
  return GetEquipSkill2(equipId, GetPlayerItemDataByUid(equipId)->level);
}

EquipSkill NetworkPlayerManager::GetEquipSkill2(int64_t equipId, int level) const {
  return Config().GetEquipSkillOfItem(GetPlayerItemDataByUid(equipId)->itemid, level);
}

}  // namespace gw
