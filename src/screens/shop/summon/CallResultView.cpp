/*
 * Plays an opening burst, lets the cards turn over one by one and then offers to confirm or draw
 * again. Show clears the flags and hides the buttons before it sets up the cards; PlayBurst later
 * reveals cards and buttons together. As each card opens it calls CheckCardAllOpen, and once all
 * are open both buttons switch from opening cards to their own jobs.
 */
#include "screens/shop/summon/CallResultView.h"

#include "app/SoundSystem.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Input.h"
#include "player/requests/PlayerHeroHelper.h"
#include "screens/shop/summon/CallAwardItem.h"
#include "screens/shop/summon/CallBaseView.h"
#include "screens/shop/summon/CallCtrl.h"
#include "ui/UIModuleSystem.h"
#include "ui/UIToolsHelper.h"

namespace gw {
namespace {

constexpr float kButtonX = 197, kButtonY = -456;
constexpr float kBurstSeconds = 2;
constexpr float kSecondsUntilFanfare = 0.6f;
constexpr float kFadeSeconds = 0.1f;

}  // namespace

GW_COMPONENT(CallResultView)

void CallResultView::Show(const gw::CallResult& result) {
  CallResult = result;
  isAllOpen = isAllOpening = false;
  ShowButtons(false);
  btnOneKey->SetListener([this] {
    if (!isAllOpen) return OpenAll();
    if (WasPressedOnceAllOpen()) Confirm();
  });
  btnRecall->SetListener([this] {
    if (!isAllOpen) return OpenAll();
    if (WasPressedOnceAllOpen()) DrawAgain();
  });
  SetCardsInit();
  PlayerHeroHelper::OnGetHeroListAsync();
  RefreshShow();
  // Show can run again on the same panel, and an earlier burst left running would reveal the new
  // cards too soon.
  coPlayAnim.Stop();
  coPlayAnim2.Stop();
  coPlayAnim = PlayBurst();
  coPlayAnim2 = PlayFanfare();
}

void CallResultView::RefreshShow() {
  // Sits at -197 beside the other button at 197, or at 0 when it stands alone.
  Box::Of(btnOneKey->GetNode()).SetOffset({CanDrawAgain() ? -kButtonX : 0, kButtonY});
  Box::Of(btnRecall->GetNode()).SetOffset({kButtonX, kButtonY});
  // Passing the current state updates btnRecall without showing either button before the burst has
  // ended.
  ShowButtons(btnOneKey->ActiveSelf());
  // This also replaces the price that the choice panel stored, so OfferDraw checks the one shown
  // here.
  CallCtrl::ShowCost(CallResult.callType, *recallIcon, *lbRecallCost);
  lbRecall->SetText(fmt::format("召唤{}次", CallResult.callNum));
}

void CallResultView::SetCardsInit() {
  // Holds this result's cards alone, so cards left over from a longer result don't count in the
  // all-open check.
  callAwardItems.clear();
  while (cardsRoot->ChildCount() < CallResult.callNum) cardItem->Clone({cardsRoot});
  // Cards are reused between results: after ten, a result of one hides nine and clones none.
  UIToolsHelper::SetChildActiveByNum(cardsRoot, CallResult.callNum, true);
  for (int i = 0; i < CallResult.callNum; ++i) {
    const auto card = cardsRoot->Child(i)->GetComponent<CallAwardItem>();
    card->Show(CallResult.callItems.at(i), i, {this, [this] { CheckCardAllOpen(); }});
    callAwardItems.push_back(card);
  }
  // Sets the button's first label. With no cards all_of is true, so an empty result counts as open
  // at once.
  CheckCardAllOpen();
}

void CallResultView::CheckCardAllOpen() {
  // The exchange returns the old value, so the frame is noted just on the change from closed to
  // open.
  const bool wasAllOpen =
      std::exchange(isAllOpen, std::ranges::all_of(callAwardItems, [](const auto& card) { return card->IsOpen(); }));
  if (isAllOpen && !wasAllOpen) allOpenFrame = Time::Frame();
  lbOneKey->SetText(isAllOpen ? "确定" : "一键打开");
}

// A press that came down while the buttons still offered to open the cards may lift after the last one opened by
// itself: it then neither closes the results nor spends on a new draw.
bool CallResultView::WasPressedOnceAllOpen() const { return Input::PressFrame() > allOpenFrame; }

// At its cap the normal summon gives way to the senior one, whose price is not the one shown here.
bool CallResultView::CanDrawAgain() const {
  return CallResult.callType != CallType::Normal || CallCtrl::IsNormalOpen();
}

void CallResultView::ShowButtons(bool areShown) {
  btnOneKey->SetActive(areShown);
  btnRecall->SetActive(areShown && CanDrawAgain());
}

void CallResultView::OpenAll() {
  // Without this flag a second press would restart the burst of each card that is still closed.
  if (std::exchange(isAllOpening, true)) return;
  for (const auto& card : callAwardItems) card->ForcePlayAnim();
}

void CallResultView::Confirm() {
  ShowButtons(false);
  // Frees the draw button of the choice panel, which a successful draw left blocked.
  CallCtrl::CallBaseView->canCall = true;
  Notify(UINotifEnum::CLOSE_CALL_RESULT_PANEL);
}

void CallResultView::DrawAgain() {
  CallCtrl::OfferDraw([] { CallHeroHelper::CallHero(CallCtrl::curCallType, CallCtrl::kDraws); });
}

Task<> CallResultView::PlayBurst() {
  spine->Play("huli_baozha", true);
  co_await WaitSeconds(kBurstSeconds);
  // The cards hid their Root in Show; the first of them turns 0.2 seconds after this.
  for (const auto& card : callAwardItems) card->Root->SetActive(true);
  spine->Clear(kFadeSeconds);
  ShowButtons(true);
}

Task<> CallResultView::PlayFanfare() {
  co_await WaitSeconds(kSecondsUntilFanfare);
  PlaySound("ChouGuYongBing", SoundLayer::Game);
}

}  // namespace gw
