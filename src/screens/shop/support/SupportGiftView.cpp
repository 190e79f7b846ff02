/*
 * Shows a chain of packs taken in order, each bought with money, bought with crystals or free.
 * PaySupportGift gives the current pack's id and the seconds left; ShowList fills the slots from
 * it, and a tap passes that id to Buy. After an award Refresh slides the slots one place along and
 * then redraws them. IsAnim blocks taps, closing and further refreshes while they move.
 */
#include "engine/animation/Tween.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"
#include "player/NetworkPlayerManager.h"
#include "player/requests/PlayerRechageHelper.h"
#include "player/requests/SupportGiftHelper.h"
#include "screens/shop/OfferWidgets.h"
#include "ui/BaseUIModule.h"
#include "ui/UITextHelp.h"

namespace gw {
namespace {

constexpr int kPacksAtChainsEnd = 6;
constexpr float kSlideSeconds = 0.5f;

// Positions in PaySupportGift.
enum ChainState { kCurrentPack = 0, kSecondsLeft = 2 };
// Compared with a pack's Type, so the order matters: crystals are 2 and free is 3.
enum PackType { kForMoney = 1, kForCrystals, kFree };

int CrystalPrice(const cfg::Zlpack& pack) { return SplitUtil::Get(pack.Money).at(0).num; }

// Ids rise along the chain, so comparing them is enough: with 5 current, pack 4 is sold out, pack
// 6 is still locked and 5 alone goes on.
void Buy(const cfg::Zlpack& pack, int current) {
  if (pack.Id != current) return ShowTip(pack.Id < current ? "已经售罄" : "尚未解锁");
  if (pack.Type == kForMoney) return PlayerRechageHelper::Pay(*Config().PayDict.At(pack.Payid));
  // Holds the id by value, because the dialog can call it after Buy has returned.
  const auto claim = [current] { SupportGiftHelper::OnGetSupportGiftAwardAsync(current); };
  if (pack.Type != kForCrystals) return claim();
  ShowDialog({.centent = fmt::format("是否花费{}钻石购买礼包?", CrystalPrice(pack)), .yes = claim});
}

class SupportGiftItem final : public Component {
 public:
  void Show(const cfg::Zlpack& pack, int current) {
    // A taken pack shows TypeObj4 in place of its price, whatever its type.
    const bool isTaken = pack.Id < current;
    LockImg->SetActive(pack.Id > current);
    TypeObj1->SetActive(!isTaken && pack.Type == kForMoney);
    TypeObj2->SetActive(!isTaken && pack.Type == kForCrystals);
    TypeObj3->SetActive(!isTaken && pack.Type == kFree);
    TypeObj4->SetActive(isTaken);
    if (pack.Type == kForCrystals) MoneyTxt2->SetText(CrystalPrice(pack));
    // A money pack takes both its price and its contents from PayDict; the other types list their
    // own Reward.
    if (pack.Type != kForMoney) return ShowInCells(normalItems, pack.Reward);
    const Row<cfg::Pay> offer = Config().PayDict.At(pack.Payid);
    MoneyTxt1->SetText(fmt::format("{}元", PriceOf(*offer)));
    ShowInCells(normalItems, offer->Reward1);
  }

  Ref<Node> LockImg;
  Ref<Node> TypeObj1, TypeObj2, TypeObj3, TypeObj4;  // For money, for crystals, free, taken.
  Ref<Text> MoneyTxt1, MoneyTxt2;
  std::vector<Ref<NormalItem>> normalItems;
  Ref<Button> BuyBtn;
  GW_FIELDS(LockImg, TypeObj1, TypeObj2, TypeObj3, TypeObj4, MoneyTxt1, MoneyTxt2, normalItems, BuyBtn)
};
GW_COMPONENT(SupportGiftItem)

// A chain of packs that are taken one after another. Its slots lie in a snake, along which the packs slide.
class SupportGiftBaseView final : public Component {
 public:
  void Show() {
    CloseBtn->SetListener([this] {
      if (!IsAnim) SetActive(false);
    });
    ShowList();
    ShowTime();
  }

  void ShowTime() {
    const int64_t seconds = Mirror().PlayerBaseData->PaySupportGift.at(kSecondsLeft);
    // Runs at opening and on each update, so a countdown that has run out closes the panel either
    // way.
    if (seconds <= 0) return SetActive(false);
    TimeTxt->SetText(UITextHelp::HoursAndMinutes(seconds) + "后结束");
  }

  // A slide that is under way ends by drawing the latest state.
  void Refresh() {
    if (IsAnim) return;
    // CurList is still the list from before the award, since ShowList alone replaces it. A list of
    // six is redrawn in place.
    if (Count(CurList) == kPacksAtChainsEnd) return ShowList();
    Slide();
  }

  Ref<Button> CloseBtn;
  std::vector<Ref<SupportGiftItem>> ItemList;
  Ref<Text> TimeTxt;
  Ref<Node> Item0;  // Where the first slot slides out to.
  GW_FIELDS(CloseBtn, ItemList, TimeTxt, Item0)

 private:
  void ShowList() {
    const int current = static_cast<int>(Mirror().PlayerBaseData->PaySupportGift.at(kCurrentPack));
    if (!Config().GetZlpack(current)) {
      Notify(UINotifEnum::UPDATE_SUPPORT_GIFT_PANEL);
      SetActive(false);
    }
    CurList = Config().GetZlpacks(current);
    for (size_t slot = 0; slot < ItemList.size(); ++slot) {
      ItemList[slot]->SetActive(slot < CurList.size());
      // Slots beyond the end of the list are hidden and keep their old contents.
      if (slot >= CurList.size()) continue;
      ItemList[slot]->Show(*CurList[slot], current);
      // Keeps the pack and the current id as they were drawn, so a tap is judged by what the
      // player sees.
      ItemList[slot]->BuyBtn->SetListener([this, pack = CurList[slot], current] {
        if (!IsAnim) Buy(*pack, current);
      });
    }
  }

  Task<> Slide() {
    IsAnim = true;
    // One entry more than there are slots: Item0 comes first, so slot s has its home at places[s +
    // 1] and slides to places[s].
    std::vector<Vec3> places = {Item0->LocalPosition()};
    for (const Ref<SupportGiftItem>& slot : ItemList) places.push_back(slot->GetNode().LocalPosition());
    const auto place = [this, places](float share) {
      for (size_t slot = 0; slot < ItemList.size(); ++slot) {
        // Share 0 is the slot's home and 1 the place before it: from x = 100 to x = 40, a share of
        // 0.5 gives 70.
        ItemList[slot]->GetNode().SetLocalPosition(places[slot + 1] + (places[slot] - places[slot + 1]) * share);
      }
    };
    co_await tween::Run(this, kSlideSeconds, place, {.ease = Ease::Linear});
    // Back home before the redraw, so each pack appears where the slide left it. Without this the
    // next slide would measure from shifted places and the slots would drift along with each
    // award.
    place(0);
    IsAnim = false;
    ShowList();
  }

  Rows<cfg::Zlpack> CurList;
  bool IsAnim = false;
};
GW_COMPONENT(SupportGiftBaseView)

class SupportGiftView : public BaseUIView<> {
 public:
  void OnShow() override { Logic<SupportGiftBaseView>()->Show(); }
};

class SupportGiftViewModule : public BaseUIModule<SupportGiftView> {
 public:
  SupportGiftViewModule() : BaseUIModule("SupportGiftPanel", UICanvasType::UI) {
    OpensOn(UINotifEnum::OPEN_SUPPORT_GIFT_PANEL);
    ClosesOn(UINotifEnum::CLOSE_SUPPORT_GIFT_PANEL);
    // An update touches the countdown alone; it takes an award to move the chain.
    WhileShown(UINotifEnum::UPDATE_SUPPORT_GIFT_PANEL, [this] { selfView.Logic<SupportGiftBaseView>()->ShowTime(); });
    WhileShown(UINotifEnum::GET_AWARD_SUPPORT_GIFT_PANEL, [this] { selfView.Logic<SupportGiftBaseView>()->Refresh(); });
  }
};
GW_MODULE(SupportGiftViewModule)

}  // namespace
}  // namespace gw
