#pragma once

#include "engine/core/Singleton.h"
#include "player/NetworkPlayerManager.h"

namespace gw {

// The hero that the preview shows.
struct HeroPreCtrl : Singleton<HeroPreCtrl> {
  HeroRecord selectHeroData = HeroRecord::Make();
  Row<cfg::Creature> selectHeroCreature;
  std::vector<HeroRecord> playerHeroList;  // The heroes not owned, in the order of the arrows.
};

enum class HeroChooser { None, HeroScreen, Preview };

// The hero whose career tree is shown.
struct UpgradeCtrl : Singleton<UpgradeCtrl> {
  HeroRecord CurPlayerHeroData;
  Row<cfg::Creature> CurCreature;
  HeroChooser SolderStyle = HeroChooser::None;  // Whose hero gives the soldier cells their badge.
};

}  // namespace gw
