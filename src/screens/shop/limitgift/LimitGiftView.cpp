#include "config/ConfigManager.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"
#include "screens/shop/OfferWidgets.h"
#include "screens/shop/limitgift/LimitGiftCtrl.h"
#include "ui/BaseUIModule.h"
#include "ui/Notices.h"
#include "ui/UITextHelp.h"
#include "ui/cells/NormalItem.h"

namespace gw {
namespace {

using enum ShopItemType;
constexpr std::array kTabKinds = {LimitGiftPlayerLevel, LimitGiftCallHero, LimitGiftEnergy,
                                  LimitGiftEndless,     LimitGiftPve,      LimitGiftSoldierTech};

// Shows one offer, with a tab for each kind that has one.
class LimitGiftBaseView final : public Component {
 public:
  // The button that opened the popup may have outlived its offer, bought or run out: then it says so, as the
  // server would, rather than showing another offer in its place.
  void Show() {
    const LimitGiftCtrl::Gift gift = LimitGiftCtrl::GetLimitGiftData(LimitGiftCtrl::CurPayId);
    if (!gift) ShowTip("礼包已过期");
    SetActive(gift.has_value());
    if (!gift) return;
    CloseBtn->SetListener([this] { SetActive(false); });
    ShowTabs();
    ShowInfo(*gift);
  }

  Ref<Button> CloseBtn, BuyButton;
  Ref<Text> BtnPriceTxt, TimeTxt;
  std::vector<Ref<NormalItem>> ItemList;
  Ref<Node> BtnsObj;
  // One of each for every kind, in the order of the tabs.
  std::vector<Ref<Node>> PayBg, PayHighlight;
  std::vector<Ref<Button>> PayBtn;
  std::vector<Ref<Text>> PayTxt;
  GW_FIELDS(CloseBtn, BuyButton, BtnPriceTxt, TimeTxt, ItemList, BtnsObj, PayBg, PayHighlight, PayBtn, PayTxt)

 private:
  void ShowTabs() {
    int openKinds = 0;
    for (int tab = 0; tab < Count(kTabKinds); ++tab) {
      const LimitGiftCtrl::Gift gift = LimitGiftCtrl::GetLimitGiftDataByType(kTabKinds[tab]);
      PayBtn.at(tab)->SetActive(gift.has_value());
      if (!gift) continue;
      ++openKinds;
      PayTxt.at(tab)->SetText(Config().GetPayDataById(gift->giftId)->Name);
      PayBtn[tab]->SetListener([this, gift] { ShowInfo(*gift); });
    }
    BtnsObj->SetActive(openKinds >= 2);
  }

  void ShowInfo(const pb::LimitGiftData& gift) {
    const Row<cfg::Pay> pay = Config().GetPayDataById(gift.giftId);
    BtnPriceTxt->SetText(BuyCaption(*pay));
    PayOnTap(BuyButton, pay);
    ShowInCells(ItemList, pay->Reward1);
    TimeTxt->SetText(UITextHelp::HoursAndMinutes(gift.leftTime));
    for (int tab = 0; tab < Count(kTabKinds); ++tab) {
      const bool isShown = gift.giftType == static_cast<int>(kTabKinds[tab]);
      PayBg.at(tab)->SetActive(isShown);
      PayHighlight.at(tab)->SetActive(isShown);
    }
  }
};
GW_COMPONENT(LimitGiftBaseView)

class LimitGiftView : public BaseUIView<> {
 public:
  void OnShow() override { Logic<LimitGiftBaseView>()->Show(); }
  // After a purchase: on to the first offer left, or away.
  void Refresh() {
    const LimitGiftCtrl::Gift gift = LimitGiftCtrl::GetFirstGift();
    if (!gift) return Hide();
    LimitGiftCtrl::CurPayId = gift->giftId;
    OnShow();
  }
};

class LimitGiftViewModule : public BaseUIModule<LimitGiftView> {
 public:
  LimitGiftViewModule() : BaseUIModule("LimitGiftPanel", UICanvasType::UI) {
    OpensOn(UINotifEnum::OPEN_LIMIT_GIFT_PANEL, LimitGiftCtrl::CurPayId);
    ClosesOn(UINotifEnum::CLOSE_LIMIT_GIFT_PANEL);
    WhileShown(UINotifEnum::REFRESH_LIMIT_GIFT_PANEL, [this] { selfView.Refresh(); });
  }
};
GW_MODULE(LimitGiftViewModule)

}  // namespace
}  // namespace gw
