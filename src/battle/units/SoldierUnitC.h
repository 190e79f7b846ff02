#pragma once

#include "battle/units/UnitC.h"
#include "config/PropType.h"

namespace gw {

namespace cfg {
struct Soldiers;
}
class HeroUnitC;

// A member of a hero's squad, or a follower that a buff has summoned. It keeps near its hero.
class SoldierUnitC : public UnitC {
 public:
  void SetHero(Ref<HeroUnitC> hero);
  void OnDie(Ref<Node> attacker, Ref<Node> hitSelfObj) override;
  // Its hero has died: in the arena it falls too, elsewhere it walks home.
  void Dismiss();

  // The bonus of one soldier task.
  void AddSoldierTaskProp(const cfg::Soldiers& soldierTaskDb);
  // A training camp's raise; negative values take it back.
  void UpdateAtkAndHp(int hp, int atk, int defOrMDef);

  int callIndex = -1;  // its follow point; -1 for a summoned soldier
  Ref<HeroUnitC> ownHeroUnit;
  int ownHeroUnitId = 0;
  float FollowRange = 0;
  bool isInReturnSpawn = false;
  // A summoned soldier's Buff row, and its share of the hero's stats.
  int buffDbID = 0;
  float inheritPropPer = 0;

 private:
  void Update() override;
  void SetInitProp() override;
  void AddHpPerS() override;
  void Act() override;
  void OnIdleOrMoveState() override;
  int MovePriority() const override { return 10; }
  void RollRevival() override;

  void SetBaseProp(const PropDic& troop);
  void AddSoldierTechProp(const PropDic& troop);
  void AddMainTechProp(const PropDic& troop);
  void SetCallProp();
  void ReturnToHero(const HeroUnitC& hero);
};

}  // namespace gw
