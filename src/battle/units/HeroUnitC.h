#pragma once

#include "battle/effects/BuffType.h"
#include "battle/units/StatBlocks.h"
#include "battle/units/UnitC.h"
#include "player/Shared.h"

namespace gw {

struct FightHeroData;
class HeroDragC;
class SoldierUnitC;

// A hero, or a mirror copy of one. It leads a squad, gains battle levels and goes where the player drags it.
class HeroUnitC : public UnitC {
 public:
  // A copy's CopyUnitId.
  static constexpr int64_t CopyId(int heroId, int callIndex) { return heroId + callIndex * int64_t{1'000'000}; }

  void CreateInit(UnitType unitType) override;
  void OnDie(Ref<Node> attacker, Ref<Node> hitSelfObj) override;
  void ShowHealthBar(float hpPercent) override;

  // Adds battle experience, and shows each level that it brings.
  void GainExp(int exp);
  void ShowUpdateLv();
  void SetHeroHUDShow();

  // The registered soldiers of SoldierId.
  std::vector<Ref<SoldierUnitC>> GetOwnedSoldierList() const;
  // Its living copies; all of them, or those made by a buff of that kind.
  std::vector<Ref<HeroUnitC>> GetOwnedCopyHeroList(BuffType buffType = BuffType::None) const;
  // Ends a copy at once, without the bookkeeping of a death in battle.
  void Dismiss();

  Shared<FightHeroData> fightHeroData;
  int SoldierId = 0;  // written by its soldiers
  bool isDragging = false;
  bool isDragPro = false;  // on its way to where it was dragged, it ignores enemies
  bool isInGather = true;  // until it first arrives somewhere or meets an enemy

  // A copy's source, leash, share of the stats and Buff row.
  Ref<HeroUnitC> ownHeroUnit;
  float FollowRange = 0;
  float copyPercent = 1;
  int buffDbID = 0;

  Ref<HeroDragC> heroDragC;
  Ref<Node> soldierFollowPointPrefab;  // the parent of the follow points
  std::vector<Ref<Node>> soldierFollowPoints;
  Ref<Node> UpdateEff;
  Ref<Node> Guide;  // the tutorial's marker on its health bar, once that has loaded
  GW_FIELDS(heroDragC, soldierFollowPointPrefab, soldierFollowPoints, UpdateEff)

 private:
  void SetInitProp() override;
  void AddHpPerS() override;
  void Act() override;
  void OnIdleOrMoveState() override;
  int MovePriority() const override { return 1; }
  void InitUnitHealthBarAfter() override;
  void RollRevival() override;

  void FetchFightHeroData();
  void AddTechProp();
  void HeroUpdateRefreshProp();
  void SetCopyHeroData();
  void LearnHeroSkills();
  void LearnCopySkills();
  void FollowSource();
  void WalkToDestination();
  void CountCopyDeath();
  void DismissSquad();
  void DismissCopies();

  BaseHData appliedGrowth_;
};

}  // namespace gw
