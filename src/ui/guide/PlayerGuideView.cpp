#include "ui/BaseUIModule.h"
#include "ui/UIToolsHelper.h"

namespace gw {
namespace {

struct PlayerGuidePanelView {
  Ref<Node> stepGrid, QuqingPart;
  GW_FIELDS(stepGrid, QuqingPart)
};

// The story panel. It has no story to tell: its first step leads straight to the name entry.
class PlayerGuideView : public BaseUIView<PlayerGuidePanelView> {
 public:
  void OnShow() override {
    UIToolsHelper::SetChildActiveByNum(view.stepGrid, 0, true);
    view.QuqingPart->SetActive(false);
  }
  static void ShowStep(int step) {
    if (step == 1) Notify(UINotifEnum::OPEN_LOGIN_NAME);
  }
};

class PlayerGuideModule : public BaseUIModule<PlayerGuideView> {
 public:
  PlayerGuideModule() : BaseUIModule("PlayerGuidePanel", UICanvasType::Top) {
    OpensOn(UINotifEnum::OPEN_PLAYERGUIDE_PANEL);
    ClosesOn(UINotifEnum::CLOSE_PLAYERGUIDE_PANEL);
    WhileShown(UINotifEnum::SHOW_PLAYERGUIDE_STEP, PlayerGuideView::ShowStep);
  }
};
GW_MODULE(PlayerGuideModule)

}  // namespace
}  // namespace gw
