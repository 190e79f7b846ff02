#include "ui/BaseUIModule.h"
#include "ui/guide/GuideBaseView.h"
#include "ui/guide/GuideCtrl.h"

namespace gw {
namespace {

// The tutorial's overlay, opened at every entry into the game.
class GuideView : public BaseUIView<> {
 public:
  void OnShow() override {
    GuideCtrl::Init(Logic<GuideBaseView>());
    GuideCtrl::StopFinger();
  }
};

class GuideViewModule : public BaseUIModule<GuideView> {
 public:
  GuideViewModule() : BaseUIModule("GuidePanel", UICanvasType::Top) {
    OpensOn(UINotifEnum::OPEN_GUIDE_PANEL);
    ClosesOn(UINotifEnum::CLOSE_GUIDE_PANEL);
  }
};
GW_MODULE(GuideViewModule)

}  // namespace
}  // namespace gw
