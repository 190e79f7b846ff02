#include "screens/shop/summon/CallBaseView.h"
#include "screens/shop/summon/CallCtrl.h"
#include "screens/shop/summon/CallResultView.h"
#include "ui/BaseUIModule.h"

namespace gw {
namespace {

// The hero summon: a panel of choices, and the result on top of it.
class CallView : public BaseUIView<> {
 public:
  void OnShow() override {
    FindView();
    choices->Show();
  }

  // The result comes last: while it is up, its price is the one that counts.
  void RefreshShow() {
    if (choices->ActiveSelf()) choices->RefreshShow();
    if (results->ActiveSelf()) results->RefreshShow();
  }

  void ShowResultInfo(const CallResult& result) {
    RefreshShow();
    results->SetActive(true);
    results->Show(result);
  }

  void HideResultPanel() {
    results->SetActive(false);
    RefreshShow();
  }

 private:
  void FindView() {
    CallCtrl::CallBaseView = choices = Logic<CallBaseView>();
    results = Logic<CallResultView>();
  }

  Ref<CallBaseView> choices;
  Ref<CallResultView> results;
};

class CallViewModule : public BaseUIModule<CallView> {
 public:
  CallViewModule() : BaseUIModule("CallPanel", UICanvasType::UI) {
    OpensOn(UINotifEnum::OPEN_CALL_PANEL, CallCtrl::curCallType);
    ClosesOn(UINotifEnum::CLOSE_CALL_PANEL);
    WhileShown(UINotifEnum::REFRESH_CALL_PANEL, [this] { selfView.RefreshShow(); });
    WhileShown(UINotifEnum::OPEN_CALL_RESULT_PANEL, [this](CallResult result) { selfView.ShowResultInfo(result); });
    WhileShown(UINotifEnum::CLOSE_CALL_RESULT_PANEL, [this] { selfView.HideResultPanel(); });
  }
};
GW_MODULE(CallViewModule)

}  // namespace
}  // namespace gw
