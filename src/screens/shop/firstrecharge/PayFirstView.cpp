/*
 * Sells three packs and hands out their rewards over three days. The current tab picks both the
 * pack's row in the tables and the player's state for it, and `ShowList` derives the cells, the
 * marks and the buttons from the two. Nothing is changed here: buying and claiming go out as
 * requests, and an update notice makes the shown panel read the state again.
 */
#include "engine/core/Numbers.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"
#include "player/NetworkPlayerManager.h"
#include "player/requests/PlayerRechageHelper.h"
#include "screens/shop/OfferWidgets.h"
#include "ui/BaseUIModule.h"

namespace gw {
namespace {

// Tiers start at 1 because they are also the type looked up in the tables; arrays are read at tier
// - 1.
enum PayFirstType { Type1 = 1, Type2, Type3 };

// A tier's state is whether it is bought, then one of these for each day.
enum RewardState { kDue = 1, kClaimed };

// In the order of the tiers, as the next array is in the order of the days; both are picked by
// position.
constexpr std::array kStates = {&PlayerBaseData::PayFirst1, &PlayerBaseData::PayFirst2, &PlayerBaseData::PayFirst3};
constexpr std::array kDayRewards = {&cfg::Pay::Reward1, &cfg::Pay::Reward2, &cfg::Pay::Reward3};

// Takes the first row of the type and throws if there is none.
Row<cfg::Pay> PackOf(int tier) { return Config().GetPayFirstDataByType(tier).at(0); }
// Returns a copy. Entry 0 is the purchase and entries 1 to 3 are the days: {1, 2, 1, 0} is a
// bought pack with day 1 claimed, day 2 due and day 3 neither.
std::vector<int64_t> StateOf(int tier) { return (*Mirror().PlayerBaseData).*kStates.at(tier - 1); }

// Three packs, each of which pays a reward on three days.
class PayFirstBaseView final : public Component {
 public:
  void Show() {
    for (int tier = Type1; tier <= Type3; ++tier) {
      PricesTxt.at(tier - 1)->SetText(PackOf(tier)->Name);
      OnSwitchedOn(ToggleOf(tier), [this, tier] { ShowTab(tier); });
    }
    CloseBtn->SetListener([this] { SetActive(false); });
    // `curTab` outlives a call, so a refresh after a purchase or a claim stays on the same pack.
    ShowTab(curTab);
  }

  Ref<Button> CloseBtn, BuyButton, GetButton;
  Ref<Toggle> Tog1, Tog2, Tog3;
  Ref<Node> TogObj, TogObj1, TogObj2, TogObj3, ItemListParent1, ItemListParent2, ItemListParent3;
  std::vector<Ref<Text>> PricesTxt;
  std::vector<Ref<Node>> GetStates;
  Ref<Text> BtnPriceTxt;
  Ref<NormalItem> ItemClone;
  GW_FIELDS(CloseBtn, BuyButton, GetButton, Tog1, Tog2, Tog3, TogObj, TogObj1, TogObj2, TogObj3, ItemListParent1,
            ItemListParent2, ItemListParent3, PricesTxt, GetStates, BtnPriceTxt, ItemClone)

 private:
  Ref<Toggle> ToggleOf(int tier) const { return std::array{Tog1, Tog2, Tog3}.at(tier - 1); }

  void ShowTab(int tier) {
    // Set first, since `ShowList` reads the pack and the state from it.
    curTab = tier;
    ToggleOf(tier)->SetOn(true);
    TogObj1->SetActive(tier == Type1);
    TogObj2->SetActive(tier == Type2);
    TogObj3->SetActive(tier == Type3);
    ShowList();
  }

  void ShowList() {
    const Row<cfg::Pay> pack = PackOf(curTab);
    const std::vector<int64_t> state = StateOf(curTab);
    const std::array lists = {ItemListParent1, ItemListParent2, ItemListParent3};
    std::vector<int> dueDays;
    for (int day = 1; day <= Count(lists); ++day) {
      lists[day - 1]->DestroyChildren();
      for (const auto& [id, count] : SplitUtil::Get2((*pack).*kDayRewards[day - 1])) {
        // A claimed day's cells are passed as selected; due and later days look alike here and
        // differ by the mark below.
        CloneActive(ItemClone, lists[day - 1])->ShowSelect(day, id, count, state.at(day) == kClaimed);
      }
      GetStates.at(day - 1)->SetActive(state.at(day) == kDue);
      // The unchecked index relies on `at(day)` above having thrown for a state that is too short.
      // The same holds for `state[0]` after the loop.
      if (state[day] == kDue) dueDays.push_back(day);
    }
    // Depends on the first pack, whatever tab is open: `TogObj` stays hidden until that pack is
    // bought.
    TogObj->SetActive(StateOf(Type1).at(0) != 0);
    BtnPriceTxt->SetText(BuyCaption(*pack));
    BuyButton->SetActive(state[0] == 0);
    PayOnTap(BuyButton, pack);
    GetButton->SetActive(!dueDays.empty());
    // Claims every due day of the pack in one request. The list is copied into the listener, and
    // each `ShowList` replaces it together with the tab.
    GetButton->SetListener([this, dueDays] { PlayerRechageHelper::OnGetPayFirstReward(curTab, dueDays); });
  }

  int curTab = Type1;
};
GW_COMPONENT(PayFirstBaseView)

class PayFirstView : public BaseUIView<> {
 public:
  void OnShow() override { Logic<PayFirstBaseView>()->Show(); }
};

class PayFirstViewModule : public BaseUIModule<PayFirstView> {
 public:
  PayFirstViewModule() : BaseUIModule("PayFirstPanel", UICanvasType::UI) {
    OpensOn(UINotifEnum::OPEN_PAY_FIRST_PANEL);
    ClosesOn(UINotifEnum::CLOSE_PAY_FIRST_PANEL);
    WhileShown(UINotifEnum::UPDATE_PAY_FIRST_PANEL, [this] { selfView.OnShow(); });
  }
};
GW_MODULE(PayFirstViewModule)

}  // namespace
}  // namespace gw
