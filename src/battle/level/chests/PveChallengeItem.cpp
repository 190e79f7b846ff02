/*
 * Fills a chest's row with the icon of its first guard and its level, and passes the guards on to
 * the popup when tapped.
 */
#include "battle/level/chests/PveChallengeItem.h"

#include "assets/AtlasController.h"
#include "battle/level/MiGongUI.h"
#include "battle/level/chests/ChallengeUI.h"
#include "config/ConfigManager.h"
#include "engine/core/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"

namespace gw {

GW_COMPONENT(PveChallengeItem)

void PveChallengeItem::Show(const std::string& monsterIdStr, int challengeIdx, int lv) {
  // The first "#" ends the first id: "101#2;102#1" gives 101.
  const int firstGuard = ParseInt(Split(monsterIdStr, '#').at(0));
  icon->SetSprite(AtlasController::GetSprite(AtlasType::MonsterIcon, Config().FightMonsterDict.At(firstGuard)->Icon));
  challengeLv1->SetText(fmt::format("Lv.{}", lv));
  // The listener keeps its own copy of the guards for a later tap. The popup counts chests from 0,
  // hence the 1 taken off.
  btnChallenge->SetListener([=] { MiGongUI::Instance()->ChallengeUI->Show(monsterIdStr, challengeIdx - 1); });
}

}  // namespace gw
