#include "ui/guide/GuideBaseView.h"

#include "assets/AtlasController.h"
#include "config/Records.h"
#include "engine/animation/Tween.h"
#include "engine/core/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widgets.h"
#include "ui/guide/GuideCtrl.h"

namespace gw {
namespace {

// A `Guide` row's type.
enum Animation { kEnter = 1, kChangeFace = 3, kGoodbye = 4 };

constexpr float kInView = 235, kOutOfView = 800;
// How far above the touched point the finger reaches, how far its bubble starts left of it, and the room kept
// around the bubble.
constexpr float kFingerReach = 135, kBubbleLead = 60, kBubbleMargin = 16;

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

bool GuideAnimView::IsInView() const {
  return GetNode().ActiveInHierarchy() && GuideRoot->LocalPosition().y < (kInView + kOutOfView) / 2;
}

void GuideAnimView::LateUpdate() { Box::Of(GetNode()).opacity = isTargetCovered || StandsInTheWay() ? 0 : 1; }

// He is drawn over everything, also between steps: over a popup's cards and its close button, say. A catcher that
// fills the window, such as the building ring's, or a screen that lets taps through to the world is no reason to go.
bool GuideAnimView::StandsInTheWay() const {
  for (Ref<Box> box = Canvases::Instance().HitTest(Box::Of(*GuideRoot).LaidWorldRect().Center()); box;
       box = Box::Find(*box->GetNode().Parent())) {
    if (box->blocks) return true;
  }
  return false;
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
  if (GuideAnimView) GuideAnimView->isTargetCovered = false;
  if (finger_) finger_->Destroy();
  finger_ = {};
  target = {};
  SetActive(false);
}

// The bubble speaks of the target, so it is only seen together with it.
void GuideBaseView::LateUpdate() {
  if (!finger_) return Stop();
  const bool isCovered = IsTargetCovered();
  const float opacity = finger_->ActiveInHierarchy() && !isCovered ? 1 : 0;
  Box::Of(*finger_).opacity = opacity;
  Box::Of(*qipaoObj).opacity = opacity;
  if (GuideAnimView) GuideAnimView->isTargetCovered = isCovered;
  PlaceBubble();
}

// A popup that opens over the target hides the finger and the tutor until it closes, since the target cannot be tapped
// meanwhile.
bool GuideBaseView::IsTargetCovered() const {
  const Ref<Box> hit = Canvases::Instance().HitTest(Box::Of(*target).LaidWorldRect().Center());
  if (!hit) return false;
  const Node& top = hit->GetNode();
  return !top.IsWithin(*target) && !target->IsWithin(top) && Canvases::Instance().IsDrawnAbove(top, *target);
}

// Beside the tutor the bubble keeps its place. Without him it stands over the finger, so that it covers neither the
// target nor what lies beside it; or under the target, where the top of the screen leaves no room. A card in a list
// has the rest of the screen over it, and the list's own room under it, so there the bubble goes under the card.
void GuideBaseView::PlaceBubble() {
  Box& bubble = Box::Of(*qipaoObj);
  if (!bubble.IsPlaced()) return;
  if (!restingOffset_) restingOffset_ = bubble.Offset();
  if (GuideAnimView && GuideAnimView->IsInView()) return bubble.SetOffset(*restingOffset_);
  const Rect aim = Box::Of(*target).LaidWorldRect(), now = bubble.LaidWorldRect();
  const Vec2 touched(finger_->Position()), size = now.Size(), half = Canvas::Size() / 2.0f - Vec2(kBubbleMargin);
  const float over = std::max(aim.max.y, touched.y + kFingerReach) + kBubbleMargin;
  const float under = aim.min.y - kBubbleMargin - size.y;
  const Ref<ScrollView> list = target->GetComponentInParent<ScrollView>();
  const bool fitsInList = list && under >= Box::Of(list->GetNode()).LaidWorldRect().min.y;
  const float bottom = fitsInList || over + size.y > half.y ? under : over;
  const float left = std::clamp(touched.x - kBubbleLead, -half.x, std::max(half.x - size.x, -half.x));
  bubble.SetOffset(bubble.Offset() + Vec2(left, bottom) - now.min);
}

}  // namespace gw
