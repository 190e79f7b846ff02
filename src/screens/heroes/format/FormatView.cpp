/*
 * Hosts a LineUpPicker in a panel and saves its picks when the player leaves. The opening
 * notification supplies the formation type, OnShow passes it on, and the component keeps it so
 * that Save writes to the same line-up that was loaded.
 */
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"
#include "screens/heroes/format/LineUpPicker.h"
#include "screens/modes/campaign/DungeonsCtrl.h"
#include "screens/modes/campaign/DungeonsMapView.h"
#include "ui/BaseUIModule.h"
#include "ui/guide/GuideCtrl.h"

namespace gw {
namespace {

// The line-up editor. Both ways out of it save.
class FormatBaseView final : public Component {
 public:
  void Show(FormationType formationType) {
    type = formationType;
    Picker->Show(type);
    for (const auto& button : {CloseBtn, ConfirmBtn}) button->SetListener(this, &FormatBaseView::Save);
  }

  Ref<Button> CloseBtn, ConfirmBtn;
  Ref<LineUpPicker> Picker;
  GW_FIELDS(CloseBtn, ConfirmBtn, Picker)

 private:
  Task<> Save() {
    // If the save is refused or fails, the editor stays open with the picks intact, and nobody is
    // notified.
    if (!co_await Picker->Save(type)) co_return;
    ShowTip("保存成功");
    SetActive(false);
    Notify(UINotifEnum::REFRESH_FORMAT_PANEL);
    // The guide call stands first, so it runs even when there is no dungeon map to point at.
    if (GuideCtrl::SaveGuideToServer2() && DungeonsCtrl::DungeonsMapView) DungeonsCtrl::DungeonsMapView->PointAtLevel();
  }

  FormationType type = FormationType::Pve;
};
GW_COMPONENT(FormatBaseView)

class FormatView : public BaseUIView<> {
 public:
  void OnShow() override { Logic<FormatBaseView>()->Show(CurFormationType); }

  FormationType CurFormationType = FormationType::Pve;
};

class FormatViewModule : public BaseUIModule<FormatView> {
 public:
  FormatViewModule() : BaseUIModule("FormatPanel", UICanvasType::UI) {
    OpensOn(UINotifEnum::OPEN_FORMAT_PANEL, selfView.CurFormationType);
    ClosesOn(UINotifEnum::CLOSE_FORMAT_PANEL);
    // Runs Show again with the same type, which rebuilds the cards and starts over from the stored
    // line-up.
    WhileShown(UINotifEnum::HERO_CHANGE_SOLDIER, [this] { selfView.OnShow(); });
  }
};
GW_MODULE(FormatViewModule)

}  // namespace
}  // namespace gw
