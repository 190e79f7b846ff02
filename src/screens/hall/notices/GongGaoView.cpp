/*
 * Shows three notice texts in one text box, switched by toggles. On each opening the view binds
 * its buttons, hides the nodes of notices that the tables switch off, and begins with the update
 * notice. A tab that is turned on passes its row to ShowNotice, the one place that fills the text.
 */
#include "config/ConfigManager.h"
#include "engine/widgets/Widgets.h"
#include "ui/BaseUIModule.h"

namespace gw {
namespace {

// Rows of `GlobalSet`.
constexpr int kUpdateNotice = 1006, kFairPlayNotice = 1007, kCommunityNotice = 1008;

struct GonggaoPanelView {
  Ref<Button> ClosePanel;
  Ref<Toggle> GenXingGongGaoBtn, FanChengMiBtn, QQAddBtn;
  Ref<Node> FanChengMi, QQAdd;
  Ref<Text> GongGao_Text;
  GW_FIELDS(ClosePanel, GenXingGongGaoBtn, FanChengMiBtn, QQAddBtn, FanChengMi, QQAdd, GongGao_Text)
};

// Three notices from the tables, of which two can be switched off.
class GongGaoView : public BaseUIView<GonggaoPanelView> {
 public:
  void OnShow() override {
    view.ClosePanel->SetListener([this] { Hide(); });
    view.FanChengMi->SetActive(Config().GetGlobalByID(kFairPlayNotice)->Value1 != 0);
    view.QQAdd->SetActive(Config().GetGlobalByID(kCommunityNotice)->Value1 != 0);
    const std::pair<Ref<Toggle>, int> tabs[] = {{view.GenXingGongGaoBtn, kUpdateNotice},
                                                {view.FanChengMiBtn, kFairPlayNotice},
                                                {view.QQAddBtn, kCommunityNotice}};
    for (const auto& [tab, row] : tabs) {
      // `row` is copied into the listener, as the array is gone by the time the player taps. A
      // report of false, from a tab being turned off, is ignored.
      tab->SetListener([this, row](bool isOn) {
        if (isOn) ShowNotice(row);
      });
    }
    view.GenXingGongGaoBtn->SetOn(true);
    // Fills the text directly, so the first notice does not depend on SetOn reaching the listener,
    // as when the tab was on already.
    ShowNotice(kUpdateNotice);
  }

 private:
  // In the table "hche" stands for a line break.
  void ShowNotice(int row) const {
    view.GongGao_Text->SetText(ReplaceAll(Config().GetGlobalByID(row)->Detail, "hche", "\n"));
  }
};

class GongGaoViewModule : public BaseUIModule<GongGaoView> {
 public:
  GongGaoViewModule() : BaseUIModule("GonggaoPanel", UICanvasType::Top) {
    OpensOn(UINotifEnum::OPEN_GONGGAO_PANEL);
    ClosesOn(UINotifEnum::CLOSE_GONGGAO_PANEL);
  }
};
GW_MODULE(GongGaoViewModule)

}  // namespace
}  // namespace gw
