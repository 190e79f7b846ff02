/*
 * Fills the shop's crystal tab. Showing the tab runs Draw, which clears the list and clones a cell
 * for each pack of the crystal type, with a bonus badge on those the player has not bought yet.
 * The button of a cell leads to the payment for its pack.
 */
#include "assets/AtlasController.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"
#include "player/NetworkPlayerManager.h"
#include "screens/shop/OfferWidgets.h"
#include "screens/shop/store/ShopTab.h"

namespace gw {
namespace {

class ShopCrystalItem final : public Component {
 public:
  void Show(Row<cfg::Pay> pack, bool isFirst) {
    FirstObj->SetActive(isFirst);
    // Present is read just for a pack not bought yet. It must then hold at least one item, as
    // at(0) throws on an empty list.
    if (isFirst) {
      const SplitItem bonus = SplitUtil::Get2(pack->Present).at(0);
      FirstTxt->SetText(bonus.num);
      FirstImg->SetSprite(AtlasController::GetItemSprite(bonus.id));
    }
    Img->SetSprite(AtlasController::GetSprite(AtlasType::PayCrystalIcon, pack->Img));
    CountTxt->SetText(fmt::format("x{}", SplitUtil::Get2(pack->Reward1).at(0).num));
    MoneyTxt->SetText(PriceOf(*pack));
    PayOnTap(BuyBtn, pack);
  }

  Ref<Node> FirstObj;
  Ref<Image> Img, FirstImg;
  Ref<Text> FirstTxt, CountTxt, MoneyTxt;
  Ref<Button> BuyBtn;
  GW_FIELDS(FirstObj, Img, FirstImg, FirstTxt, CountTxt, MoneyTxt, BuyBtn)
};
GW_COMPONENT(ShopCrystalItem)

// The crystal packs, each with a bonus for its first purchase.
class ShopCrystalView final : public ShopTab {
 public:
  Ref<ShopCrystalItem> ItemObj;
  Ref<Node> ItemListParent;
  GW_FIELDS(ItemObj, ItemListParent)

 private:
  void Draw() override {
    ItemListParent->DestroyChildren();
    for (const Row<cfg::Pay> pack : Config().GetPayDataByType(static_cast<int>(ShopItemType::Crystal))) {
      // PayCrystal lists the ids of packs already bought, so an id that is absent still earns the
      // bonus.
      const bool isFirst = std::ranges::count(Mirror().PlayerBaseData->PayCrystal, pack->Id) == 0;
      CloneActive(ItemObj, ItemListParent)->Show(pack, isFirst);
    }
  }
};
GW_COMPONENT(ShopCrystalView)

}  // namespace
}  // namespace gw
