#pragma once

#include "config/Records.h"
#include "config/Row.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace gw {

class Button;
class Image;

// A skill's icon in the frames of its quality; its template is "SkillCell".
class HeroSkillItem final : public Component {
 public:
  // Marks the skill if the hero of the hero screen carries it. Without an action a tap does nothing.
  void Show(const cfg::Skills& skill, Action onTap = {});
  // As a slot: never marked, and without a skill it is empty and takes no taps.
  void ShowInSlot(Row<cfg::Skills> skill, Action onTap = {});
  void SetSelectImgShow(bool isShow);

  Ref<Image> Img, BorderImg, BgImg, SelectImg;
  Ref<Button> SelectBtn;
  GW_FIELDS(Img, BorderImg, BgImg, SelectImg, SelectBtn)
};

}  // namespace gw
