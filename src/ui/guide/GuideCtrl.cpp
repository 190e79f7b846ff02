/*
 * Keeps the tutorial's current step and moves it forward as screens report what the player did.
 * CheckGuide shows the current step on the overlay, SaveGuide completes it, and Complete advances
 * the step and announces the new one. Those calls change only the client; progress is sent by the
 * two SaveGuideToServer functions. Init must have supplied the overlay before a step can be shown.
 */
#include "ui/guide/GuideCtrl.h"

#include "app/Main.h"
#include "config/ConfigManager.h"
#include "engine/widgets/Box.h"
#include "player/NetworkPlayerManager.h"
#include "player/requests/PlayerGuideHelper.h"
#include "ui/UIModuleSystem.h"
#include "ui/guide/GuideBaseView.h"

namespace gw {
namespace {

constexpr int kSecondLevel = GuideCtrl::kTutorialLevel + 1;

// The step that is saved when the campaign has just opened that level.
constexpr struct {
  int level, step;
} kCheckpoints[] = {{13, 14}, {14, 16}, {15, 18}, {16, GuideStep::Finished}};

int OpenLevel() { return Mirror().PlayerBaseData->pveMaxLevel; }

bool IsStepWithin(int first, int last) { return first <= GuideCtrl::ClientStep() && GuideCtrl::ClientStep() <= last; }

}  // namespace

bool GuideCtrl::IsOn() { return Main::Instance() && Main::Instance()->isOpenGuide; }

void GuideCtrl::Init(Ref<GuideBaseView> overlay) {
  Instance().overlay_ = std::move(overlay);
  Instance().clientStep_ = Mirror().PlayerBaseData->GuideStep;
}

bool GuideCtrl::CheckGuide(int clientStep, const Ref<Node>& target) {
  if (!IsOn() || clientStep != ClientStep() || !target || !Box::Find(*target)) return false;
  const Ref<GuideBaseView> overlay = Instance().overlay_;
  const Row<cfg::Guide> guide = Config().GetGuide(clientStep);
  if (!overlay || !guide) return false;
  overlay->Say(guide->language);
  overlay->Play(target);
  overlay->GuideAnimView->CheckGuide(*guide);
  return true;
}

bool GuideCtrl::SaveGuide(int clientStep) {
  if (!IsOn() || clientStep != ClientStep()) return false;
  Instance().Complete(clientStep);
  return true;
}

bool GuideCtrl::SkipGuide() {
  if (!IsOn()) return false;
  if (IsStepWithin(GuideStep::MainCity, GuideStep::FarmConfirm)) {
    Instance().Complete(GuideStep::FarmConfirm);
    // Completing step 3 has made CallHero, step 4, the current one, without which CheckGuide would
    // refuse it.
    CheckGuide(GuideStep::CallHero, Instance().firstHeroButton);
    return true;
  }
  // Steps 4 and 5 lie between the two lessons and cannot be skipped.
  if (!IsStepWithin(GuideStep::EmptySlot, GuideStep::FactoryConfirm)) return false;
  Instance().Complete(GuideStep::FactoryConfirm);
  return true;
}

void GuideCtrl::StopFinger() {
  if (Instance().overlay_) Instance().overlay_->Stop();
}

void GuideCtrl::Complete(int step) {
  // Has to precede the notification, or it would take away a finger that a listener has just
  // placed for the next step.
  StopFinger();
  if (const Row<cfg::Guide> guide = Config().GetGuide(step); guide && overlay_) {
    overlay_->GuideAnimView->SaveGuide(*guide);
  }
  clientStep_ = step + 1;
  Notify(UINotifEnum::UPDATE_GUIDE_DATA, clientStep_);
}

Task<> GuideCtrl::SaveGuideToServer() {
  if (OpenLevel() == kSecondLevel && ClientStep() <= GuideStep::LineUpButton) {
    // Steps 1 to 3 become 4 and steps 6 to 8 become 9; steps 4, 5 and 9 are sent as they are.
    SkipGuide();
    if (Instance().overlay_) Instance().overlay_->GuideAnimView->Stop();
    co_await PlayerGuideHelper::OnUpdateGuideAsync(ClientStep());
  }
  for (const auto [level, step] : kCheckpoints) {
    // Level and step must both match: with level 13 open, only step 14 is sent.
    if (OpenLevel() == level && ClientStep() == step) co_await PlayerGuideHelper::OnUpdateGuideAsync(step);
  }
}

bool GuideCtrl::SaveGuideToServer2() {
  if (!IsStepWithin(GuideStep::LineUpButton, GuideStep::LineUpConfirm)) return false;
  StopFinger();
  // Set directly rather than through Complete, so no UPDATE_GUIDE_DATA goes out and the tutor's
  // SaveGuide does not run.
  Instance().clientStep_ = GuideStep::FirstLevel;
  if (OpenLevel() == kSecondLevel) PlayerGuideHelper::OnUpdateGuideAsync(GuideStep::FirstLevel);
  return true;
}

}  // namespace gw
