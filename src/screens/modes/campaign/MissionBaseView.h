#pragma once

#include "engine/scene/Component.h"

namespace gw {

class Button;
class Text;

// The bar with the current guiding goal. A tap opens the goal's details.
class MissionBaseView final : public Component {
 public:
  void Show();
  // Hides the bar once the chain of goals has ended.
  void UpdateMissionLeader();

  Ref<Text> missionleader_Image_Text;
  Ref<Node> missionDoneObj, missionNoDoneObj, MissionInfo;
  Ref<Button> MissionBtn;
  GW_FIELDS(missionleader_Image_Text, missionDoneObj, missionNoDoneObj, MissionInfo, MissionBtn)

 private:
  void ShowDetails();
};

}  // namespace gw
