#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Node.h"

namespace gw {

// What a unit's model brings with it: anchors, a bullet and sounds.
class AniToEvent : public Component {
 public:
  OptionalRef<Node> attackPrefab;  // a bullet's template; melee units need one too
  OptionalRef<Node> uiPos;         // above the head
  OptionalRef<Node> attackPoint;
  std::vector<Ref<Node>> fiveHeadAtkPos;
  std::vector<AudioClip> atkClips, dieClips, spawnClips, clickHeroClips, dragHeroClips;
  GW_FIELDS(attackPrefab, uiPos, attackPoint, fiveHeadAtkPos, atkClips, dieClips, spawnClips, clickHeroClips,
            dragHeroClips)
};

}  // namespace gw
