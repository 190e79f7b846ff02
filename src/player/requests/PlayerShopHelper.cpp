/*
 * Loads the shop's entries and buys one of them, storing the entry as the server answers it.
 */
#include "player/requests/PlayerShopHelper.h"

#include "player/requests/OrderHelper.h"
#include "player/requests/Request.h"
#include "proto/Shop.pb.h"

namespace gw {

Task<bool> PlayerShopHelper::OnGetShopItemListAsync() {
  return Request(pb::C2G_GetShopItemList{}, Loading(Load::Initial),
                 [](auto& answer) { Mirror().UpdatePlayerAllShopData(answer.playerShopList); });
}

Task<bool> PlayerShopHelper::OnShopBuyItemAsync(int shopId) {
  return Request(pb::C2G_ShopBuyItem{.shopId = shopId}, kMasked, [](auto& answer) {
    // An answer without an entry leaves the mirror as it was and does not count as a purchase for
    // the task.
    if (!answer.item) return;
    Mirror().UpdatePlayerShopData(*answer.item);
    OrderHelper::UpdateOrderTaskDetailsNum(TaskKind::ShopPurchases, 1);
  });
}

}  // namespace gw
