/*
 * Fills the funds tab, where three funds each sell tiers of rewards tied to the player's progress.
 * Draw wires the toggles and shows curTab, which keeps its value between draws so that a redraw
 * stays on the same fund. ShowTab takes a fresh Fund from the mirror, and ShowList spreads it over
 * the price row and the milestone cells. Rewards, state pairs, prices, buttons and cells share one
 * tier index, so their orders must agree.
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

// The tables and the server count the funds from 1.
enum FundsType { LVL, DUNGEONS, HERO };

constexpr std::array kTierRewards = {&cfg::Jijin::Mfreward, &cfg::Jijin::Zxreward, &cfg::Jijin::Zzreward};

// Where the player stands in one fund.
struct Fund {
  // The state is copied, so a Fund is a snapshot of the moment of drawing. A type other than the
  // first two is taken as HERO, which is measured by the number of heroes owned.
  static Fund Of(FundsType type) {
    const PlayerBaseData& player = *Mirror().PlayerBaseData;
    if (type == LVL) return {"队伍等级", player.PayFunds1, player.PlayerLevel};
    if (type == DUNGEONS) return {"通关关卡", player.PayFunds2, player.pveMaxLevel};
    return {"获得英雄", player.PayFunds3, Count(Mirror().GetPlayerAllHeroData())};
  }

  // The state is a row of pairs, the bought flag and then the last claimed milestone id: tier 1
  // has its flag at 2 and its id at 3. Three tiers need six entries, or at throws.
  bool IsBought(size_t tier) const { return state.at(2 * tier) != 0; }
  int LastClaimed(size_t tier) const { return state.at(2 * tier + 1); }

  std::string measure;
  std::vector<int> state;
  int progress = 0;
};

// One milestone, with a reward for each tier. A tap on any of them claims all that is due.
class ShopFundsItem final : public Component {
 public:
  void Show(const cfg::Jijin& milestone, const Fund& fund) {
    // The request carries the fund's number and neither milestone nor tier, so the cells of all
    // tiers can share it.
    const auto claim = [number = milestone.Jjtype] { PlayerRechageHelper::OnGetFundsReward(number); };
    for (size_t tier = 0; tier < kTierRewards.size(); ++tier) {
      const SplitItem reward = SplitUtil::Get2(milestone.*kTierRewards[tier]).at(0);
      normalItems.at(tier)->Show(reward.id, 0, claim);
      ItemNumTxts.at(tier)->SetText(reward.num);
      ActivedObjs.at(tier)->SetActive(!fund.IsBought(tier));
      // Needs milestone ids that rise within a fund: with 12 as the last claimed id, 12 is marked
      // and 13 is not.
      ReceivedObjs.at(tier)->SetActive(fund.LastClaimed(tier) >= milestone.Id);
    }
    ConditionTxt->SetText(milestone.Condition);
    ConditionObj->SetActive(fund.progress < milestone.Condition);
  }

  std::vector<Ref<NormalItem>> normalItems;
  std::vector<Ref<Text>> ItemNumTxts;
  std::vector<Ref<Node>> ActivedObjs, ReceivedObjs;
  Ref<Text> ConditionTxt;
  Ref<Node> ConditionObj;
  GW_FIELDS(normalItems, ItemNumTxts, ActivedObjs, ReceivedObjs, ConditionTxt, ConditionObj)
};
GW_COMPONENT(ShopFundsItem)

class ShopFundsView final : public ShopTab {
 public:
  Ref<Toggle> LvlTog, DungeonsTog, HeroTog;
  Ref<Node> LvlObj, DungeonsObj, HeroObj, ItemListParent;
  Ref<Text> DescTxt;
  std::vector<Ref<Text>> PriceTxts;
  std::vector<Ref<Button>> BuyBtns;
  Ref<ShopFundsItem> ItemObj;
  GW_FIELDS(LvlTog, DungeonsTog, HeroTog, LvlObj, DungeonsObj, HeroObj, ItemListParent, DescTxt, PriceTxts, BuyBtns,
            ItemObj)

 private:
  void Draw() override {
    OnSwitchedOn(LvlTog, [this] { ShowTab(LVL); });
    OnSwitchedOn(DungeonsTog, [this] { ShowTab(DUNGEONS); });
    OnSwitchedOn(HeroTog, [this] { ShowTab(HERO); });
    ShowTab(curTab);
  }

  void ShowTab(FundsType type) {
    // Set before ShowList, which picks the table rows by curTab. The array in the next line
    // follows the order of FundsType, since type is its index.
    curTab = type;
    std::array{LvlTog, DungeonsTog, HeroTog}[type]->SetOn(true);
    LvlObj->SetActive(type == LVL);
    DungeonsObj->SetActive(type == DUNGEONS);
    HeroObj->SetActive(type == HERO);
    ShowList(Fund::Of(type));
  }

  void ShowList(const Fund& fund) {
    DescTxt->SetText(fund.measure);
    const Rows<cfg::Pay> tiers = Config().GetFundDataByType(curTab + 1);
    for (size_t tier = 0; tier < PriceTxts.size(); ++tier) {
      const Row<cfg::Pay> offer = tiers.at(tier);
      PriceTxts[tier]->SetText(offer->Money == 0 ? "免费" : fmt::format("￥{}", PriceOf(*offer)));
      BuyBtns.at(tier)->SetInteractable(!fund.IsBought(tier));
      PayOnTap(BuyBtns[tier], offer);
    }
    ItemListParent->DestroyChildren();
    for (const Row<cfg::Jijin> milestone : Config().GetJijinDataByType(curTab + 1)) {
      CloneActive(ItemObj, ItemListParent)->Show(*milestone, fund);
    }
  }

  FundsType curTab = LVL;
};
GW_COMPONENT(ShopFundsView)

}  // namespace
}  // namespace gw
