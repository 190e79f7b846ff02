/*
 * Turns the skills listed in a tower's row into buffs on the units that its kind serves. Serves
 * decides by unit type and attack range, LendSkills gives or takes the buffs of one unit, and
 * RefreshBuildSkillToUnits does so for the whole side when the tower's effect starts or ends.
 */
#include "battle/level/buildings/DefenceTowerBuildC.h"

#include "battle/effects/BuffManager.h"
#include "battle/units/SpawnPlayerC.h"
#include "battle/units/StatusC.h"
#include "battle/units/UnitC.h"
#include "config/ConfigManager.h"
#include "config/SplitUtil.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "player/TempDataSave.h"

namespace gw {

GW_COMPONENT(DefenceTowerBuildC, .needs = "AudioSource")

bool DefenceTowerBuildC::Serves(BuildType tower, UnitType unitType, float attackRange) {
  constexpr float kLongestMeleeRange = 4;
  const bool isHero = unitType == UnitType::FriendHero, isSoldier = unitType == UnitType::FriendSoldier;
  switch (tower) {
    using enum BuildType;
    case MirrorTower: return isHero;
    case ReliveTower: return isHero || isSoldier;
    case ThunderTower: return isSoldier;
    case VampireTower:
    case ShieldTower:
    case JuRenTower:
    // A range of exactly 4 still counts as melee, so no soldier falls between the two groups or
    // into both.
    case CritTower: return isSoldier && attackRange <= kLongestMeleeRange;
    case SpiritTower:
    case FenLieTower:
    case MoFaTower: return isSoldier && attackRange > kLongestMeleeRange;
    default: return false;
  }
}

void DefenceTowerBuildC::LendSkills(StatusC& status, UnitType unitType, bool isRemoveSkill) const {
  if (SplitUtil::IsNone(fightUp->Skill) || !Serves(buildType, unitType, status.Unit()->AttackRange)) return;
  // A text such as "12|15" sets two buffs; removal walks the same list.
  for (const int id : ParseInts(fightUp->Skill, '|')) status.buffManager->SetBuff(Config().GetSkill(id), isRemoveSkill);
}

void DefenceTowerBuildC::RefreshBuildSkillToUnits(bool isRemoveSkill) const {
  for (const Ref<UnitC>& unit : BattleLevel::Instance().spawnPlayerC->GetSpawnUnit(battleTeam).Units()) {
    if (unit && !unit->IsDown()) LendSkills(*unit->statusC, unit->Type, isRemoveSkill);
  }
}

// The mirror tower lends its skill anew when a fallen copy may return.
void DefenceTowerBuildC::Work() {
  if (buildType != BuildType::MirrorTower) return;
  for (const Shared<FightHeroData>& hero : TempDataSave::Instance().tmpFightHeroList) {
    float& cooldown = hero->curCopyMirrorHeroFuhuoCd;
    // Skipping a cooldown of 0 also keeps a finished one from lending again on the next frame.
    if (hero->curCopyMirrorHeroNum >= hero->copyMirrorMaxHeroNum || cooldown <= 0) continue;
    // Clamped so that the test below can compare with exactly 0: 0.01 left and a frame of 0.02
    // give 0, not -0.01.
    cooldown = std::max(cooldown - Time::DeltaTime(), 0.0f);
    if (cooldown == 0) RefreshBuildSkillToUnits(false);
  }
}

}  // namespace gw
