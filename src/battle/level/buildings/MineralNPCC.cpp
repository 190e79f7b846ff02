/*
 * Walks a miner to and fro between two points. FirstCheckLine sets both ends, Update steers
 * towards EndPos_, and Arrive swaps the ends, so the same code serves both directions. At the
 * deposit the miner is hidden while it collects; at home it pays its gold and sets out again at
 * once.
 */
#include "battle/level/buildings/MineralNPCC.h"

#include "battle/level/MiGongManager.h"
#include "battle/level/buildings/EmptyBuildC.h"
#include "battle/level/buildings/MainCityBuildC.h"
#include "battle/units/Popups.h"
#include "config/ConfigManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Registry.h"

namespace gw {
namespace {

constexpr float kCollectSeconds = 1;
constexpr float kFootstepSeconds = 5;
constexpr float kArrivalRadius = 0.12f;
constexpr float kModelScale = 1.3f;
constexpr float kShortestLegSeconds = 0.5f;

void PlayOneOf(AudioSource& source, const std::vector<AudioClip>& clips) {
  if (!clips.empty()) source.Play(clips[Random::Range(0, Count(clips))]);
}

// The whole trip counts in whole seconds.
float LegSeconds() {
  const int trip = Config().FightBaseDic->GoldUp / 1000;
  // A trip is two legs and the collecting: a GoldUp of 9000 leaves 8 of 9 seconds, so 4 for each
  // leg. The lower bound keeps the time positive, as Update divides by it.
  return std::max((static_cast<float>(trip) - kCollectSeconds) / 2, kShortestLegSeconds);
}

}  // namespace

GW_COMPONENT(MineralNPCC, .needs = "NavAgent")

void MineralNPCC::FirstCheckLine(Ref<BuildC> home, bool isNewCreate, int pos) {
  MiGongManager& level = MiGongManager::Instance();
  buildC = std::move(home);
  EndPos_ = level.mineralCollectPoint->Position();
  // A home with a slot uses that slot's point; one without is the city.
  const Ref<Node> homePoint = buildC->emptyBuildC
                                  ? buildC->emptyBuildC->resMinePoint
                                  : level.GetMainCityMinePoints(EndPos_).at(pos < 0 ? Random::Range(0, 3) : pos);
  StartPos_ = homePoint->Position();
  GetNode().SetPosition(StartPos_);
  isGoToMineral_ = true;
  collectTimeLeft_ = 0;
  RefreshSpine();
  SetOut();
  if (isNewCreate) PlayOneOf(*mySource, spawnClips);
}

void MineralNPCC::RefreshSpine() {
  // Levels beyond the last look keep it: with three looks, level 5 still shows index 2.
  const int look = std::min(MiGongManager::Instance().MainCity()->MineralTechLv, Count(spineObjs) - 1);
  for (int i = 0; i < Count(spineObjs); ++i) spineObjs[i]->SetActive(i == look);
}

void MineralNPCC::SetOut() {
  AnimObj->SetActive(true);
  // A negative x scale mirrors the model when the leg leads towards smaller x.
  AnimObj->SetLocalScale({EndPos_.x > StartPos_.x ? kModelScale : -kModelScale, kModelScale, kModelScale});
  skeletonAnimation->Play(isGoToMineral_ ? "move_1" : "move_2", true);
}

void MineralNPCC::Update() {
  NavAgent& agent = *GetComponent<NavAgent>();
  agent.isStopped = !BattleLevel::IsRunning();
  // Returning here also freezes the footstep and collecting timers while the battle is not
  // running.
  if (agent.isStopped) return;
  if ((movePassTime_ += Time::DeltaTime()) >= kFootstepSeconds) {
    movePassTime_ = 0;
    PlayOneOf(*myMoveSource, moveClips);
  }
  if (collectTimeLeft_ > 0) {
    if ((collectTimeLeft_ -= Time::DeltaTime()) > 0) return;
    SetOut();
  }
  agent.SetDestination(EndPos_);
  // Speed follows from distance: 12 units in 4 seconds gives 3.
  agent.speed = GroundDistance(StartPos_, EndPos_) / LegSeconds();
  if (GroundDistance(GetNode().Position(), EndPos_) <= kArrivalRadius) Arrive();
}

void MineralNPCC::Arrive() {
  std::swap(StartPos_, EndPos_);
  isGoToMineral_ = !isGoToMineral_;
  if (!isGoToMineral_) {
    collectTimeLeft_ = kCollectSeconds;
    AnimObj->SetActive(false);
    return PlayOneOf(*mySource, collectClips);
  }
  MiGongManager& level = MiGongManager::Instance();
  const int gold = Config().FightBaseDic->UpNum + level.MainCity()->mineralExtraNum;
  level.ChangeMineralNum(gold);
  // The ends have been swapped already, so StartPos_ is the home just reached.
  Popup::Show(StartPos_, fmt::format("+{}", gold), Popup::kGold);
  PlayOneOf(*mySource, gotMineralClips);
  SetOut();
}

}  // namespace gw
