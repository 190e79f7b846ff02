/*
 * Takes a build slot from the tap to the finished building. A tap opens the ring of offers;
 * StartBuild then shows the construction base, counts down, and creates the building under the
 * slot. ShowEmptyBuild switches the looks, the tap collider and the component together.
 */
#include "battle/level/buildings/EmptyBuildC.h"

#include "battle/level/MiGongUI.h"
#include "battle/level/buildings/BuildC.h"
#include "battle/level/buildings/BuildHUDUI.h"
#include "battle/level/buildings/BuildUpdateTime.h"
#include "config/ConfigManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Input.h"

namespace gw {

GW_COMPONENT(EmptyBuildC, .needs = "AudioSource")

Task<> EmptyBuildC::LoadCountdown() {
  const Ref<Node> original = co_await LoadTemplate("BuildCeateTime");
  // Without the template the countdown stays empty, so StartBuild tests it before each use and
  // builds without one.
  if (!original) co_return;
  buildCreateTime_ = BuildUpdateTime::Place(*original, buildUIPos);
  Guide = buildCreateTime_->GetNode().Find("Guide");
}

void EmptyBuildC::OnPointerTap() {
  // A tap released over a widget belongs to that widget and must not open the slot behind it.
  if (!Input::IsOverWidget(Input::ReleasePosition())) MiGongUI::Instance()->BuildHUDUI->ShowEmptyHUD(this);
}

void EmptyBuildC::ShowEmptyBuild(bool isShow, bool isStartInBuilding) {
  emptyBaseBuild->SetActive(isShow);
  emptyBaseInBuilding->SetActive(isStartInBuilding);
  GetComponent<BoxCollider>()->SetEnabled(isShow);
  // During construction the collider is off but the component stays enabled; with both flags false
  // it is disabled.
  SetEnabled(isShow || isStartInBuilding);
}

Task<> EmptyBuildC::StartBuild(Row<cfg::FightUp> row, std::string address) {
  const Ref<AudioSource> sound = GetComponent<AudioSource>();
  ShowEmptyBuild(false, true);
  buildCompleteEff->SetActive(false);
  sound->PlayLoop(buildingClip);
  // Only the first entry counts, in milliseconds: "3000|5000" gives 3 seconds.
  const float seconds = static_cast<float>(ParseInt(Split(Config().FightBaseDic->buildTime1, '|').at(0))) / 1000;
  for (float passed = 0; passed < seconds && !BattleLevel::Instance().isGameOver; passed += Time::DeltaTime()) {
    if (buildCreateTime_) buildCreateTime_->SetLefTime(passed, seconds);
    co_await NextFrame();
  }
  if (buildCreateTime_) buildCreateTime_->Hide();
  sound->Stop();
  if (BattleLevel::Instance().isGameOver) co_return;

  const Ref<Node> node = co_await InstantiateAsync(std::move(address), {&GetNode(), GetNode().Position()});
  // A failed load opens the slot again for building; a successful one switches it off.
  ShowEmptyBuild(!node, false);
  if (!node) co_return;
  const Ref<BuildC> building = node->GetComponent<BuildC>();
  // The row must be in place before AddFightData, since buildings read their effects from it.
  building->CreateData(row, this);
  building->AddFightData();
  buildCompleteEff->SetActive(true);
  sound->PlayOnce(buildCompleteClip);
}

void EmptyBuildC::ShowCollapse() {
  // Switched off first so that the effect restarts even if it is still active from an earlier
  // collapse.
  collapseEff->SetActive(false);
  collapseEff->SetActive(true);
  GetComponent<AudioSource>()->PlayOnce(destoryClip);
}

void EmptyBuildC::PlaySellAudio() { GetComponent<AudioSource>()->PlayOnce(sellClip); }

}  // namespace gw
