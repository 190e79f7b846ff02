#include "ui/guide/GuideBaseView.h"

#include "assets/AtlasController.h"
#include "config/Records.h"
#include "engine/animation/Tween.h"
#include "engine/core/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"
#include "ui/guide/GuideCtrl.h"

namespace gw {
namespace {

// A `Guide` row's type.
enum Animation { kEnter = 1, kChangeFace = 3, kGoodbye = 4 };

constexpr float kInView = 235, kOutOfView = 800;

}  // namespace

GW_COMPONENT(GuideAnimView)
GW_COMPONENT(GuideBaseView)

void GuideAnimView::CheckGuide(const cfg::Guide& guide) {
  if (guide.type == kChangeFace) ChangeFace(guide.pic);
  if (guide.type == kEnter) Slide(kInView, 1.5f, 1);
}

void GuideAnimView::SaveGuide(const cfg::Guide& guide) {
  SetActive(guide.id < GuideStep::LineUpButton);
  if (guide.type == kGoodbye) SayGoodbye();
}

Task<> GuideAnimView::Slide(float height, float seconds, float delay) {
  return tween::MoveY(GuideRoot, height, seconds, {.ease = Ease::InOutCubic, .delay = delay});
}

Task<> GuideAnimView::ChangeFace(std::string pic) {
  co_await tween::Fade(GuideImg, 0, 0.5f);
  GuideImg->SetSprite(AtlasController::GetSprite(AtlasType::GuideIcon, pic));
  co_await tween::Fade(GuideImg, 1, 0.5f);
}

Task<> GuideAnimView::SayGoodbye() {
  co_await Slide(kOutOfView, 1, 0);
  GuideImg->SetSprite(AtlasController::GetSprite(AtlasType::GuideIcon, "GuideIcon4"));
  co_await Slide(kInView, 1, 3);
  co_await Slide(kOutOfView, 1, 4);
}

void GuideBaseView::Say(const std::string& language) {
  qipaoObj->SetActive(language != "0");
  DescTxt->SetText(ReplaceAll(language, "\\n", "\n"));
}

void GuideBaseView::Play(const Ref<Node>& obj) {
  if (!obj || !Box::Find(*obj)) return;
  Stop();
  target = obj;
  finger_ = fingerObj->Clone({obj});
  finger_->SetActive(true);
  SetActive(true);
}

void GuideBaseView::Stop() {
  if (finger_) finger_->Destroy();
  finger_ = {};
  target = {};
  SetActive(false);
}

// The bubble speaks of the target, so it is only seen together with it.
void GuideBaseView::LateUpdate() {
  if (!finger_) return Stop();
  Box::Of(*qipaoObj).opacity = finger_->ActiveInHierarchy() ? 1 : 0;
}

}  // namespace gw
