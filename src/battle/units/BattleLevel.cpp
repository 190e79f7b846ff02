/*
 * Answers what units ask of the running battle: research bonuses, the spread of damage, and
 * followers for a hero. Each spawning method hands SpawnPlayerC a callback that ties the new unit
 * to its hero and starts it walking. Spawning is a task, so each callback first checks that the
 * hero is still there, and otherwise destroys the newcomer.
 */
#include "battle/units/BattleLevel.h"

#include "battle/units/HeroUnitC.h"
#include "battle/units/SoldierUnitC.h"
#include "battle/units/SpawnPlayerC.h"
#include "config/ConfigManager.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "player/PropUtil.h"
#include "player/TempDataSave.h"

namespace gw {

namespace {

constexpr int kDamageSpreadRow = 1109;
// Of a new follower on its way to the hero.
constexpr float kJoiningSpeed = 4;

}  // namespace

bool BattleLevel::CheckIsSenLin() const { return migong->Mapmodel == "MapSenLin" || migong->Mapmodel == "MapDragon"; }

float BattleLevel::Research(SciAttType kind) {
  // Fetched on the first call for the fightType of that moment, so that must be set before anyone
  // asks.
  if (!research_) research_ = PropUtil::GetTechProp(TempDataSave::Instance().fightType);
  return (*research_)[kind];
}

const std::optional<BattleLevel::Spread>& BattleLevel::DamageSpread() {
  // The flag is set before the lookup, so that a missing row is remembered too.
  if (std::exchange(isSpreadKnown_, true)) return spread_;
  const Row<cfg::configuration> row = Config().GetConfiguration(kDamageSpreadRow);
  if (row && !row->Ids1.empty() && row->Ids1 != "0") {
    // "5|10" gives 5 points and 10 percent; at() throws when there is only one number.
    const std::vector<int> limits = ParseInts(row->Ids1, '|');
    spread_ = Spread{limits.at(0), limits.at(1)};
  }
  return spread_;
}

Task<Ref<SoldierUnitC>> BattleLevel::SpawnSquadSoldier(Vec3 spawnPos, int soldierId, int heroId, int callIndex,
                                                       BattleTeam team, Callback<SoldierUnitC&> action) {
  const auto join = [=](SoldierUnitC& soldier) {
    const Ref<HeroUnitC> hero = soldier.spawnPlayerC->FindHero(heroId, team);
    if (!hero) return soldier.GetNode().Destroy();
    soldier.SetHero(hero);
    soldier.callIndex = callIndex;
    // With 6 follow points, index 5 has a place, while 6 and -1 send the soldier to the hero
    // itself.
    const bool hasPlace = callIndex >= 0 && callIndex < Count(hero->soldierFollowPoints);
    soldier.MoveToPosition(hasPlace ? hero->soldierFollowPoints[callIndex]->Position() : hero->Position(),
                           kJoiningSpeed);
    action(soldier);
  };
  return spawnPlayerC->SpawnSoldier(spawnPos, soldierId, team, join, TempDataSave::Instance().isInPvp);
}

Task<Ref<SoldierUnitC>> BattleLevel::SkillCallUnit(int soldierId, int heroId, Vec3 callPos, int buffID,
                                                   float inheritPropPer, BattleTeam team) {
  const Ref<HeroUnitC> hero = spawnPlayerC->FindHero(heroId, team);
  if (!hero) co_return nullptr;
  const auto join = [=](SoldierUnitC& soldier) {
    // Found before the spawn began, the hero may have been destroyed since.
    if (!hero) return soldier.GetNode().Destroy();
    soldier.SetHero(hero);
    soldier.buffDbID = buffID;
    soldier.inheritPropPer = inheritPropPer;
    soldier.MoveToPosition(hero->Position(), kJoiningSpeed);
  };
  co_return co_await spawnPlayerC->SpawnSoldier(callPos, soldierId, team, join, hero->IsInPVP);
}

Task<Ref<HeroUnitC>> BattleLevel::SpawnCopyHero(Ref<HeroUnitC> realHero, Row<cfg::Buff> buffDb, Vec3 callPos,
                                                int callIndex) {
  const auto join = [=](HeroUnitC& copy) {
    if (!realHero || realHero->isDead) return copy.GetNode().Destroy();
    // A Modulus2 of 60 gives the copy 0.6 of its stats, which HeroUnitC::SetCopyHeroData applies.
    copy.copyPercent = buffDb->Modulus2 / 100.0f;
    copy.buffDbID = buffDb->ID;
    copy.ownHeroUnit = realHero;
    copy.MoveToPosition(realHero->Position(), kJoiningSpeed);
  };
  const int heroId = realHero->UnitId;
  return spawnPlayerC->SpawnHero(callPos, heroId, HeroUnitC::CopyId(heroId, callIndex), realHero->Team(), join,
                                 realHero->IsInPVP);
}

}  // namespace gw
