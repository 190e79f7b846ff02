/*
 * Shows health as a front bar that jumps to its new value and a trailing one that holds briefly,
 * then shrinks to meet it. SetFill only ever raises the trail, and Update lowers it.
 */
#include "battle/units/HealthBar.h"

#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WorldFollower.h"

namespace gw {

GW_COMPONENT(HealthBar, .needs = "WorldFollower")
GW_COMPONENT(HeroHealthBar, .needs = "WorldFollower")

namespace {

constexpr float kHoldSeconds = 0.2f;
constexpr float kDrainPerSecond = 1.3f;

}  // namespace

void HealthBar::Follow(Ref<Node> anchor) { GetComponent<WorldFollower>()->Follow(std::move(anchor)); }

void HealthBar::SetFill(float fill) {
  HpBarImg->SetFill(fill);
  if (HpBarImgDelay->Fill() < fill) HpBarImgDelay->SetFill(fill);
}

void HealthBar::Update() {
  const float fill = HpBarImg->Fill(), trail = HpBarImgDelay->Fill();
  if (trail <= fill) {
    hpStopPassTime_ = 0;
  } else if (hpStopPassTime_ < kHoldSeconds) {
    hpStopPassTime_ += Time::DeltaTime();
  } else {
    // A loss of half the bar drains in about 0.38 seconds; max keeps the trail from passing the
    // front bar.
    HpBarImgDelay->SetFill(std::max(trail - kDrainPerSecond * Time::DeltaTime(), fill));
  }
}

void HeroHealthBar::SetHealth(int curHp, int maxHp, int shield) {
  // 80 of 100 health with a shield of 50 makes a whole of 150: health fills 0.53 and the shield's
  // bar 0.87.
  const double whole = static_cast<double>(maxHp) + shield;
  SetFill(Fraction(curHp, whole));
  HeroHpBarImgMask->SetFill(Fraction(curHp, whole));
  HeroDunHpBarImg->SetFill(Fraction(static_cast<double>(curHp) + shield, whole));
  if (curHp >= maxHp) HpBarImgDelay->SetFill(1);
}

void HeroHealthBar::SetLevel(int level, float experience) {
  HeroLv->SetText(level);
  HeroExpBarImg->SetFill(experience);
}

}  // namespace gw
