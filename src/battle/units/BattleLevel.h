#pragma once

#include <optional>

#include "battle/units/UnitKinds.h"
#include "config/Kinds.h"
#include "config/PropType.h"
#include "config/Row.h"
#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

namespace gw {

namespace cfg {
struct Buff;
struct FightUp;
struct Migong;
}  // namespace cfg
class HeroUnitC;
class SoldierUnitC;
class SpawnPlayerC;
class StatusC;

// A building, as those who attack it see it.
class Building : public Component {
 public:
  // Takes that much damage.
  virtual void ShowHealthBar(float damage) = 0;

  BuildType buildType = BuildType::None;  // None cannot be attacked
  float Radius = 0;                       // added to a monster's reach
  Row<cfg::FightUp> fightUp;
  GW_FIELDS(buildType, Radius)
};

// The place that a chest's guards defend.
class GuardPost : public Component {
 public:
  // One of its guards has died; perhaps the last.
  virtual void AllMonsterDie() = 0;
};

// A hero's slot in the hero bar, as its units see it.
class HeroSlot {
 public:
  virtual ~HeroSlot() = default;

  virtual HeroBattleState BattleState() const = 0;
  virtual Ref<HeroUnitC> HeroUnit() const = 0;
  virtual void SetHp(int curHp, int maxHp) = 0;
  virtual void RefreshUpdateLvTimes(int offset, bool isShowUI) = 0;
  virtual void HeroDie() = 0;
  virtual void SoldierDie() = 0;
  // The free revivals by research, which gives whether it succeeded, and by a skill.
  virtual bool PercentFuHuoHero() = 0;
  virtual void SkillPercentFuHuo(StatusC& fallen) = 0;
  virtual void HideSelectIcon() = 0;
};

// What units and effects need of the battle that they fight in. The level manager derives from it.
class BattleLevel : public Component {
 public:
  // Throws outside a battle.
  static BattleLevel& Instance() { return *current_; }
  static BattleLevel* IfExists() { return current_.Get(); }
  // The battle has begun and is not over.
  static bool IsRunning() { return current_ && current_->isGameStart && !current_->isGameOver; }

  // Null for a hero outside the line-up. Do not keep it.
  virtual HeroSlot* FindOptUIItem(int heroId) = 0;
  virtual void ChangeMineralNum(int num) = 0;
  virtual void ShowBossHealthBar(float hpPercent, const std::string& bossName) = 0;

  // All but walls.
  virtual std::vector<Ref<Building>> GetAllBuildCs() = 0;
  // The main city's model, and the point below it where the player's units appear. Asked for in every frame.
  virtual Ref<Node> GetCurLvMainCity() = 0;
  virtual Ref<Node> GetMineSpawnPoint() = 0;
  // Where the mirror tower's copies appear; none without that tower.
  virtual Ref<Node> GetMirrorTowerSpawnPoint() = 0;
  // The towers that stand lend a new unit their skills.
  virtual void CheckSceneBuildSkillsToStatusC(StatusC& status, UnitType type) = 0;

  bool CheckIsSenLin() const;
  bool IsWorldBoss() const { return battleWanfa == BattleType::CirculateBoss; }

  // A hero's followers. Each task ends with the unit registered, or with nothing when it did not come about.
  // A soldier of the squad walks to the follow point `callIndex`, or keeps close to the hero when that is not one of
  // its points (-1 for a squad that is full); `action` runs when it has been placed.
  Task<Ref<SoldierUnitC>> SpawnSquadSoldier(Vec3 spawnPos, int soldierId, int heroId, int callIndex, BattleTeam team,
                                            Callback<SoldierUnitC&> action = {});
  Task<Ref<SoldierUnitC>> SkillCallUnit(int soldierId, int heroId, Vec3 callPos, int buffID, float inheritPropPer,
                                        BattleTeam team);
  Task<Ref<HeroUnitC>> SpawnCopyHero(Ref<HeroUnitC> realHero, Row<cfg::Buff> buffDb, Vec3 callPos, int callIndex);

  // These two do not change during a battle, and are worked out once.
  float Research(SciAttType kind);
  // A hit varies by up to `flat` points and `percent` percent; none when the tables ask for no spread.
  struct Spread {
    int flat, percent;
  };
  const std::optional<Spread>& DamageSpread();

  bool isGameStart = false;
  bool isGameOver = false;
  BattleType battleWanfa = BattleType::Normal;
  Row<cfg::Migong> migong;
  int HeroDeadTimes = 0;
  Ref<SpawnPlayerC> spawnPlayerC;
  Ref<Node> UIPlaceObj;  // holds the health bars
  GW_FIELDS(spawnPlayerC, UIPlaceObj)

 protected:
  // Makes it the instance: an override must call it.
  void Awake() override { current_ = this; }

 private:
  static inline Ref<BattleLevel> current_;

  std::optional<TechPropDic> research_;
  std::optional<Spread> spread_;
  bool isSpreadKnown_ = false;
};

}  // namespace gw
