#include "engine/render/Particles.h"
#include "engine/widgets/Box.h"
#include "ui/BaseUIModule.h"

namespace gw {
namespace {

struct EffectPanelView {
  Ref<Node> MouseClick;
  GW_FIELDS(MouseClick)
};

// The sparkle where the player lets go of the screen.
class EffectView : public BaseUIView<EffectPanelView> {
 public:
  void OnShow() override {}

  // In canvas units from the centre.
  void MoveClickEffect(Vec2 position) {
    view.MouseClick->SetActive(true);
    Box::Of(*view.MouseClick).SetOffset(position);
    view.MouseClick->GetComponentInChildren<Particles>()->Play();
  }
};

class EffectModule : public BaseUIModule<EffectView> {
 public:
  EffectModule() : BaseUIModule("EffectPanel", UICanvasType::Notice) {
    OpensOn(UINotifEnum::OPEN_EFFECT_PANEL);
    ClosesOn(UINotifEnum::CLOSE_EFFECT_PANEL);
    WhileShown(UINotifEnum::UPDATE_CLICK_EFFECT, [this](Vec2 position) { selfView.MoveClickEffect(position); });
  }
};
GW_MODULE(EffectModule)

}  // namespace
}  // namespace gw
