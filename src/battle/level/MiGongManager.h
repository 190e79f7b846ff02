#pragma once

#include <map>

#include "battle/level/BattleReport.h"
#include "battle/units/BattleLevel.h"
#include "ui/IBattleScene.h"

namespace gw {

class BuildC;
class Camera;
class EmptyBuildC;
class HexMapGenerator;
class MainCityBuildC;
class Text;
class TouchCamera;
class WaveSchedule;

// Whether a level of that mode has a gold deposit, and so miners.
constexpr bool HasMining(BattleType mode) {
  return mode != BattleType::NoFarm && mode != BattleType::Exp && mode != BattleType::Equip;
}

// Whether a level of that mode runs against a countdown instead of a wave counter.
constexpr bool IsTimed(BattleType mode) {
  return mode == BattleType::Exp || mode == BattleType::Equip || mode == BattleType::CirculateBoss;
}

// Runs a battle of any mode: sets the level up, steps the units, owns the speed, and decides how it ends.
class MiGongManager : public BattleLevel, public IBattleScene {
 public:
  // Throws outside a battle.
  static MiGongManager& Instance() { return static_cast<MiGongManager&>(BattleLevel::Instance()); }

  bool IsInit() const override { return isInit; }
  void ShowCopyAward(const std::string& award) override;
  HeroSlot* FindOptUIItem(int heroId) override;
  void ChangeMineralNum(int num) override;
  void ShowBossHealthBar(float hpPercent, const std::string& bossName) override;
  // For each hero of the bar that is alive on the field.
  void GiveHeroesExp(int exp);

  // Speed and pause. The player's choice, 1 or 2, is remembered between battles.
  int GetPVEGameSpeed();
  void SetPVEGameSpeed(int speed);
  // The player's pause holds against all but `isMustChange`.
  void SetPVETimeScale(float timeScale, bool isMustChange);
  // For every popup, as it opens and closes.
  void OpenUIPanel(bool isOpen, bool isExitFight);
  void SetMapCanDrag(bool isCanDrag);
  void OpenBattleUI();
  void CloseBattleUI();
  void LookAt(Vec3 position);

  // The map (MiGongManagerMap.cpp).
  Ref<MainCityBuildC> MainCity() const;
  Ref<Node> GetCurLvMainCity() override;
  Ref<Node> GetMineSpawnPoint() override;
  void ResetMainCityPoints() { playerBornTrans = GetMineSpawnPoint(); }
  // The three points on that side of the city which faces the deposit.
  std::array<Ref<Node>, 3> GetMainCityMinePoints(Vec3 mineralPos);
  void SetEnermyMoveLineEffShow(int lineIdx, bool isShow);
  // The build slot that the tutorial holds back at first. Does nothing on other maps, or past the tutorial's level.
  void ShowTutorialSlot(bool isShow) const;
  std::vector<Ref<Building>> GetAllBuildCs() override;
  std::vector<Ref<EmptyBuildC>> GetAllEmptyBuildCs() const;
  Ref<Node> GetMirrorTowerSpawnPoint() override;
  void CheckSceneBuildSkillsToStatusC(StatusC& status, UnitType type) override;

  // The player's units (MiGongManagerSpawns.cpp). `isSkillFuHuo` shows the revival effect.
  void SpawnHero(int heroId, Vec3 spawnPos, std::optional<Vec3> moveToPos, BattleTeam team, bool isSkillFuHuo,
                 Action waitAction = {});
  Task<Ref<SoldierUnitC>> SpawnSoldier(Vec3 spawnPos, int soldierId, int heroId, int callIndex, BattleTeam team,
                                       bool isSkillFuHuo);
  // `pos` is one of the city's three points, or -1 for any. A level without a deposit has no miners.
  Task<> SpawnMineralNPC(Ref<BuildC> home, bool isNewCreate, int pos = -1);
  // The youngest of that building's.
  void RemoveMineralNPCs(int removeNum, const BuildC& home);

  // The city has fallen, or a timed mode has run out (MiGongManagerResult.cpp). Only the first ending counts.
  void LoseBattle();

  bool isInit = false;  // the loading screen may close
  // The wait before a wave, in seconds, which a tap on its tip cuts short.
  bool IsStartEarlierSpawnMonster = false;
  float EarlyPassTime = 0;
  float EarlyNeedTime = 30;

  Ref<Node> BuildParentObj;       // the level's map
  Ref<Node> playerBornTrans;      // where the player's units appear
  Ref<Node> mineralCollectPoint;  // where miners dig; none in a level without a deposit
  std::vector<Ref<Node>> playerIdleObjs;
  std::vector<Ref<Node>> enermyBornObjs;
  std::map<int, std::vector<Ref<Node>>> enermyMoveLines;  // by the spawn point's number, from 1

  Ref<Text> versionText;
  Ref<WaveSchedule> waveSchedule;
  Ref<HexMapGenerator> hexaMapController;
  Ref<Camera> mainCamera;
  Ref<TouchCamera> mobileTouchCamera;
  Ref<Node> UIPlaceDamage;  // holds the floating numbers
  // A chest's drop is an object on the map, and an icon that follows it.
  Ref<Node> FightDropItemsRoot, FightDropItemPrefab, FightDropItem3d;
  GW_FIELDS_AFTER(BattleLevel, versionText, waveSchedule, hexaMapController, mainCamera, mobileTouchCamera,
                  UIPlaceDamage, FightDropItemsRoot, FightDropItemPrefab, FightDropItem3d)

 private:
  void Start() override;
  void Update() override;

  Task<> SpawnMigongThings();
  // Whether the battle could start.
  Task<bool> SetUpLevel();
  Task<bool> SetUpArena();
  void GiveUpSetUp();
  std::vector<std::string> failedLoads_;  // the addresses, in this battle
  void ShowOverlays(bool isShown);
  void Resume();

  // Those that give a bool log what is missing, and give false.
  Task<bool> RandomMap();
  Task<bool> CreateMap();
  Ref<Node> FindMarker(std::string_view tag) const;
  void FindRoutes();

  Task<bool> SpawnMainCity(Vec3 position);
  Task<> SpawnMineral();
  void SpawnArenaSide(BattleTeam team);

  void CheckLevelEnd();
  void CheckArenaEnd();
  bool HasLivingUnits(BattleTeam team) const;
  Task<> PVEBattleResult(LevelStars stars);
  void ReportEndlessRun();
  Task<> ClaimCopyAward();
  Task<> ClaimDailyEventAward();
  Task<> PVPBattleResult(bool isWin, int attempt);

  std::optional<int> PVEGameSpeed_;
  bool isAllMonsterDead_ = false;
};

}  // namespace gw
