/*
 * Puts a countdown on the battle's UI layer, tied to an anchor node, and leaves it hidden. Each
 * SetLefTime shows it again, so its owner must call Hide when the wait is over.
 */
#include "battle/level/buildings/BuildUpdateTime.h"

#include "battle/units/BattleLevel.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WorldFollower.h"

namespace gw {

GW_COMPONENT(BuildUpdateTime, .needs = "WorldFollower")

Ref<BuildUpdateTime> BuildUpdateTime::Place(const Node& original, Ref<Node> anchor) {
  const Ref<Node> node = original.Clone({BattleLevel::Instance().UIPlaceObj});
  node->GetComponent<WorldFollower>()->Follow(std::move(anchor));
  const Ref<BuildUpdateTime> countdown = node->GetComponent<BuildUpdateTime>();
  countdown->Hide();
  return countdown;
}

void BuildUpdateTime::SetLefTime(float passed, float total) {
  HpBar->SetActive(true);
  // Rounded up, so 2.1 seconds left reads "3s".
  leftTimeCom->SetText(fmt::format("{}s", CeilToInt(total - passed)));
  progress->SetFill(Fraction(passed, total));
}

}  // namespace gw
