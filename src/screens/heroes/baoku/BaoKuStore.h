#pragma once

#include <functional>

#include "player/NetworkPlayerManager.h"

namespace gw {

// Where the equipment bag reads and changes its pieces: the mirror, unless replaced.
struct BaoKuStore {
  static BaoKuStore& Current();

  std::function<std::vector<ItemRecord>()> pieces = [] { return Mirror().ReturePlayerItemList(); };
  std::function<void(const ItemRecord&)> update = [](const ItemRecord& piece) {
    Mirror().UpDataServerPlayerItemDataOne(piece, "");
  };
  std::function<void(const std::vector<ItemRecord>&)> decompose = [](const std::vector<ItemRecord>& selection) {
    constexpr int kCreditGold = 1;
    Mirror().DeleteChangPlayerItemData(kCreditGold, selection);
  };
};

}  // namespace gw
