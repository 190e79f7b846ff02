/*
 * Runs the shop panel: a wallet header, a tab bar, two shelves of goods and four payment tabs. The
 * shelves share BaseRoot and are drawn here, while a payment tab is a ShopTab that draws itself.
 * Show hides the toggles of empty tabs, wires the listeners and returns to the shelf in curTab. A
 * purchase from a shelf ends in a full Show, whereas a payment tab is redrawn by a notification
 * through UpdateShop.
 */
#include "assets/AtlasController.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"
#include "player/NetworkPlayerManager.h"
#include "player/requests/PlayerShopHelper.h"
#include "proto/Shop.pb.h"
#include "screens/shop/OfferWidgets.h"
#include "screens/shop/store/ShopTab.h"
#include "ui/BaseUIModule.h"
#include "ui/cells/Wallet.h"

namespace gw {
namespace {

constexpr std::array kLimitPeriods = {"每日限购", "每周限购", "每月限购"};

// One entry of a shelf.
class ShopItem final : public Component {
 public:
  void Show(const cfg::Shop& offer, Action buy) {
    const std::vector<SplitItem> goods = SplitUtil::Get2(offer.Give);
    // The slots are fixed: goods fill them in order, spare slots are hidden, and goods beyond the
    // last slot are not drawn. ObjList and NumTxt need at least as many entries as Img.
    for (size_t slot = 0; slot < Img.size(); ++slot) {
      ObjList.at(slot)->SetActive(slot < goods.size());
      if (slot >= goods.size()) continue;
      Img[slot]->SetSprite(AtlasController::GetItemSprite(goods[slot].id));
      NumTxt.at(slot)->SetText(fmt::format("x{}", goods[slot].num));
    }
    NameTxt->SetText(offer.Name);
    ShowLimit(offer);
    CostImg->SetSprite(AtlasController::GetItemSprite(offer.Moneytype));
    CostNumTxt->SetText(offer.Price);
    BuyBtn->SetListener([buy] { ShowDialog({.centent = "是否确认购买?", .yes = buy}); });
  }

  std::vector<Ref<Node>> ObjList;
  std::vector<Ref<Image>> Img;
  std::vector<Ref<Text>> NumTxt;
  Ref<Button> BuyBtn;
  Ref<Text> NameTxt, LimitTxt, CostNumTxt;
  Ref<Node> LimitObj;
  Ref<Image> CostImg;
  GW_FIELDS(ObjList, Img, NumTxt, BuyBtn, NameTxt, LimitTxt, CostNumTxt, LimitObj, CostImg)

 private:
  // A Limit of 0 means no limit. Otherwise its first pair is period and count, and the text gives
  // what is left: period 1 with a count of 5 and 2 bought reads 每日限购3次.
  void ShowLimit(const cfg::Shop& offer) {
    LimitObj->SetActive(offer.Limit != "0");
    if (offer.Limit == "0") return;
    const auto [period, most] = SplitUtil::Get(offer.Limit).at(0);
    if (period < 1 || period > Count(kLimitPeriods)) return;
    const auto record = Mirror().GetPlayerShopData(offer.ShopID);
    LimitTxt->SetText(fmt::format("{}{}次", kLimitPeriods[period - 1], most - (record ? record->buyCount : 0)));
  }
};
GW_COMPONENT(ShopItem)

// The header, the tab bar and the two shelves.
class ShopBaseView final : public Component {
 public:
  void Show() {
    CheckTogList();
    ShowItemList();
    CloseBtn->SetListener([this] {
      // Forgets the shelf, so the next opening starts at Res. Show also runs after a purchase, and
      // curTab then still names the shelf in use.
      curTab = ShopItemType::Default;
      SetActive(false);
    });
    ShowRes();
  }

  void ShowRes() { ShowWallet(GoldTxt, GemTxt, PieceText); }

  // Redraws the first payment tab that is active. While a shelf is up there is none, and nothing
  // happens.
  void UpdateShop() {
    for (const auto& [toggle, tab] : PaymentTabs()) {
      if (tab->GetNode().ActiveSelf()) return tab->Show();
    }
  }

  Ref<ShopTab> ShopCrystalView, ShopFundsView, ShopMonthCardView, ShopGiftView;
  Ref<Node> BaseRoot, ItemListParent;
  Ref<Button> CloseBtn;
  Ref<Text> GoldTxt, GemTxt, PieceText;
  Ref<Toggle> ResTog, ExchangeTog, CrystalTog, MonthCardTog, FundsTog, GiftTog;
  Ref<ShopItem> ItemObj;
  GW_FIELDS(ShopCrystalView, ShopFundsView, ShopMonthCardView, ShopGiftView, BaseRoot, ItemListParent, CloseBtn,
            GoldTxt, GemTxt, PieceText, ResTog, ExchangeTog, CrystalTog, MonthCardTog, FundsTog, GiftTog, ItemObj)

 private:
  using enum ShopItemType;

  std::vector<std::pair<Ref<Toggle>, Ref<ShopTab>>> PaymentTabs() const {
    return {{CrystalTog, ShopCrystalView},
            {FundsTog, ShopFundsView},
            {MonthCardTog, ShopMonthCardView},
            {GiftTog, ShopGiftView}};
  }

  void CheckTogList() {
    for (const auto& [toggle, kind] : {std::pair(ResTog, Res), {ExchangeTog, Exchange}}) {
      toggle->SetActive(!Config().GetShopDataByType(static_cast<int>(kind)).empty());
    }
    for (const auto& [toggle, kind] : {std::pair(CrystalTog, Crystal), {MonthCardTog, MonthCard}, {FundsTog, Funds}}) {
      toggle->SetActive(!Config().GetPayDataByType(static_cast<int>(kind)).empty());
    }
    GiftTog->SetActive(!Mirror().GetPayDataByType2(static_cast<int>(Gift)).empty());
  }

  void ShowItemList() {
    for (const auto& [toggle, kind] : {std::pair(ResTog, Res), {ExchangeTog, Exchange}}) {
      // Both shelves use the same page. When one replaces the other, its off call must come before
      // the other's on call, or BaseRoot ends up hidden.
      toggle->SetListener([this, kind](bool isOn) { isOn ? ShowTab(kind) : BaseRoot->SetActive(false); });
    }
    for (const auto& [toggle, tab] : PaymentTabs()) {
      toggle->SetListener([tab](bool isOn) { isOn ? tab->Show() : tab->Hide(); });
      tab->Hide();
    }
    // Payment tabs are not remembered in curTab, so Default leads to Res just as Res itself does.
    const ShopItemType shelf = curTab == Exchange ? Exchange : Res;
    (shelf == Res ? ResTog : ExchangeTog)->SetOn(true);
    // Called directly as well, so the shelf is drawn whether or not SetOn runs the listener.
    ShowTab(shelf);
  }

  void ShowTab(ShopItemType shelf) {
    BaseRoot->SetActive(true);
    curTab = shelf;
    ItemListParent->DestroyChildren();
    for (const Row<cfg::Shop> offer : Config().GetShopDataByType(static_cast<int>(shelf))) {
      CloneActive(ItemObj, ItemListParent)->Show(*offer, {this, [this, offer] { Buy(offer); }});
    }
  }

  // The row is taken by value, so the coroutine keeps its own handle across the wait. A failed
  // purchase ends at once with no award and no redraw; a successful one redraws so that the limits
  // are counted again.
  Task<> Buy(Row<cfg::Shop> offer) {
    if (!co_await PlayerShopHelper::OnShopBuyItemAsync(offer->ShopID)) co_return;
    ShowAward(offer->Give);
    Show();
  }

  ShopItemType curTab = Default;  // The shelf last shown.
};
GW_COMPONENT(ShopBaseView)

class ShopView : public BaseUIView<> {
 public:
  void OnShow() override { Logic<ShopBaseView>()->Show(); }
};

class ShopViewModule : public BaseUIModule<ShopView> {
 public:
  ShopViewModule() : BaseUIModule("ShopPanel", UICanvasType::UI) {
    OpensOn(UINotifEnum::OPEN_SHOP_PANEL);
    ClosesOn(UINotifEnum::CLOSE_SHOP_PANEL);
    // A change of resources redraws just the header and leaves the open tab alone.
    WhileShown(UINotifEnum::UPDATE_MAIN_RES, [this] { selfView.Logic<ShopBaseView>()->ShowRes(); });
    WhileShown(UINotifEnum::UPDATE_SHOP_PANEL, [this] { selfView.Logic<ShopBaseView>()->UpdateShop(); });
  }
};
GW_MODULE(ShopViewModule)

}  // namespace
}  // namespace gw
