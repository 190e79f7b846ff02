/*
 * Shows short messages, each in a clone of tipItem with a timer of its own, so that several can
 * stand at once.
 */
#include "app/TimeHelper.h"
#include "engine/widgets/Widgets.h"
#include "ui/BaseUIModule.h"

namespace gw {
namespace {

constexpr float kTipSeconds = 2;
constexpr Vec2 kTipOffset{0, 150};

struct TipsPanelView {
  Ref<Node> tipItem;
  GW_FIELDS(tipItem)
};

// Floating tips. All appear at one place, the newest on top.
class TipsView : public BaseUIView<TipsPanelView> {
 public:
  void OnShow() override {}

  void AddText(const std::string& text) {
    const Ref<Node> tip = view.tipItem->Clone({view.tipItem->Parent()});
    // The timer takes down this clone alone; the template stays for the next tip.
    TimeHelper::Invoke({tip, [tip] { tip->Destroy(); }}, kTipSeconds);
    Box::Of(*tip).SetOffset(kTipOffset);
    tip->Find<Text>("Text")->SetText(text);
    tip->SetActive(true);
  }
};

class TipsViewModule : public BaseUIModule<TipsView> {
 public:
  TipsViewModule() : BaseUIModule("TipsPanel", UICanvasType::Top) {
    // The text is captured by copy, so it holds even if the callback runs after this handler has
    // returned.
    On(UINotifEnum::OPEN_TIPS_PANEL,
       [this](std::string text) { InstanceOrReuse([this, text] { selfView.AddText(text); }); });
    ClosesOn(UINotifEnum::CLOSE_TIPS_PANEL);
  }
};
GW_MODULE(TipsViewModule)

}  // namespace
}  // namespace gw
