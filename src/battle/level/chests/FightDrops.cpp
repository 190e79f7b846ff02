/*
 * Moves a chest's rewards from the box to the hero who opened it. Fly is the script: it creates
 * the drops, sets the phase and waits, while FixedUpdate does the moving that the phase asks for.
 * Each drop is a pair, an object in the world and an icon that follows it, and both live until the
 * drop arrives. Fly ends when the list that StepFlyBack empties has nothing left.
 */
#include "battle/level/chests/FightDrops.h"

#include <numbers>

#include "assets/AtlasController.h"
#include "battle/level/MiGongManager.h"
#include "battle/units/SpawnPlayerC.h"
#include "config/ConfigManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/WorldFollower.h"

namespace gw {
namespace {

constexpr float kRestSeconds = 0.7f;

Vec3 Scatter() {
  // The distance starts at 1, so no drop lands where it began. For the sign, a draw of 0 gives -1
  // and a draw of 1 gives 1.
  const int across = Random::Range(1, 3), deep = Random::Range(1, 3);
  const int signAcross = Random::Range(0, 2) * 2 - 1, signDeep = Random::Range(0, 2) * 2 - 1;
  return Vec3(across * signAcross, 0, deep * signDeep);
}

}  // namespace

GW_COMPONENT(FightDrops)

Task<> FightDrops::Fly(std::vector<Award> rewards, Vec3 from, Ref<Node> opener) {
  openedHero_ = opener;
  openHeroOldPos_ = opener ? opener->Position() : from;
  // The drops start at the opener's height, so burst and flight stay on one level while the hero
  // does.
  from.y = openHeroOldPos_.y;
  for (const Award& reward : rewards) AddDrop(reward, from);
  phase_ = Phase::Burst;
  co_await WaitSeconds(duration);
  phase_ = Phase::Rest;
  co_await WaitSeconds(kRestSeconds);

  float meanDistance = 0;
  // All drops share one speed: with distances of 2 and 4 the mean is 3, which at 0.2 seconds gives
  // 15 per second, and the farther drop arrives later. An empty list skips the loop and with it
  // the division by zero.
  for (const FightDropItemData& drop : fightDropItemList_) {
    meanDistance += GroundDistance(drop.fightDropItem3d->Position(), openHeroOldPos_) / fightDropItemList_.size();
  }
  collectDropItemSpeed_ = meanDistance / flyBackDuration;
  phase_ = Phase::FlyBack;
  while (!fightDropItemList_.empty()) co_await NextFrame();
}

void FightDrops::AddDrop(const Award& reward, Vec3 from) {
  const auto type = static_cast<DropType>(reward.type);
  // A reward of an unknown type gets no drop, and the others fly without it.
  if (type < DropType::Item || type > DropType::Skill) return;
  const MiGongManager& level = MiGongManager::Instance();
  const Ref<Node> object = level.FightDropItem3d->Clone({&level.spawnPlayerC->GetNode(), from});
  object->Find(type == DropType::BattleGold  ? "kuangEff"
               : type == DropType::BattleExp ? "expEff"
                                             : "otherEff")
      ->SetActive(true);

  const Ref<Node> icon = level.FightDropItemPrefab->Clone({level.FightDropItemsRoot});
  icon->GetComponent<Image>()->SetSprite(
      type == DropType::Skill ? AtlasController::GetSprite(AtlasType::SkillIcon, Config().GetSkill(reward.id)->Icon)
                              : AtlasController::GetItemSprite(reward.id));
  icon->GetComponent<WorldFollower>()->Follow(object);
  fightDropItemList_.push_back({object, icon, from, from + Scatter()});
}

void FightDrops::FixedUpdate() {
  if (!BattleLevel::IsRunning()) return;
  // Once the hero's node is gone the last known position stays, so the drops still have somewhere
  // to arrive.
  if (openedHero_) openHeroOldPos_ = openedHero_->Position();
  if (phase_ == Phase::Burst) StepBurst();
  if (phase_ == Phase::FlyBack) StepFlyBack();
}

void FightDrops::StepBurst() {
  elapsedTime_ += Time::fixedDeltaTime;
  const float share = std::min(elapsedTime_ / duration, 1.0f);
  // Sideways the drop moves evenly, but in depth it first swings back. A quarter of the way
  // through, the depth share is 0.25 - 0.35 = -0.1; at half time it is 0, and at the end 1.
  const Vec3 curve(share, 0, share - 0.5f * std::sin(std::numbers::pi_v<float> * share));
  for (const FightDropItemData& drop : fightDropItemList_) {
    drop.fightDropItem3d->SetPosition(drop.dropStartPos + (drop.dropEndPos - drop.dropStartPos) * curve);
  }
}

void FightDrops::StepFlyBack() {
  const float step = collectDropItemSpeed_ * Time::fixedDeltaTime;
  std::erase_if(fightDropItemList_, [&](const FightDropItemData& drop) {
    drop.fightDropItem3d->SetPosition(MoveTowards(drop.fightDropItem3d->Position(), openHeroOldPos_, step));
    // A drop within one step of the goal counts as arrived, so it needn't hit the exact point of a
    // moving hero. Both nodes are destroyed here, before the entry that refers to them is erased.
    if (GroundDistance(drop.fightDropItem3d->Position(), openHeroOldPos_) > step) return false;
    drop.fightDropItem3d->Destroy();
    drop.fightDropItemUI->Destroy();
    return true;
  });
}

}  // namespace gw
