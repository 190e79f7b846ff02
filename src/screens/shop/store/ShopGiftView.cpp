/*
 * Fills the gift tab with packs that may be bought a limited number of times, free ones among
 * them. Draw puts the packs that can still be bought first and clones a cell for each; the cell
 * picks its look and its answer to a tap from the purchases left. That number is fixed when the
 * cell is drawn, so a purchase shows up at the next Draw.
 */
#include "engine/core/Numbers.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"
#include "player/NetworkPlayerManager.h"
#include "player/requests/PlayerRechageHelper.h"
#include "proto/Shop.pb.h"
#include "screens/shop/OfferWidgets.h"
#include "screens/shop/store/ShopTab.h"
#include "ui/Notices.h"

namespace gw {
namespace {

constexpr std::array kLimitPeriods = {"日限购:", "周限购:", "月限购:", "终生限购:"};

// Limit starts with a pair of period and count. A count of 5 with 2 on record leaves 3; without a
// record all 5 are left.
int PurchasesLeft(const cfg::Pay& pack) {
  const auto record = Mirror().GetPlayerShopData(pack.Id);
  return SplitUtil::Get(pack.Limit).at(0).num - (record ? record->buyCount : 0);
}

void Buy(Row<cfg::Pay> pack, int leftNum) {
  // The limit is checked before the price, so a free pack that is used up is refused too. A free
  // pack that is left goes through without a question.
  if (leftNum <= 0) return ShowTip("已达上限");
  const auto pay = [pack] { PlayerRechageHelper::Pay(*pack); };
  if (pack->Money == 0) return pay();
  ShowDialog({.centent = "是否花费" + BuyCaption(*pack) + pack->Name, .yes = pay});
}

class ShopGiftItem final : public Component {
 public:
  void Show(Row<cfg::Pay> pack) {
    ItemListParent->DestroyChildren();
    for (const auto& [id, count] : SplitUtil::Get2(pack->Reward1))
      CloneActive(ItemObj, ItemListParent)->Show1(id, count);
    NameTxt->SetText(pack->Name);
    CostNumTxt->SetText(PriceOf(*pack));
    const auto [period, most] = SplitUtil::Get(pack->Limit).at(0);
    // Periods count from 1, so period 2 with a count of 5 reads 周限购:5次, the whole limit and not
    // what is left. Outside 1 to 4 the text stays as it was.
    if (period >= 1 && period <= Count(kLimitPeriods)) {
      LimitTxt->SetText(fmt::format("{}{}次", kLimitPeriods[period - 1], most));
    }
    const int leftNum = PurchasesLeft(*pack);
    StyleObj1_1->SetActive(leftNum > 0 && pack->Money == 0);
    StyleObj1_2->SetActive(leftNum > 0 && pack->Money != 0);
    StyleObj2->SetActive(leftNum <= 0);
    BuyBtn->SetListener([pack, leftNum] { Buy(pack, leftNum); });
  }

  Ref<NormalItem> ItemObj;
  Ref<Node> ItemListParent;
  Ref<Node> StyleObj1_1, StyleObj1_2, StyleObj2;  // Free, for money, sold out.
  Ref<Button> BuyBtn;
  Ref<Text> NameTxt, LimitTxt, CostNumTxt;
  GW_FIELDS(ItemObj, ItemListParent, StyleObj1_1, StyleObj1_2, StyleObj2, BuyBtn, NameTxt, LimitTxt, CostNumTxt)
};
GW_COMPONENT(ShopGiftItem)

// The gift packs, with those that are sold out at the end.
class ShopGiftView final : public ShopTab {
 public:
  Ref<ShopGiftItem> ItemObj;
  Ref<Node> ItemListParent;
  GW_FIELDS(ItemObj, ItemListParent)

 private:
  void Draw() override {
    Rows<cfg::Pay> packs = Config().GetPayDataByType(static_cast<int>(ShopItemType::Gift));
    std::ranges::stable_partition(packs, [](Row<cfg::Pay> pack) { return PurchasesLeft(*pack) > 0; });
    ItemListParent->DestroyChildren();
    for (const Row<cfg::Pay> pack : packs) CloneActive(ItemObj, ItemListParent)->Show(pack);
  }
};
GW_COMPONENT(ShopGiftView)

}  // namespace
}  // namespace gw
