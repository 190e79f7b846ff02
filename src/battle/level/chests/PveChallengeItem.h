#pragma once

#include "engine/scene/Node.h"

namespace gw {

class Button;
class Image;
class Text;

// A guarded chest's entry in the HUD; a tap opens its popup.
class PveChallengeItem : public Component {
 public:
  // `monsterIdStr` is the guards, "id#count;id#count"; `challengeIdx` counts from 1.
  void Show(const std::string& monsterIdStr, int challengeIdx, int lv);

  Ref<Image> icon;
  Ref<Button> btnChallenge;
  Ref<Text> challengeLv1;
  GW_FIELDS(icon, btnChallenge, challengeLv1)
};

}  // namespace gw
