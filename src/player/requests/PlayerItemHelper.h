#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Task.h"
#include "proto/Items.pb.h"

namespace gw {

// The bag and equipment. Counts change by the server's pushes, not by these answers.
class PlayerItemHelper {
 public:
  static Task<bool> OnGetItemListAsync();
  // `useDic` holds what was picked from a choice item: counts by item id.
  static Task<bool> OnUseItemAsync(int64_t uid, int itemNum, const OrderedMap<int, int>& useDic = {});
  // Takes unique ids with counts.
  static Task<bool> OnDecompostItemAsync(std::vector<pb::NormalItem> list);

  static Task<bool> EquipLvlupAsync(int64_t equipId, int costItemId, int costItemNum, int costGoldNum, int resultLvl,
                                    int resultExp);
  static Task<bool> EquipStarupAsync(int64_t equipId, std::string costStr);
  static Task<bool> EquipEncAsync(int64_t equipId, int encType, int lockState);
  // Keeps (1) or drops (2) the pending enchant.
  static Task<bool> EquipEncOptAsync(int64_t equipId, int encOptType);
};

}  // namespace gw
