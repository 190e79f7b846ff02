/*
 * Fills the month card tab. Draw passes the cells and the state of either card to ShowItem, whose
 * index picks the widgets from 0 while the tables count the cards from 1. The state holds the days
 * first and the claim flag second.
 */
#include "engine/core/Numbers.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"
#include "player/NetworkPlayerManager.h"
#include "player/requests/PlayerRechageHelper.h"
#include "screens/shop/OfferWidgets.h"
#include "screens/shop/store/ShopTab.h"

namespace gw {
namespace {

// The two month cards, side by side.
class ShopMonthCardView final : public ShopTab {
 public:
  std::vector<Ref<NormalItem>> ItemList1, ItemList2;
  // One of each for either card.
  std::vector<Ref<Text>> LeftDayTxt, BuyAwardTxt, BuyMoneyTxt, BuyDescTxt;
  std::vector<Ref<Button>> BtnGetAward, BtnBuy;
  GW_FIELDS(ItemList1, ItemList2, LeftDayTxt, BuyAwardTxt, BuyMoneyTxt, BuyDescTxt, BtnGetAward, BtnBuy)

 private:
  void Draw() override {
    ShowItem(0, ItemList1, Mirror().PlayerBaseData->PayMonthCard1);
    ShowItem(1, ItemList2, Mirror().PlayerBaseData->PayMonthCard2);
  }

  void ShowItem(int index, const std::vector<Ref<NormalItem>>& cells, const std::vector<int>& state) {
    const Row<cfg::Pay> card = Config().GetPayDataByMonthType(static_cast<int>(ShopItemType::MonthCard), index + 1);
    ShowInCells(cells, card->Present);
    BuyAwardTxt.at(index)->SetText(SplitUtil::Get2(card->Reward1).at(0).num);
    BuyMoneyTxt.at(index)->SetText(PriceOf(*card));

    const int days = state.at(0);
    const bool isUnclaimed = state.at(1) == 0;
    // While the reward is unclaimed, one day is taken off: 30 days unclaimed show 29, and 29 days
    // claimed show 29 as well. With no days the result is 0 or -1, and both read 未激活.
    const int daysShown = isUnclaimed ? days - 1 : days;
    LeftDayTxt.at(index)->SetText(daysShown > 0 ? fmt::format("剩余{}天", daysShown) : "未激活");
    // The two buttons exclude each other, and claiming comes before renewing: the buy button
    // returns once the reward is claimed or no days are left.
    const bool canClaim = days > 0 && isUnclaimed;
    BtnGetAward.at(index)->SetActive(canClaim);
    BtnGetAward[index]->SetListener([card] { PlayerRechageHelper::OnGetMonthCard(card->Id); });
    BtnBuy.at(index)->SetActive(!canClaim);
    BuyDescTxt.at(index)->SetText(days > 0 ? "续费" : "激活");
    PayOnTap(BtnBuy[index], card);
  }
};
GW_COMPONENT(ShopMonthCardView)

}  // namespace
}  // namespace gw
