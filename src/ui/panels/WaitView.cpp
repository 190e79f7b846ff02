#include "app/TimeHelper.h"
#include "ui/BaseUIModule.h"

namespace gw {
namespace {

constexpr float kTimeoutSeconds = 20;

struct WaitPanelView {
  Ref<Node> LoadingMask;
  GW_FIELDS(LoadingMask)
};

// The mask that blocks input during a request. It is one flag for all requests, and whichever time-out comes first
// takes it down.
class WaitView : public BaseUIView<WaitPanelView> {
 public:
  void OnShow() override {
    view.LoadingMask->SetActive(open);
    dm_ = TimeHelper::Invoke({this, &WaitView::timeout}, kTimeoutSeconds);
  }

  bool open = false;

 private:
  void timeout() {
    view.LoadingMask->SetActive(false);
    dm_->Break();
  }

  std::shared_ptr<DelayMethod> dm_;
};

class WaitViewModule : public BaseUIModule<WaitView> {
 public:
  WaitViewModule() : BaseUIModule("WaitPanel", UICanvasType::Notice) {
    OpensOn(UINotifEnum::OPEN_WAIT_PANEL, selfView.open);
    ClosesOn(UINotifEnum::CLOSE_WAIT_PANEL);
  }
};
GW_MODULE(WaitViewModule)

}  // namespace
}  // namespace gw
