#pragma once

#include <deque>

#include "battle/units/BattleLevel.h"
#include "player/FightHeroData.h"

namespace gw {

class Button;
class Image;
class Text;

// One slot of the hero bar: calls and revives a hero and its squad, and holds the hero's pending skill picks.
class HeroOptUIItem : public Component, public HeroSlot {
 public:
  void Show(Shared<FightHeroData> entry, HeroBattleState state);
  // Works the squad's cap out anew.
  void RefreshSetHeroMax();
  // A factory has added a place, which is filled for free.
  void SoldierJiaDie();

  HeroBattleState BattleState() const override { return heroBattleState; }
  Ref<gw::HeroUnitC> HeroUnit() const override { return HeroUnitC; }
  void SetHp(int curHp, int maxHp) override;
  void RefreshUpdateLvTimes(int offset, bool isShowUI) override;
  void HeroDie() override;
  void SoldierDie() override;
  bool PercentFuHuoHero() override;
  void SkillPercentFuHuo(StatusC& fallen) override;
  void HideSelectIcon() override;

  HeroBattleState heroBattleState = HeroBattleState::WaitActivate;
  Shared<FightHeroData> fightHeroData;
  Ref<gw::HeroUnitC> HeroUnitC;  // set by the level when the unit is placed
  int curHeroSoldierNumMax = 0;
  int CanUpdateLvTimes = 0;  // pending skill picks

  Ref<Button> heroBg, soldierBg;
  Ref<Image> heroIcon, ImgHeroReAliveCD, sliderHp, sliderEnergy, soldierIcon, ImgSoldierReAliveCD;
  Ref<Text> lbHeroReAliveCD, heroCost1, heroCost2, curSoldierNum, soldierReAliveNum, soldierCost1, soldierCost2;
  Ref<Node> selectIcon, heroReAliveRoot, heroFirstAliveRoot, heroCostBg, heroCostIcon1, heroCostIcon2, heroCostIcon3,
      lockObj, soldierReAliveRoot, soldierFirstAliveRoot, curSoldierNumBg, soldierReAliveNumBg, soldierCostBg,
      soldierCostIcon1, soldierCostIcon2;
  GW_FIELDS(heroBg, soldierBg, heroIcon, ImgHeroReAliveCD, sliderHp, sliderEnergy, soldierIcon, ImgSoldierReAliveCD,
            lbHeroReAliveCD, heroCost1, heroCost2, curSoldierNum, soldierReAliveNum, soldierCost1, soldierCost2,
            selectIcon, heroReAliveRoot, heroFirstAliveRoot, heroCostBg, heroCostIcon1, heroCostIcon2, heroCostIcon3,
            lockObj, soldierReAliveRoot, soldierFirstAliveRoot, curSoldierNumBg, soldierReAliveNumBg, soldierCostBg,
            soldierCostIcon1, soldierCostIcon2)

 private:
  // Why a hero or a soldier takes the field.
  enum class Call { First, Revival, SkillRevival };

  void Awake() override;
  void Update() override;

  void ShowHero();
  void ShowSquad();
  void ShowHeroRevival();
  void OnHeroClick();
  void OnSoldierClick();
  void OnHeroBgPointerDown();

  void CallHero(int cost, Call call);
  void CallSoldier(int cost, Call call);
  Task<> SpawnSoldier(bool isSkillFuHuo);
  // Only within the cap; gives whether there was room.
  bool QueueRevival(float secondsPassed);
  void StepHeroRevival();
  void StepSoldierRevival();

  bool HasRoomInSquad() const;
  int FreeSquadPlace() const;
  int SoldierPrice() const;
  int HeroFuHuoCost() const;
  // How many of the dead soldiers the gold at hand revives.
  int AffordableRevivals() const;

  float heroFuhuoPassTime_ = 0;
  std::deque<float> soldierFuhuoPassTimeList_;  // one for each dead soldier, the oldest first
  int soldierCallByBuildNum_ = 0;               // how many of those a factory has queued
  std::vector<int> placesOnTheWay_;             // of soldiers that are still loading
};

}  // namespace gw
