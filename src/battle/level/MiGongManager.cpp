/*
 * Sets up a battle, drives it frame by frame and controls its speed. Start reads the level's row
 * and prepares the HUD, then SpawnMigongThings awaits the set-up for a level or for the arena and
 * gives up if that fails. Once the battle runs, Update steps the units and then asks whether it
 * has ended. Popups and pauses go through SetPVETimeScale, where the player's own pause outranks
 * the rest, and ShowOverlays hides or shows what floats above the map.
 */
#include "battle/level/MiGongManager.h"

#include "battle/level/MiGongUI.h"
#include "battle/level/WaveSchedule.h"
#include "battle/level/hud/BattleMainUI.h"
#include "battle/level/hud/BattlePopup.h"
#include "battle/level/hud/HeroOptUIItem.h"
#include "battle/level/hud/WinUI.h"
#include "battle/units/HeroUnitC.h"
#include "battle/units/SpawnPlayerC.h"
#include "config/ConfigManager.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/io/Preferences.h"
#include "engine/navigation/HexMapGenerator.h"
#include "engine/render/Camera.h"
#include "engine/render/FloatingText.h"
#include "engine/render/TouchCamera.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Text.h"
#include "player/TempDataSave.h"
#include "ui/Notices.h"

namespace gw {
namespace {

constexpr const char* kSpeedPreference = "PVE_Speed";
constexpr int kDoubleSpeedRow = 1113;  // what "x2" really is
constexpr int kTopCityLevel = 3;
constexpr float kArenaPauseSeconds = 0.3f;
constexpr char kCannotStart[] = "战斗无法开始，已返回";

}  // namespace

GW_COMPONENT(MiGongManager)

void MiGongManager::Start() {
  TempDataSave& battle = TempDataSave::Instance();
  migong = Config().GetMigongDataById(battle.migongId);
  if (!migong) return Log::Error("The table Migong has no level {}.", battle.migongId);
  battleWanfa = static_cast<BattleType>(migong->LevelType);
  FloatingText::OfScene().GetNode().SetParent(UIPlaceDamage);
  battle.ClearFightInData();
  if (!battle.isInPvp) {
    BattleHud().SetStartMineralNum(migong->StartCoin + RoundToInt(Research(SciAttType::SciAttType_101)));
    BattleHud().InitHeroShow(false);
    BattleHud().ShowChallengeMonster();
  }
  // Registered before the first load below, so that GiveUpSetUp can name whatever fails from here
  // on.
  Templates::Instance().onLoadFailed.Add(this,
                                         [this](const TemplateFault& fault) { failedLoads_.push_back(fault.address); });
  if (battle.CreateMap) {
    hexaMapController->CreateMap(migong->Mapmodel);
  } else {
    SpawnMigongThings();
  }
}

// A missing map, marker or city and an unknown mode all end the same way: isSetUp stays false and
// the player is sent back.
Task<> MiGongManager::SpawnMigongThings() {
  bool isSetUp = false;
  switch (battleWanfa) {
    using enum BattleType;
    case Normal:
    case Endless:
    case NoFarm:
    case Gold:
    case Exp:
    case Equip:
    case DailyEvent:
    case CirculateBoss: isSetUp = co_await SetUpLevel(); break;
    case PVP: isSetUp = co_await SetUpArena(); break;
    default: Log::Error("Level {} has the unknown mode {}.", migong->MiGongID, migong->LevelType);
  }
  if (!isSetUp) GiveUpSetUp();
}

// The player goes back to where the battle was started from, instead of waiting on the loading screen for good. A
// dialog, since a tip would fade behind the loading screen; it names what could not be loaded.
void MiGongManager::GiveUpSetUp() {
  Log::Error("Level {} cannot be set up.", migong->MiGongID);
  std::string message = kCannotStart;
  for (const std::string& address : failedLoads_) message += "\n" + CannotLoadText(address);
  ShowDialog({.centent = message});
  ReturnFromBattle();
}

// The order matters. The markers are part of the map that RandomMap loads, the city stands on one
// of them, and the spawn point and the miners' home need the city.
Task<bool> MiGongManager::SetUpLevel() {
  if (!co_await RandomMap()) co_return false;
  TempDataSave& battle = TempDataSave::Instance();
  // Set before SpawnMainCity, which looks up the city's row by this level.
  battle.mainCityLv = battleWanfa == BattleType::Exp || battleWanfa == BattleType::Equip ? kTopCityLevel : 1;
  const Ref<Node> cityPlace = FindMarker("MainCity");
  if (!cityPlace || !FindMarker("SpawnPos") || !FindMarker("PlayerPos")) co_return false;
  if (!co_await SpawnMainCity(cityPlace->Position())) co_return false;
  // Not awaited: the deposit and its miners appear when they have loaded, and the battle does not
  // wait for them.
  if (HasMining(battleWanfa)) SpawnMineral();

  ResetMainCityPoints();
  FindRoutes();
  playerIdleObjs = Scene::FindAllWithTag("PlayerPos");
  spawnPlayerC->InitLineObjsAndEndFlag();
  spawnPlayerC->InitSpawnUnitDict();
  Resume();
  isGameStart = true;
  battle.CheckCurSoldierTask();
  waveSchedule->SpawnEndless(migong, battle.isInEndless);

  if (!co_await CreateMap()) co_return false;
  co_await NextFrame();
  LookAt(cityPlace->Position());
  // Last, so that the loading screen covers the scenery's loading and the camera's jump to the
  // city.
  isInit = true;
  co_return true;
}

// Differs from a level in that the fight starts after the loading screen may close: isInit comes
// first, then a short pause, then isGameStart.
Task<bool> MiGongManager::SetUpArena() {
  if (!co_await RandomMap()) co_return false;
  if (!FindMarker("PlayerPos") || !FindMarker("RedPlayerPos")) co_return false;
  spawnPlayerC->InitLineObjsAndEndFlag();
  spawnPlayerC->InitSpawnUnitDict();
  Resume();
  if (!co_await CreateMap()) co_return false;
  // The arena is centred on the origin, which the heroes also turn to face in SpawnArenaSide.
  LookAt({});
  SpawnArenaSide(BattleTeam::BlueTeam);
  SpawnArenaSide(BattleTeam::RedTeam);

  // A side whose models are still loading would count as beaten.
  while (spawnPlayerC->PendingSpawns() > 0) co_await NextFrame();
  isInit = true;
  co_await WaitSeconds(kArenaPauseSeconds);
  isGameStart = true;
  co_return true;
}

void MiGongManager::Update() {
  if (!IsRunning()) return;
  spawnPlayerC->StepUnits();
  // Tested after the step, so that an ending reached during it does not start a second result
  // below.
  if (isGameOver) return;
  TempDataSave::Instance().isInPvp ? CheckArenaEnd() : CheckLevelEnd();
}

void MiGongManager::ShowCopyAward(const std::string& award) { MiGongUI::Instance()->WinUI->ShowCopyAward(award); }
HeroSlot* MiGongManager::FindOptUIItem(int heroId) { return BattleHud().FindOptUIItem(heroId).Get(); }
void MiGongManager::ChangeMineralNum(int num) { BattleHud().ChangeMineralNum(num); }

void MiGongManager::ShowBossHealthBar(float hpPercent, const std::string& bossName) {
  BattleHud().ShowBossHealthBar(hpPercent, bossName);
}

void MiGongManager::GiveHeroesExp(int exp) {
  for (const Shared<FightHeroData>& entry : TempDataSave::Instance().tmpFightHeroList) {
    const HeroSlot* slot = FindOptUIItem(entry->heroId);
    // A hero without a slot in the bar, or still at level 0 in this battle, has no unit to look
    // for.
    const Ref<HeroUnitC> hero = slot && entry->curHeroLv > 0 ? slot->HeroUnit() : nullptr;
    if (hero && !hero->IsDown()) hero->GainExp(exp);
  }
}

int MiGongManager::GetPVEGameSpeed() {
  // The preference is read once and then cached; 1 is the speed of a player who has not chosen
  // yet.
  if (!PVEGameSpeed_) PVEGameSpeed_ = Preferences::GetInt(kSpeedPreference, 1);
  return *PVEGameSpeed_;
}

// Stores the choice without touching the running clock; the next Resume applies it.
void MiGongManager::SetPVEGameSpeed(int speed) {
  PVEGameSpeed_ = speed;
  Preferences::SetInt(kSpeedPreference, speed);
}

// Exactly 2 stands for the player's double speed and is replaced by the table's value; without
// that row it stays 2. Other scales, such as 0 and 1, pass through unchanged.
void MiGongManager::SetPVETimeScale(float timeScale, bool isMustChange) {
  if (BattleHud().IsPause && !isMustChange) return;
  const Row<cfg::configuration> doubleSpeed = Config().GetConfiguration(kDoubleSpeedRow);
  Time::SetScale(timeScale == 2 && doubleSpeed ? doubleSpeed->Ids : timeScale);
}

// Opening stops the clock by force. Closing resumes at the player's speed, unless the player has
// paused, as Resume does not force. Closing to leave the battle (false, true) keeps the overlays
// hidden and forces the scale to 1, so that time is not left stopped for what follows.
void MiGongManager::OpenUIPanel(bool isOpen, bool isExitFight) {
  SetMapCanDrag(!isOpen);
  if (!isOpen && !isExitFight) return Resume();
  ShowOverlays(false);
  SetPVETimeScale(isOpen ? 0 : 1, true);
}

void MiGongManager::SetMapCanDrag(bool isCanDrag) { mobileTouchCamera->SetEnabled(isCanDrag); }

void MiGongManager::OpenBattleUI() {
  Resume();
  Notify(UINotifEnum::OPEN_GAME_SMALL);
}

// Unforced, so a battle the player has already paused keeps its scale as it is.
void MiGongManager::CloseBattleUI() {
  SetPVETimeScale(0, false);
  ShowOverlays(false);
  Notify(UINotifEnum::CLOSE_GAME_SMALL);
}

void MiGongManager::Resume() {
  SetPVETimeScale(static_cast<float>(GetPVEGameSpeed()), false);
  ShowOverlays(true);
}

void MiGongManager::ShowOverlays(bool isShown) {
  UIPlaceObj->SetActive(isShown);
  UIPlaceDamage->SetActive(isShown);
  BattleHud().ShowFinalWaveWarnings(isShown);
}

// Moves the camera across the ground and keeps its height.
void MiGongManager::LookAt(Vec3 position) {
  Node& camera = mainCamera->GetNode();
  camera.SetPosition({position.x, camera.Position().y, position.z});
}

}  // namespace gw
