// What the HUD shows of the enemy: waves, the countdown, the spawn points' tips and the world boss's health.
#include "battle/level/MiGongManager.h"
#include "battle/level/hud/BattleMainUI.h"
#include "battle/level/hud/HeroOptUIItem.h"
#include "battle/units/MonsterUnitC.h"
#include "battle/units/StatusC.h"
#include "config/ConfigManager.h"
#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/WorldFollower.h"
#include "player/TempDataSave.h"
#include "ui/UITextHelp.h"

namespace gw {
namespace {

// How long a warning banner lives before it destroys itself.
constexpr float kWarningSeconds = 4;
constexpr float kTipExitSeconds = 0.5f;
// High enough to leave the cave's mouth, and whoever fights there, in sight.
constexpr Vec2 kTipAbovePoint{0, 170};
constexpr float kTrailWaitSeconds = 0.2f;
// A full bar is 1, so a loss of 0.26 drains in 0.26 / 1.3 = 0.2 seconds once the wait is over.
constexpr float kTrailBarsPerSecond = 1.3f;

}  // namespace

void BattleMainUI::Update() {
  LetTheMapPanClearOfTheHeroBar();
  // The map can be panned without a running battle; the bars and the clock need one.
  if (!BattleLevel::IsRunning()) return;
  ChangeHpAnim();
  if (IsTimed(BattleLevel::Instance().battleWanfa)) CountDown();
}

// After the camera has moved.
void BattleMainUI::LateUpdate() {
  if (!BattleLevel::IsRunning()) return;
  for (const auto& [index, tip] : monsterSpawnTips_) {
    // A tip that has finished its exit is inactive and needs no placing until it is shown again.
    if (tip.spawnPointInUI->ActiveSelf()) RefreshMonsterSpawnTip(tip);
  }
}

void BattleMainUI::SetWaveShowOrLeftTimeShow(bool isWaveShow) {
  // A PvP battle shows no wave counter, even when the caller asks for it.
  waveBg->SetActive(isWaveShow && !TempDataSave::Instance().isInPvp);
  leftTimeBg->SetActive(!isWaveShow);
}

void BattleMainUI::SetWaveNum(int wave, int waveMax, bool isEndless) {
  waveNum->SetText(isEndless ? fmt::format("波次:{}", wave) : fmt::format("波次:{}/{}", wave, waveMax));
  CurWave = wave;
}

void BattleMainUI::SetLeftTimeNum(int leftTime) {
  // The first time set while the total is still kNoTime is kept as the full time; later ticks
  // change only what is left.
  if (OriginalTotalLeftTime == kNoTime) OriginalTotalLeftTime = leftTime;
  TotalLeftTime = leftTime;
  leftTimeNum->SetText("倒计时：" + UITextHelp::GetTimeShowFromSec(leftTime));
  CurWave = 1;
}

void BattleMainUI::CountDown() {
  leftTimePerPassTime_ += Time::DeltaTime();
  if (leftTimePerPassTime_ >= 1) {
    leftTimePerPassTime_ = 0;
    SetLeftTimeNum(TotalLeftTime - 1);
  }
  // A hero who still waits for a first call keeps the battle alive. An empty list counts as all
  // fallen, so the slots must exist before a timed battle runs.
  const bool haveAllFallen = std::ranges::all_of(
      heroOptUIItems, [](const Ref<HeroOptUIItem>& slot) { return slot->heroBattleState == HeroBattleState::FuHuo; });
  if (TotalLeftTime <= 0 || haveAllFallen) MiGongManager::Instance().LoseBattle();
}

void BattleMainUI::ShowFinalWaveWarning(bool isFinal) {
  FinalWaveWarningTip->SetText(isFinal ? "最后一波怪来袭！" : "一大波怪来袭！");
  // The template itself is never shown: each warning gets its own copy beside it, so two warnings
  // may overlap.
  const Ref<Node> banner = FinalWaveWarning->Clone({FinalWaveWarning->Parent()});
  banner->SetActive(true);
  banner->DestroyAfter(kWarningSeconds);
  // Banners whose time is up leave null references, dropped here so that the list does not grow
  // with each warning.
  std::erase(warningBanners_, nullptr);
  warningBanners_.push_back(banner);
  const std::vector<std::string> clips = Split(isFinal ? finalWaveClips : bossComingClips, '|');
  banner->GetComponent<AudioSource>()->Play(AudioClip::Find(clips.at(Random::Range(0, std::ssize(clips)))));
}

void BattleMainUI::HideFinalWaveWarnings() {
  // The exchange empties the list first. A banner may already have destroyed itself, hence the
  // null check.
  for (const Ref<Node>& banner : std::exchange(warningBanners_, {})) {
    if (banner) banner->Destroy();
  }
}

void BattleMainUI::ShowFinalWaveWarnings(bool isShown) {
  // The loop below uses each reference unchecked, so the expired ones must go first.
  std::erase(warningBanners_, nullptr);
  for (const Ref<Node>& banner : warningBanners_) banner->SetActive(isShown);
}

void BattleMainUI::ShowMonsterSpawnTip(Ref<Node> spawnPoint, int index) {
  MonsterSpawnUI& tip = monsterSpawnTips_[index];
  // A tip is cloned once for each index and then reused; on later calls the spawn point passed in
  // is ignored.
  if (!tip.spawnPointInUI) {
    tip = {std::move(spawnPoint), monsterSpawnTip->Clone({monsterSpawnTipRoot}), {}};
    tip.spawnPointInUI->GetComponent<Button>()->SetListener(this, &BattleMainUI::StartWaveEarly);
  }
  // A running exit would go on shrinking the tip and then hide it, so it is stopped before the
  // scale is restored.
  tip.exit.Stop();
  tip.spawnPointInUI->SetLocalScale(Vec3(1));
  tip.spawnPointInUI->SetActive(true);
  RefreshMonsterSpawnTip(tip);
}

void BattleMainUI::RefreshMonsterSpawnTip(const MonsterSpawnUI& tip) const {
  const std::optional<Vec2> onCanvas = WorldFollower::ToCanvas(tip.spawnPointInWorld->Child(0)->Position());
  // Without a canvas position the tip stays where it was.
  if (!onCanvas) return;
  // Both rectangles are centred on the root's origin.
  const Vec2 point = *onCanvas - Vec2(monsterSpawnTipRoot->Position());
  // With a root of 1000 by 600 the half size is (500, 300): a point at (600, 100) is out of view,
  // one at (-480, 300) is in view.
  const Vec2 half = Box::Of(*monsterSpawnTipRoot).LaidRect().Size() / 2.0f;
  const bool isInView = std::abs(point.x) <= half.x && std::abs(point.y) <= half.y;

  const Ref<Node> arrow = tip.spawnPointInUI->Find("PointTo");
  arrow->SetActive(!isInView);
  arrow->SetLocalRotation(glm::angleAxis(std::atan2(point.y, point.x), Vec3(0, 0, 1)));
  const Rect& bound = Box::Of(*tipRootBound).LaidRect();
  // In view, the tip floats above its point but is clamped to the bound; out of view, it sits on
  // the bound's edge in the point's direction.
  Box::Of(*tip.spawnPointInUI)
      .SetOffset(isInView ? glm::clamp(point + kTipAbovePoint, bound.min, bound.max) : GetOutInRectPos(bound, point));
}

Vec2 BattleMainUI::GetOutInRectPos(const Rect& rect, Vec2 point) {
  if (point == Vec2(0)) return point;
  float share = std::numeric_limits<float>::max();
  for (const int axis : {0, 1}) {
    // An axis at 0 meets neither of its edges and would divide by zero.
    if (point[axis] != 0) share = std::min(share, (point[axis] > 0 ? rect.max : rect.min)[axis] / point[axis]);
  }
  return point * share;
}

void BattleMainUI::UpdateMonsterSpawnLeftTime() {
  const MiGongManager& level = MiGongManager::Instance();
  for (const auto& [index, tip] : monsterSpawnTips_) {
    tip.spawnPointInUI->Find<Image>("bg/leftTime")->SetFill(level.EarlyPassTime / level.EarlyNeedTime);
  }
}

void BattleMainUI::StartWaveEarly() {
  MiGongManager& level = MiGongManager::Instance();
  // The flag is set on the first tap, so a second one pays nothing. HideAllMonsterSpawnTip sets it
  // too, which covers taps on a tip that is still shrinking.
  if (std::exchange(level.IsStartEarlierSpawnMonster, true)) return;
  // The bonus pays for the seconds skipped: with 20 needed, 12.5 passed and TimeGold 3 it is 22.5,
  // paid as 22.
  const float bonus = (level.EarlyNeedTime - level.EarlyPassTime) * static_cast<float>(Config().FightBaseDic->TimeGold);
  ChangeMineralNum(static_cast<int>(std::floor(bonus)), true);
}

void BattleMainUI::HideAllMonsterSpawnTip() {
  MiGongManager::Instance().IsStartEarlierSpawnMonster = true;
  for (auto& [index, tip] : monsterSpawnTips_) {
    const Ref<Node> node = tip.spawnPointInUI;
    tip.exit.Stop();
    // The callback holds its own reference to the node and so does not depend on the map entry.
    tip.exit = tween::Scale(node, Vec3(0), kTipExitSeconds, {.onComplete = [node] { node->SetActive(false); }});
  }
}

void BattleMainUI::ShowBossHealthBar(float hpPercent, const std::string& bossName) {
  HpBarImg->SetFill(hpPercent);
  // The name and the pale bar's start are set only when the bar appears; later calls leave the
  // name alone.
  if (!BossHealthBar->ActiveSelf()) {
    BossHealthBar->SetActive(true);
    BossName->SetText(bossName);
    HpBarImgDelay->SetFill(hpPercent);
  }
  // If health rises above the pale bar, that bar jumps up with it, so it never lies below the real
  // one.
  HpBarImgDelay->SetFill(std::max(HpBarImgDelay->Fill(), HpBarImg->Fill()));
  const Ref<BossUnitC> boss = TempDataSave::Instance().CirculateBoss;
  // The killing blow may take more than is left; the bar shows no debt.
  BossHp->SetText(boss ? fmt::format("{}/{}", std::max(0, boss->statusC->curHp()), boss->statusC->totalHData.Hp) : "");
}

// The pale bar shows what a hit has taken, and then follows.
void BattleMainUI::ChangeHpAnim() {
  const float gap = HpBarImgDelay->Fill() - HpBarImg->Fill();
  // The wait restarts only once the pale bar has caught up; a further hit while it drains does not
  // hold it up again.
  hpStopPassTime_ = gap > 0 ? hpStopPassTime_ + Time::DeltaTime() : 0;
  if (hpStopPassTime_ < kTrailWaitSeconds) return;
  HpBarImgDelay->SetFill(std::max(HpBarImg->Fill(), HpBarImgDelay->Fill() - kTrailBarsPerSecond * Time::DeltaTime()));
}

}  // namespace gw
