/*
 * Decides when a battle is over and brings up its result. Update calls CheckLevelEnd or
 * CheckArenaEnd, and LoseBattle reports a defeat from outside; they lead to PVEBattleResult or
 * PVPBattleResult. Both set isGameOver before their first wait, so later frames cannot end the
 * battle again. After a short delay they clear the HUD and send the report that suits the mode,
 * and in many modes the answer is what opens the screen.
 */
#include "battle/level/MiGongManager.h"
#include "battle/level/MiGongUI.h"
#include "battle/level/WaveSchedule.h"
#include "battle/level/buildings/BuildHUDUI.h"
#include "battle/level/buildings/MainCityBuildC.h"
#include "battle/level/hud/BattleMainUI.h"
#include "battle/level/hud/FailUI.h"
#include "battle/level/hud/WinUI.h"
#include "battle/units/MonsterUnitC.h"
#include "battle/units/SpawnPlayerC.h"
#include "config/ConfigManager.h"
#include "config/DailyEvents.h"
#include "engine/core/Strings.h"
#include "engine/core/Wait.h"
#include "player/NetworkPlayerManager.h"
#include "player/TempDataSave.h"
#include "player/requests/ArenaHelper.h"
#include "player/requests/EndlessTowerHelper.h"
#include "player/requests/PlayerBaseHelper.h"

namespace gw {
namespace {

constexpr float kResultDelay = 0.5f;
constexpr int kArenaReportTries = 3;

ChallengeFlags ClearedChallenges() {
  const std::vector<FightChallengeSate>& states = TempDataSave::Instance().challengeCallList;
  ChallengeFlags flags{};
  // A level with fewer than three chests leaves the remaining flags at 0.
  for (size_t i = 0; i < flags.size() && i < states.size(); ++i) flags[i] = states[i] == FightChallengeSate::BeKilled;
  return flags;
}

// The result screen is not drawn over a building's ring, an offer's explanation left open or a wave's warning.
void ClearForResult() {
  BuildHUDUI& ring = *MiGongUI::Instance()->BuildHUDUI;
  if (ring.isHudOpen) ring.OnCloseBtn(false);
  BattleHud().HideFinalWaveWarnings();
}

}  // namespace

// A chest's guards do not count.
bool MiGongManager::HasLivingUnits(BattleTeam team) const {
  return std::ranges::any_of(spawnPlayerC->GetSpawnUnit(team).Units(), [](const Ref<UnitC>& unit) {
    const Ref<MonsterUnitC> monster = unit.As<MonsterUnitC>();
    // Guards are recognised by their challengePosC. Without this exception a chest left alone
    // would keep a level from being won.
    return unit && !unit->IsDown() && !(monster && monster->challengePosC);
  });
}

void MiGongManager::CheckLevelEnd() {
  if (!isAllMonsterDead_) {
    // Monsters still loading count as alive through PendingSpawns. Once true, the flag stays true,
    // and the win follows in a later frame, provided the city still has health.
    isAllMonsterDead_ =
        waveSchedule->IsOver() && spawnPlayerC->PendingSpawns() == 0 && !HasLivingUnits(BattleTeam::RedTeam);
  } else if (const MainCityBuildC& city = *MainCity(); city.CurHp > 0) {
    // A city at 800 of 1000 with no hero lost gives {1, 0, 1}. The first star is fixed at 1, as
    // this branch is a win.
    PVEBattleResult({1, city.CurHp == city.HpMax, HeroDeadTimes == 0});
  }
}

void MiGongManager::LoseBattle() {
  // Empty stars are all 0, and a 0 in the first place is what PVEBattleResult reads as a defeat.
  if (!isGameOver) PVEBattleResult({});
}

Task<> MiGongManager::PVEBattleResult(LevelStars stars) {
  isGameOver = true;
  const bool isWin = stars[0] == 1;
  // Taken before the delay, so a chest's guards that fall after the ending no longer count.
  const ChallengeFlags challenges = ClearedChallenges();
  co_await WaitSeconds(kResultDelay);
  ClearForResult();

  using enum BattleType;
  MiGongUI& screens = *MiGongUI::Instance();
  // Comes before the test for a win, because a boss fight reports its damage whichever way it
  // ends.
  if (battleWanfa == CirculateBoss) {
    UpdateCirculateBossSever();
  } else if (!isWin) {
    // Endless runs end in defeat by design, so they report the waves reached instead of showing
    // the failure screen.
    battleWanfa == Endless ? ReportEndlessRun() : screens.FailUI->Show();
  } else if (battleWanfa == Normal || battleWanfa == NoFarm) {
    const FightResultData result = UpdateDungeonsServer(*migong, stars, challenges);
    screens.WinUI->Show(Join(stars, "|"), result.isFirstSanStar, result.challengeReward);
  } else if (battleWanfa == DailyEvent) {
    ClaimDailyEventAward();
  } else if (battleWanfa != Endless) {
    // Gold, Exp and Equip levels end up here.
    ClaimCopyAward();
  }
}

// The answer opens the victory screen. A refusal has been shown as a tip; the bare victory screen is still the way out.
Task<> MiGongManager::ClaimCopyAward() {
  if (!co_await PlayerBaseHelper::OnGetCopyAwardAsync(migong->MiGongID, false))
    MiGongUI::Instance()->WinUI->ShowEndless();
}

// The screen shows what the events screen promised, once the server has taken the attempt.
Task<> MiGongManager::ClaimDailyEventAward() {
  // Worked out before the request, so the award that is sent and the one that is shown are the
  // same even if the server's day changes meanwhile.
  const std::string award = DailyEvents::AwardOf(*migong, Mirror().NowServerTime());
  WinUI& screen = *MiGongUI::Instance()->WinUI;
  if (co_await PlayerBaseHelper::OnGetDailyEventAwardAsync(migong->MiGongID, award)) {
    screen.ShowDailyEventAward(award);
  } else {
    screen.ShowEndless();
  }
}

void MiGongManager::ReportEndlessRun() {
  // The wave in progress is not cleared. A run started at wave 10 that falls in wave 13 reports
  // 12; one that falls in wave 10 reaches 9, below its start, and shows the screen without a
  // report.
  const int reached = BattleHud().CurWave - 1;
  if (reached < TempDataSave::Instance().endlessStartWave) return MiGongUI::Instance()->WinUI->ShowEndless();
  const auto showResult = [reached] {
    Log::Error("[这只是个日志]客户端通知服务器无尽模式已通层数为{}", reached);
    MiGongUI::Instance()->WinUI->ShowEndless();
  };
  EndlessTowerHelper::OnUpdateEndlessTowerAsync(reached, {this, showResult});
}

// The player loses when both sides fall together.
void MiGongManager::CheckArenaEnd() {
  const bool isBlueAlive = HasLivingUnits(BattleTeam::BlueTeam);
  if (!isBlueAlive || !HasLivingUnits(BattleTeam::RedTeam)) PVPBattleResult(isBlueAlive, 1);
}

// A failed report comes back through here with the next attempt number, including the delay. With
// kArenaReportTries at 3, attempts 1 and 2 can start another and the third is the last. The
// outcome is carried along as isWin, so the field is not examined again.
Task<> MiGongManager::PVPBattleResult(bool isWin, int attempt) {
  isGameOver = true;
  co_await WaitSeconds(kResultDelay);
  ClearForResult();
  const auto showResult = [isWin](int lastScore, int addScore, const std::string& award) {
    MiGongUI& screens = *MiGongUI::Instance();
    isWin ? screens.WinUI->ShowPVPAward(lastScore, addScore, award) : screens.FailUI->Show();
  };
  const auto tryAgain = [this, isWin, attempt] {
    if (attempt < kArenaReportTries) PVPBattleResult(isWin, attempt + 1);
  };
  const TempDataSave& battle = TempDataSave::Instance();
  ArenaHelper::OnArenaFightAsync(battle.playerArenaMatchInfoPB.playerId, isWin ? 1 : 0, battle.CurPlayerArenaMatchIndex,
                                 {this, showResult}, {this, tryAgain});
}

}  // namespace gw
