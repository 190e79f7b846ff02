#pragma once

#include "engine/scene/Node.h"

namespace gw {

class Image;
class Text;

// The bar over a unit's head. What a hit has taken stays lit for a moment, and then drains away.
class HealthBar : public Component {
 public:
  void Follow(Ref<Node> anchor);
  void SetFill(float fill);

  Ref<Image> HpBarImg, HpBarImgDelay;
  GW_FIELDS(HpBarImg, HpBarImgDelay)

 private:
  void Update() override;

  float hpStopPassTime_ = 0;  // since the trailing fill fell behind
};

// A hero's, with its shield, battle level and experience.
class HeroHealthBar : public HealthBar {
 public:
  void SetHealth(int curHp, int maxHp, int shield);
  void SetLevel(int level, float experience);

  Ref<Image> HeroHpBarImgMask, HeroDunHpBarImg, HeroExpBarImg;
  Ref<Text> HeroLv;
  Ref<Node> Guide;
  GW_FIELDS_AFTER(HealthBar, HeroHpBarImgMask, HeroDunHpBarImg, HeroExpBarImg, HeroLv, Guide)
};

}  // namespace gw
