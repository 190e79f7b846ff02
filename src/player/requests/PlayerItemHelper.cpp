/*
 * Loads the bag, uses and decomposes items, and upgrades or enchants equipment. Using an item only
 * shows its award, and decomposing has no handler at all. The equipment requests write the
 * answered values back to the piece, which they find again by its unique id; StoreLevel serves
 * levels and stars, StoreEnchant both enchant steps.
 */
#include "player/requests/PlayerItemHelper.h"

#include "player/requests/OrderHelper.h"
#include "player/requests/Request.h"

namespace gw {
namespace {

// Gives whether the piece is still in the bag.
bool StoreLevel(int64_t equipId, const auto& answer) {
  // Looked up when the answer arrives rather than when the request is sent, since the piece may
  // have left the bag in between.
  const ItemRecord piece = Mirror().GetPlayerItemDataByUid(equipId);
  if (!piece) return false;
  piece->level = answer.resultLvl;
  piece->exp = answer.resultExp;
  Mirror().UpdatePlayerItemData(piece);
  return true;
}

void StoreEnchant(int64_t equipId, const auto& answer) {
  const ItemRecord piece = Mirror().GetPlayerItemDataByUid(equipId);
  if (!piece) return;
  // Both enchant fields are replaced together, so an enchant and the later choice to keep or drop
  // it end in the same state as the server's answer.
  piece->encInfo = answer.encInfo;
  piece->encTempInfo = answer.encTempInfo;
  Mirror().UpdatePlayerItemData(piece);
}

}  // namespace

Task<bool> PlayerItemHelper::OnGetItemListAsync() {
  return Request(pb::C2G_GetItemList{}, Loading(Load::Initial),
                 [](auto& answer) { Mirror().UpdatePlayerAllItemData(answer.itemList); });
}

Task<bool> PlayerItemHelper::OnUseItemAsync(int64_t uid, int itemNum, const OrderedMap<int, int>& useDic) {
  pb::C2G_UseItem request{.itemId = uid, .itemNum = itemNum};
  // Two of item 5 and one of item 9 become the entries {5, 2} and {9, 1}. The default empty map
  // adds no entries.
  for (const auto& [itemId, count] : useDic) request.selectItems.push_back({.itemId = itemId, .itemNum = count});
  return Request(std::move(request), kMasked, [](auto& answer) { ShowAward(answer.awardStr); });
}

Task<bool> PlayerItemHelper::OnDecompostItemAsync(std::vector<pb::NormalItem> list) {
  return Request(pb::C2G_DecomposeItem{.items = std::move(list)}, kMasked);
}

Task<bool> PlayerItemHelper::EquipLvlupAsync(int64_t equipId, int costItemId, int costItemNum, int costGoldNum,
                                             int resultLvl, int resultExp) {
  const pb::C2G_EquipLvlup request{.equipId = equipId,
                                   .costItemId = costItemId,
                                   .costItemNum = costItemNum,
                                   .costGoldNum = costGoldNum,
                                   .resultLvl = resultLvl,
                                   .resultExp = resultExp};
  return Request(request, kMasked, [=](auto& answer) {
    // The level stored is the one answered, not the `resultLvl` sent. The task counts one per
    // request, and only if the piece was still there; a star upgrade uses the same StoreLevel but
    // counts for nothing.
    if (StoreLevel(equipId, answer)) OrderHelper::UpdateOrderTaskDetailsNum(TaskKind::EquipmentUpgrades, 1);
  });
}

Task<bool> PlayerItemHelper::EquipStarupAsync(int64_t equipId, std::string costStr) {
  return Request(pb::C2G_EquipStarUp{.equipId = equipId, .costStr = std::move(costStr)}, kMasked,
                 [=](auto& answer) { StoreLevel(equipId, answer); });
}

Task<bool> PlayerItemHelper::EquipEncAsync(int64_t equipId, int encType, int lockState) {
  return Request(pb::C2G_EquipEnc{.equipId = equipId, .encType = encType, .lockType = lockState}, kMasked,
                 [=](auto& answer) { StoreEnchant(equipId, answer); });
}

Task<bool> PlayerItemHelper::EquipEncOptAsync(int64_t equipId, int encOptType) {
  return Request(pb::C2G_EquipEncOpt{.equipId = equipId, .encOptType = encOptType}, kMasked,
                 [=](auto& answer) { StoreEnchant(equipId, answer); });
}

}  // namespace gw
