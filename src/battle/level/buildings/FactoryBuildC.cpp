/*
 * Has the battle HUD work out the hero maximum again when the barracks' effect starts or ends.
 */
#include "battle/level/buildings/FactoryBuildC.h"

#include "battle/level/MiGongUI.h"
#include "battle/level/hud/BattleMainUI.h"
#include "config/ConfigManager.h"
#include "engine/scene/Registry.h"

namespace gw {

GW_COMPONENT(FactoryBuildC, .needs = "AudioSource")

void FactoryBuildC::AddFightData() {
  BattleHud().RefreshSetHeroMax();
  for (int places = EffectGain().val1; places > 0; --places) BattleHud().SoldierJiaDie();
}

void FactoryBuildC::RemoveAllFightData() {
  // Set before the refresh, so that the recount can already see it.
  isInDestroy = true;
  BattleHud().RefreshSetHeroMax();
}

}  // namespace gw
