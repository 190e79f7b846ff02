/*
 * Lets the player choose one of three summon kinds and ask for ten draws. Choosing a toggle stores
 * the kind in CallCtrl, moves the marker and shows the price; the draw button then goes through
 * CallCtrl::OfferDraw, which checks that same price before it runs Draw. canCall is shared with
 * the result view, which sets it again when the player confirms.
 */
#include "screens/shop/summon/CallBaseView.h"

#include "app/TimeHelper.h"
#include "assets/AtlasController.h"
#include "engine/scene/Registry.h"
#include "player/NetworkPlayerManager.h"
#include "player/requests/CallHeroHelper.h"
#include "screens/shop/limitgift/LimitGiftCtrl.h"
#include "screens/shop/summon/CallCtrl.h"
#include "ui/UIModuleSystem.h"

namespace gw {
namespace {

constexpr int kNormalTicket = 21;
constexpr int kSeniorTicket = 22;
constexpr float kSecondsUntilGift = 1;

void ShowCount(const Node& counter, int count) { counter.Find<Text>("costText")->SetText(count); }

}  // namespace

GW_COMPONENT(CallBaseView)

std::array<CallBaseView::KindTab, 3> CallBaseView::Tabs() const {
  return {{{CallType::Normal, togNormal, qipao1},
           {CallType::Senior, togSenior, qipao2},
           {CallType::Limit, togLimit, qipao3}}};
}

void CallBaseView::Show() {
  CloseBtn->SetListener([] {
    Notify(UINotifEnum::CLOSE_CALL_PANEL);
    // Captures nothing of this view, so it can still run after the panel has closed.
    TimeHelper::Invoke([] { LimitGiftCtrl::CheckLimitGift(ShopItemType::LimitGiftCallHero); }, kSecondsUntilGift);
  });
  for (const KindTab& tab : Tabs()) {
    tab.toggle->SetListener([this, kind = tab.kind](bool isOn) { OnTogTypeChange(isOn, kind); });
  }
  btnTen->SetListener([this] {
    // Draw clears canCall, not the tap, so turning down the offer leaves the button usable.
    if (canCall) CallCtrl::OfferDraw({this, [this] { Draw(); }});
  });
  RefreshShow();
}

void CallBaseView::RefreshShow() {
  const bool isNormalOpen = CallCtrl::IsNormalOpen();
  togNormal->SetActive(isNormalOpen);
  // Has to come before the toggles are set, or the hidden normal tab would stay the chosen one.
  if (!isNormalOpen && CallCtrl::curCallType == CallType::Normal) CallCtrl::curCallType = CallType::Senior;
  // The listeners stay quiet here, so OnTogTypeChange is called once by hand to update the marker
  // and the price.
  for (const KindTab& tab : Tabs()) tab.toggle->SetOnSilently(tab.kind == CallCtrl::curCallType);
  OnTogTypeChange(true, CallCtrl::curCallType);
  RefreshRes();
}

void CallBaseView::OnTogTypeChange(bool isOn, CallType callType) {
  // A toggle that goes off changes nothing; the one that comes on does the work.
  if (!isOn) return;
  CallCtrl::curCallType = callType;
  for (const KindTab& tab : Tabs()) tab.marker->SetActive(tab.kind == callType);
  CallCtrl::ShowCost(callType, *tenIcon, *lbTen);
}

void CallBaseView::RefreshRes() {
  ShowCount(*normalCost, Mirror().GetItemCount(kNormalTicket));
  ShowCount(*seniorCost, Mirror().GetItemCount(kSeniorTicket));
  ShowCount(*goldCost, Mirror().PlayerBaseData->crystal);
  costIcon1->SetSprite(AtlasController::GetItemSprite(kNormalTicket));
  costIcon2->SetSprite(AtlasController::GetItemSprite(kSeniorTicket));
}

Task<> CallBaseView::Draw() {
  // Cleared before the wait, so a second tap during the request is ignored.
  canCall = false;
  const bool hasDrawn = co_await CallHeroHelper::CallHero(CallCtrl::curCallType, CallCtrl::kDraws);
  // With no result on screen, no confirm would ever free the button.
  if (!hasDrawn || !IsActiveAndEnabled()) canCall = true;
}

}  // namespace gw
