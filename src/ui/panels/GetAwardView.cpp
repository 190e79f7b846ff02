/*
 * Opens a panel with the rewards of an award string, and passes GET_COPY_AWARD on to the battle
 * scene without opening anything. The string must be in the view before the panel is shown, as
 * OnShow reads it from there.
 */
#include "app/SoundSystem.h"
#include "engine/widgets/Widgets.h"
#include "ui/BaseUIModule.h"
#include "ui/IBattleScene.h"
#include "ui/UIToolsHelper.h"

namespace gw {
namespace {

struct GetAwardPanelView {
  Ref<Button> maskBtn;
  Ref<Node> rewardItem, AwardList;
  GW_FIELDS(maskBtn, rewardItem, AwardList)
};

// Lists the rewards of an award string.
class GetAwardView : public BaseUIView<GetAwardPanelView> {
 public:
  void OnShow() override {
    view.maskBtn->SetListener([this] { Hide(); });
    UIToolsHelper::ShowRewards(view.AwardList, view.rewardItem, award);
    PlaySound("Reward_09", SoundLayer::UI);
  }

  std::string award;
};

class GetAwardMoudule : public BaseUIModule<GetAwardView> {
 public:
  GetAwardMoudule() : BaseUIModule("GetAwardPanel", UICanvasType::UI) {
    On(UINotifEnum::OPEN_AWARD_PANEL, [this](std::string award) {
      // Both an empty string and "0" stand for no reward, and no panel opens for them.
      if (award.empty() || award == "0") return;
      selfView.award = std::move(award);
      InstanceOrReuse();
    });
    ClosesOn(UINotifEnum::CLOSE_AWARD_PANEL);
    On(UINotifEnum::GET_COPY_AWARD, [](std::string award) {
      // Outside a battle the award is dropped.
      if (const Ref<IBattleScene> battle = IBattleScene::Find()) battle->ShowCopyAward(award);
    });
  }
};
GW_MODULE(GetAwardMoudule)

}  // namespace
}  // namespace gw
