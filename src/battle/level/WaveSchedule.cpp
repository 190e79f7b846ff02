/*
 * Runs a level's waves as coroutines. SpawnEndless waits out the opening delay and then, wave by
 * wave, prepares the data, counts down to the start and lets RunWave show the paths and start the
 * spawning. The spawning routines are kept in routines_ and run beside the main loop, which moves
 * on while monsters are still coming out. They share the early-start timer and the game-over flag
 * of MiGongManager.
 */
#include "battle/level/WaveSchedule.h"

#include "battle/level/MiGongManager.h"
#include "battle/level/MiGongUI.h"
#include "battle/level/hud/BattleMainUI.h"
#include "battle/units/MonsterUnitC.h"
#include "battle/units/SpawnPlayerC.h"
#include "config/ConfigManager.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/scene/Registry.h"
#include "player/NetworkPlayerManager.h"
#include "player/TempDataSave.h"
#include "ui/guide/GuideCtrl.h"

namespace gw {
namespace {

// A wave's paths are marked from this long before its start until this long after.
constexpr float kPathSeconds = 3;
// High enough that an endless run ends with the battle and not with the count.
constexpr int kEndlessWaves = 999'999;
constexpr int kEndlessLoop = 5;

float Seconds(int milliseconds) { return static_cast<float>(milliseconds) / 1000; }
const cfg::Fight& Rules() { return *Config().FightBaseDic; }
MiGongManager& Level() { return MiGongManager::Instance(); }
int PickOne(const std::vector<int>& candidates) { return candidates[Random::Range(0, Count(candidates))]; }
// Asks the move lines only; enermyBornObjs must hold an object for the same number, at index
// spawnIdx - 1.
bool HasSpawnPoint(int spawnIdx) { return Level().enermyMoveLines.contains(spawnIdx); }

bool IsHeldByTutorial() {
  return GuideCtrl::IsOn() && GuideCtrl::ClientStep() <= GuideStep::CallHero &&
         Mirror().PlayerBaseData->pveMaxLevel == GuideCtrl::kTutorialLevel;
}

void ShowPaths(const std::vector<WavePlan::Group>& groups, bool isShow) {
  for (const WavePlan::Group& group : groups) Level().SetEnermyMoveLineEffShow(group.spawnIdx, isShow);
}

}  // namespace

GW_COMPONENT(WaveSchedule)

bool WaveSchedule::IsOver() const {
  // The flag tells the end from a pause between waves, when no routine may be running either.
  return isCanCheckAllMonsterDead_ && std::ranges::none_of(routines_, &Task<>::IsRunning);
}

Task<> WaveSchedule::SpawnEndless(Row<cfg::Migong> migong, bool isEndless) {
  const TempDataSave& battle = TempDataSave::Instance();
  isEndless_ = isEndless;
  // An endless run goes on after the stored wave: a stored 10 starts at wave 11.
  const int firstWave = isEndless ? battle.endlessStartWave + 1 : 1;
  ShowCounter(*migong, firstWave);
  while (IsHeldByTutorial()) co_await NextFrame();

  Level().EarlyNeedTime = Seconds(Rules().Earlytime);
  const float firstWait = Seconds(migong->OutMonster);
  // The lead is the part of the first wait during which the paths already show. A wait of 5
  // seconds is split into 2 here and 3 in RunWave; one of 2 seconds is spent here in full and
  // leaves no lead.
  float lead = firstWait > kPathSeconds ? kPathSeconds : 0;
  co_await WaitSeconds(firstWait - lead);

  const WavePlan plan(*migong);
  const int waveMax = isEndless ? kEndlessWaves : OnlyOneMonsterUseTest ? 1 : Count(plan.waves);
  for (int number = firstWave; number <= waveMax && !Level().isGameOver; ++number) {
    const std::optional<Wave> wave = PrepareWave(plan, number, waveMax);
    if (!wave) co_return;
    // The test is on the wave's number, so an endless run that starts at wave 11 announces that
    // one too.
    if (number > 1) co_await Announce(*wave);
    // The first wave run takes the lead worked out above, later ones the full kPathSeconds.
    co_await RunWave(*wave, migong, std::exchange(lead, kPathSeconds));
    if (wave->isLast) {
      // RunWave has already spent kPathSeconds since the wave started, so they are taken off: with
      // Out1 at 1000 and four groups, 4 + 1 - 3 leaves 2 seconds.
      co_await WaitSeconds(Seconds(Rules().Out1) * static_cast<float>(wave->groups.size()) + 1 - kPathSeconds);
      isCanCheckAllMonsterDead_ = true;
      co_return;
    }
    // RoundOut counts from the wave's start as well: at 20000, 17 seconds are left to wait.
    co_await WaitSeconds(Seconds(migong->RoundOut) - kPathSeconds);
    while (battle.isInEndless && battle.isInEndlessBossStopWave) co_await NextFrame();
    // Both must be reset before the next Announce, which would otherwise end its countdown at
    // once.
    Level().IsStartEarlierSpawnMonster = false;
    Level().EarlyPassTime = 0;
  }
}

void WaveSchedule::ShowCounter(const cfg::Migong& migong, int firstWave) const {
  const bool isTimed = IsTimed(Level().battleWanfa);
  BattleHud().SetWaveShowOrLeftTimeShow(!isTimed);
  isTimed ? BattleHud().SetLeftTimeNum(migong.Second) : BattleHud().SetWaveNum(firstWave, migong.Times, isEndless_);
}

std::optional<WaveSchedule::Wave> WaveSchedule::PrepareWave(const WavePlan& plan, int number, int waveMax) const {
  // Maps the running number to a wave of the plan: endless wave 7 gives 6 % 5 + 1 = 2. Outside
  // endless mode the number stays as it is.
  const int inLoop = (number - 1) % (isEndless_ ? kEndlessLoop : waveMax) + 1;
  const std::vector<int>* monsterIds = plan.MonstersOf(inLoop);
  if (!monsterIds) {
    Log::Error("BossMonster字段得最大波次字段有问题，请检查");
    return std::nullopt;
  }
  // The lookup by at() throws if the plan has fewer waves than the loop, so an endless level needs
  // at least five.
  Wave wave{number, number == waveMax, plan.waves.at(inLoop - 1), *monsterIds, plan.BossesOf(inLoop)};
  if (OnlyOneMonsterUseTest) {
    wave.groups.resize(1);
    wave.groups[0].count = 1;
  }
  for (WavePlan::Group& group : wave.groups) {
    // Drawn once, here, so that the tip, the paths and the spawning agree on the point. With three
    // groups the draw gives 1, 2 or 3.
    if (group.spawnIdx == 0) group.spawnIdx = Random::Range(1, Count(wave.groups) + 1);
  }
  return wave;
}

Task<> WaveSchedule::Announce(Wave wave) {
  MiGongManager& level = Level();
  // The countdown ends when its time is up, when an early start is requested or when the battle is
  // over.
  const auto isWaiting = [&] {
    return !level.isGameOver && !level.IsStartEarlierSpawnMonster && level.EarlyPassTime < level.EarlyNeedTime;
  };
  for (const WavePlan::Group& group : wave.groups) {
    if (!isWaiting() || !HasSpawnPoint(group.spawnIdx)) continue;
    BattleHud().ShowMonsterSpawnTip(level.enermyBornObjs[group.spawnIdx - 1], group.spawnIdx);
  }
  while (isWaiting()) {
    BattleHud().UpdateMonsterSpawnLeftTime();
    co_await NextFrame();
    level.EarlyPassTime += Time::DeltaTime();
  }
  BattleHud().HideAllMonsterSpawnTip();
}

// The counter must stand still once the battle is over: an endless run is reported by it.
Task<> WaveSchedule::RunWave(Wave wave, Row<cfg::Migong> migong, float leadSeconds) {
  if (Level().isGameOver) co_return;
  ShowPaths(wave.groups, true);
  if (wave.isLast || !wave.bosses.empty()) BattleHud().ShowFinalWaveWarning(wave.isLast);
  co_await WaitSeconds(leadSeconds);
  if (Level().isGameOver) co_return;
  // Tracked and not awaited, so the paths are hidden on time however long the spawning takes. The
  // routine gets its own copy of the wave, as it can outlive this one.
  Track(StartSpawnMonsterEndless(wave));
  BattleHud().SetWaveNum(wave.number, migong->Times, isEndless_);
  co_await WaitSeconds(kPathSeconds);
  ShowPaths(wave.groups, false);
}

Task<> WaveSchedule::StartSpawnMonsterEndless(Wave wave) {
  if (wave.number > 1) co_await WaitSeconds(Seconds(Rules().OutTime));
  // The bosses and each group run side by side, each at its own pace. They are tracked before this
  // routine ends, so IsOver sees no gap between them.
  for (const WavePlan::BossMonsterWave& entry : wave.bosses) Track(SameTimeSpwanBossMonster(wave, entry));
  for (const WavePlan::Group& group : wave.groups) {
    if (HasSpawnPoint(group.spawnIdx)) Track(SameTimeSpwanNormalMonster(wave, group));
  }
}

Task<> WaveSchedule::SameTimeSpwanBossMonster(Wave wave, WavePlan::BossMonsterWave entry) {
  // Lies outside both loops, so BossTime passes once, before the first boss, and Out2 before each
  // later one, even when the boss id changes.
  float pause = Rules().BossTime;
  for (const int bossId : entry.bossIds) {
    std::vector<int> candidates;
    for (const WavePlan::Group& group : wave.groups) {
      if (group.Admits(bossId) && HasSpawnPoint(group.spawnIdx)) candidates.push_back(group.spawnIdx);
    }
    if (candidates.empty()) co_return;
    // Drawn once per boss id, so all its copies come out at the same point.
    const int spawnIdx = PickOne(candidates);
    for (int i = 0; i < entry.bossPerNum; ++i) {
      co_await WaitSeconds(std::exchange(pause, Seconds(Rules().Out2)));
      Spawn(bossId, true, spawnIdx, wave.number);
    }
  }
}

Task<> WaveSchedule::SameTimeSpwanNormalMonster(Wave wave, WavePlan::Group group) {
  // Filters this routine's own copy; the other groups still draw from the full list.
  std::erase_if(wave.monsterIds, [&](int monsterId) { return !group.Admits(monsterId); });
  for (int i = 0; i < group.count && !wave.monsterIds.empty(); ++i) {
    if (i > 0) co_await WaitSeconds(Seconds(Rules().Out1));
    Spawn(PickOne(wave.monsterIds), false, group.spawnIdx, wave.number);
  }
}

void WaveSchedule::Spawn(int monsterId, bool isBoss, int spawnIdx, int wave) const {
  MiGongManager& level = Level();
  // The spawning routines do not look at the flag themselves, so this check is what stops them
  // from adding monsters after the end.
  if (level.isGameOver) return;
  const Vec3 position = level.enermyBornObjs.at(spawnIdx - 1)->Position();
  const MonsterOrder order{.position = position, .monsterId = monsterId, .wave = wave, .isEndless = isEndless_};
  const auto march = [path = level.enermyMoveLines.at(spawnIdx)](MonsterUnitC& monster) {
    monster.MoveToPosition(path);
  };
  isBoss ? level.spawnPlayerC->SpawnBoss(order, march) : level.spawnPlayerC->SpawnMonster(order, march);
}

void WaveSchedule::Track(Task<> routine) {
  // Drops finished routines on each call, so that they do not pile up over an endless run.
  std::erase_if(routines_, [](const Task<>& other) { return !other.IsRunning(); });
  routines_.push_back(std::move(routine));
}

}  // namespace gw
