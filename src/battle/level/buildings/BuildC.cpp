/*
 * Carries a building from its placement to its end. While the battle runs, each frame heals it,
 * advances a pending upgrade and then does the work of its kind, which therefore sees a new level
 * in the same frame. Fatal damage and a sale both set isBroke, which stops taps, updates and
 * further hits. By default both then go through LeaveSlot, which gives the slot back, undoes the
 * building's effects and destroys its node.
 */
#include "battle/level/buildings/BuildC.h"

#include "battle/level/MiGongUI.h"
#include "battle/level/buildings/BuildHUDUI.h"
#include "battle/level/buildings/BuildUpdateTime.h"
#include "battle/level/buildings/EmptyBuildC.h"
#include "battle/units/HealthBar.h"
#include "battle/units/SpawnPlayerC.h"
#include "battle/units/StatusC.h"
#include "battle/units/UnitC.h"
#include "config/ConfigManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Input.h"
#include "ui/guide/GuideCtrl.h"

namespace gw {
namespace {

constexpr int kModelLevels = 3;
constexpr Vec3 kBarScale{1.2f, 1.4f, 1};

BuildHUDUI& Ring() { return *MiGongUI::Instance()->BuildHUDUI; }

}  // namespace

void BuildC::Start() {
  // Neither load is awaited, so the bar and the countdown may still be missing while the building
  // already works; code that uses them has to check.
  InitUnitHealthBar();
  InitBuildUpdateTimeUI();
}

void BuildC::DestroyWidgets() {
  if (myProgress) myProgress->GetNode().Destroy();
  if (BuildUpdateTimeCom_) BuildUpdateTimeCom_->GetNode().Destroy();
}

Task<> BuildC::InitUnitHealthBar() {
  const Ref<Node> original = co_await LoadTemplate("BuildHealthBar");
  if (!original) co_return;
  const Ref<Node> bar = original->Clone({BattleLevel::Instance().UIPlaceObj});
  bar->SetLocalScale(kBarScale);
  myProgress = bar->GetComponent<HealthBar>();
  myProgress->Follow(uiPos);
  // The guide's pointer is a child of the bar, so this step cannot be checked before the bar
  // exists.
  if (buildType == BuildType::MainCity) GuideCtrl::CheckGuide(GuideStep::MainCity, bar->Find("Guide"));
}

Task<> BuildC::InitBuildUpdateTimeUI() {
  const Ref<Node> original = co_await LoadTemplate("BuildUpdateTime");
  if (original) BuildUpdateTimeCom_ = BuildUpdateTime::Place(*original, uiPos);
}

void BuildC::CreateData(Row<cfg::FightUp> row, Ref<EmptyBuildC> slot) {
  fightUp = row;
  CurHp = HpMax = static_cast<float>(row->Hp);
  Level = row->Lv;
  emptyBuildC = std::move(slot);
  GetNode().tag = TagInGame::Of(battleTeam);
  // Has to come after Level is set, as it picks the model by it.
  SetBuildShow();
}

void BuildC::SetBuildShow() {
  for (int level = 1; level <= kModelLevels; ++level) {
    // A model that the kind does not have is skipped.
    if (const Ref<Node> model = GetNode().Find(fmt::format("Lv{}", level))) model->SetActive(level == Level);
  }
}

BuildEffect BuildC::Effect() const { return ConfigManager::GetFightUpEffectByFightUpDb(fightUp); }

// Suits bonuses that are added up: a value of 10 at level 2 and 15 at level 3 gives 5.
BuildEffect BuildC::EffectGain() const {
  const BuildEffect now = Effect();
  const auto below =
      ConfigManager::GetFightUpEffectByFightUpDb(Config().GetFightUpDbByLevelAndType(buildType, Level - 1));
  return {now.val1 - below.val1, now.val2 - below.val2, now.val3 - below.val3};
}

void BuildC::OnPointerTap() {
  // A release over a widget is meant for that widget, so using the ring does not also tap a
  // building behind it.
  if (isBroke || Input::IsOverWidget(Input::ReleasePosition())) return;
  if (!MiGongUI::Instance()->BuildHUDUI) return Log::Error("此建筑的buildHUDUI未赋值");
  Ring().ShowHUD(this);
}

void BuildC::Update() {
  if (!BattleLevel::IsRunning() || isBroke) return;
  Regenerate();
  if (isInUpdate) StepUpgrade();
  Work();
}

bool BuildC::IsDue(float& passed, float period) {
  passed += Time::DeltaTime();
  if (passed < period) return false;
  // The surplus is dropped: with a period of 1, a count of 1.02 starts again at 0 and not at 0.02.
  passed = 0;
  return true;
}

int BuildC::HpRise() const { return fightUp->HpRise; }

// The bar is redrawn by hits only.
void BuildC::Regenerate() {
  // The timer is held at zero while hit points are full, so the first rise comes a full second
  // after a hit.
  if (CurHp >= HpMax) {
    curUpHpTime_ = 0;
  } else if (IsDue(curUpHpTime_, 1)) {
    CurHp = std::min(CurHp + static_cast<float>(HpRise()), HpMax);
  }
}

// Takes the second part of the cell, in milliseconds: "5000|8000" gives 8 seconds.
float BuildC::UpgradeSeconds() const { return ParseFloat(Split(Config().FightBaseDic->buildTime1, '|').at(1)) / 1000; }

void BuildC::StartAddFightData() {
  // The research value is a share of the time: 0.2 turns 10 seconds into 8.
  updateLvNeedTime_ = UpgradeSeconds() * (1 - BattleLevel::Instance().Research(SciAttType::SciAttType_103));
  updateLvPassTime_ = 0;
  isInUpdate = true;
  UpEffect->SetActive(true);
  if (BuildUpdateTimeCom_) BuildUpdateTimeCom_->SetLefTime(0, updateLvNeedTime_);
  GetComponent<AudioSource>()->PlayLoop(updatingClip);
}

void BuildC::StepUpgrade() {
  if (!IsDue(updateLvPassTime_, updateLvNeedTime_)) {
    if (BuildUpdateTimeCom_) BuildUpdateTimeCom_->SetLefTime(updateLvPassTime_, updateLvNeedTime_);
    return;
  }
  isInUpdate = false;
  UpEffect->SetActive(false);
  if (BuildUpdateTimeCom_) BuildUpdateTimeCom_->Hide();
  GetComponent<AudioSource>()->PlayOnce(updateCompleteClip);
  // The row and the level change first, because both the model and OnUpgraded go by them.
  fightUp = Config().GetFightUpDbByLevelAndType(buildType, ++Level);
  SetBuildShow();
  OnUpgraded();
  // Redraws an open ring so that it offers the level after this one. The ring keeps buildC after
  // closing, hence the check of isHudOpen.
  if (Ring().isHudOpen && Ring().buildC == this) Ring().ShowHUD(this);
}

void BuildC::ShowHealthBar(float damage) {
  if (isBroke) return;
  if (CurHp == HpMax) curUpHpTime_ = 0;
  CurHp = std::max(CurHp - damage, 0.0f);
  if (myProgress) {
    myProgress->GetNode().Find("HpBar")->SetActive(true);
    myProgress->SetFill(CurHp / HpMax);
  }
  if (CurHp > 0) return;

  // The ring must let go before the node is destroyed, since its options act on this building.
  if (Ring().buildC == this) Ring().OnCloseBtn(false);
  isBroke = true;
  DestroyWidgets();
  OnDie();
}

// Needs a slot, so a kind that stands without one has to override it.
void BuildC::OnDie() {
  emptyBuildC->ShowCollapse();
  LeaveSlot();
}

void BuildC::Sell() {
  // The exchange lets the refund be paid once only, even if the sale is confirmed twice. Without a
  // slot isBroke is left alone.
  if (!emptyBuildC || std::exchange(isBroke, true)) return;
  BattleLevel::Instance().ChangeMineralNum(fightUp->Sell);
  emptyBuildC->PlaySellAudio();
  LeaveSlot();
}

void BuildC::LeaveSlot() {
  emptyBuildC->ShowEmptyBuild(true, false);
  RemoveAllFightData();
  GetNode().Destroy();
}

void BuildC::ShowHealed(const std::vector<Ref<UnitC>>& units) {
  // The old glows go first, from the whole side, so a unit that is still being healed ends up with
  // one glow and not two.
  for (const Ref<UnitC>& unit : BattleLevel::Instance().spawnPlayerC->GetSpawnUnit(battleTeam).Units()) {
    if (unit && unit->buildHealthEffObj) unit->buildHealthEffObj->Destroy();
  }
  const Ref<Node> glow = Templates::Instance().Get("BuildHeal");
  for (const Ref<UnitC>& unit : units) unit->buildHealthEffObj = glow->Clone({&unit->GetNode()});
}

}  // namespace gw
