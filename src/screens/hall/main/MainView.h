#pragma once

#include "engine/widgets/Widgets.h"
#include "ui/BaseUIView.h"

namespace gw {

class MainLogicView;

// The steps that record the three buildings as built.
namespace BuildingStep {
inline constexpr int kMercenaryCamp = 81, kSmithy = 82, kTrainingGround = 83;
}

struct MainPanelView {
  Ref<Text> NameText, GoldText, GemText, PlayerLevel_Text, VersionText;
  Ref<Image> playerexp_Image, PlayerIcon;
  Ref<Button> mailBtn, SignBtn, HeroBtn, storeBtn, settingBtn, RMBBtn;
  Ref<Node> MailBtn_tips, TaskBtn_tips, SignBtn_tips, fingerGo;
  // The rating prompt.
  Ref<Button> pingjiaBtn, GotopingjiaButton, ClosepingjiaButton;
  Ref<Node> pingjiapart;
  // The mission leader's hint.
  Ref<Button> missionLeaderBtn;
  Ref<Text> missionleader_Image_Text;
  Ref<Node> missionleadergo, missionDoneObj, missionNoDoneObj;
  // Lock, title and construction effect of the mercenary camp, the smithy and the training ground.
  Ref<Node> troopsBtn_lock, guyongbytittle, guyongbyJianZaoVfx;
  Ref<Node> tiejiangpu_Lock, tiejiangputitle, tiejiangpuJianZaoVfx;
  Ref<Node> XunlianChang_Lock, xunlianchangtitle, xunlianchangJianZaoVfx;
  // The reward panels.
  Ref<Node> signPart;
  Ref<SerializableKeyObject> missionLeaderPart, RMBPart;

  GW_FIELDS(NameText, GoldText, GemText, PlayerLevel_Text, VersionText, playerexp_Image, PlayerIcon, mailBtn, SignBtn,
            HeroBtn, storeBtn, settingBtn, RMBBtn, MailBtn_tips, TaskBtn_tips, SignBtn_tips, fingerGo, pingjiaBtn,
            GotopingjiaButton, ClosepingjiaButton, pingjiapart, missionLeaderBtn, missionleader_Image_Text,
            missionleadergo, missionDoneObj, missionNoDoneObj, troopsBtn_lock, guyongbytittle, guyongbyJianZaoVfx,
            tiejiangpu_Lock, tiejiangputitle, tiejiangpuJianZaoVfx, XunlianChang_Lock, xunlianchangtitle,
            xunlianchangJianZaoVfx, signPart, missionLeaderPart, RMBPart)
};

// The hub of the game. The feature and offer buttons belong to its MainLogicView.
class MainView : public BaseUIView<MainPanelView> {
 public:
  void OnInit() override;
  void OnShow() override;

  void UpdateUIData();
  void UpdateMissionLeader();
  // The red dots.
  void UpdateTipsData();

  Ref<MainLogicView> mainLogicView;

 private:
  // A building rises once the gate of the feature it houses opens.
  struct Building {
    int step, gate;
    Ref<Node> lock, title, effect;
  };

  void BindButtons();
  void UpdateRatingPrompt();
  void newPlayerGuideEvent();
  void UpdateBuilding(const Building& building);
  static void updateoneevent(int step);

  // The reward panels, in MainViewRewards.cpp.
  void ShowPart(Node& part, bool isShown);
  void UpdateSignEntry();
  void ShowSign();
  void ClaimSign();
  void showMissionLeader();
  void ShowRMBPart();
  Task<> ClaimRecharge(size_t row);
};

}  // namespace gw
