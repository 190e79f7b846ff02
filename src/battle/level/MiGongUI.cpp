/*
 * Registers the component that holds the battle's screens and, when it starts, switches on the
 * main one; the state of the other screens is not touched here.
 */
#include "battle/level/MiGongUI.h"

#include "battle/level/buildings/BuildHUDUI.h"
#include "battle/level/chests/ChallengeUI.h"
#include "battle/level/hud/BattleMainUI.h"
#include "battle/level/hud/FailUI.h"
#include "battle/level/hud/MenuUI.h"
#include "battle/level/hud/SkillInfoUI.h"
#include "battle/level/hud/SkillUpUI.h"
#include "battle/level/hud/SoldierSkillInfoUI.h"
#include "battle/level/hud/SoldierSkillUpUI.h"
#include "battle/level/hud/WinUI.h"
#include "engine/scene/Registry.h"

namespace gw {

GW_COMPONENT(MiGongUI)

void MiGongUI::Start() { BattleMainUI->SetActive(true); }

}  // namespace gw
