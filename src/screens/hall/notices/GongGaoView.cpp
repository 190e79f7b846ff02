#include "config/ConfigManager.h"
#include "engine/widgets/Widgets.h"
#include "ui/BaseUIModule.h"

namespace gw {
namespace {

// Rows of `GlobalSet`.
constexpr int kUpdateNotice = 1006, kFairPlayNotice = 1007, kCommunityNotice = 1008;

struct GonggaoPanelView {
  Ref<Button> ClosePanel, GenXingGongGaoBtn, FanChengMiBtn, QQAddBtn;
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
    view.GenXingGongGaoBtn->SetListener([this] { ShowNotice(kUpdateNotice); });
    view.FanChengMiBtn->SetListener([this] { ShowNotice(kFairPlayNotice); });
    view.QQAddBtn->SetListener([this] { ShowNotice(kCommunityNotice); });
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
