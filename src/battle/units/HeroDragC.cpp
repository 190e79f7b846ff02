/*
 * Turns a drag, or a tap, into a move order for one hero. A press shows the rings and holds the
 * camera still; once the pointer has moved far enough, BeginOrder drops the target and takes a
 * flag and a line, which follow the pointer until the release stores the destination and starts
 * the walk. Two flags on the hero carry the state: isDragging while the pointer is down, isDragPro
 * from the start of the order until arrival.
 */
#include "battle/units/HeroDragC.h"

#include "battle/units/BattleLevel.h"
#include "battle/units/HeroUnitC.h"
#include "battle/units/SpawnPlayerC.h"
#include "battle/units/StatusC.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Particles.h"
#include "engine/render/Shapes.h"
#include "engine/render/TouchCamera.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Input.h"
#include "player/TempDataSave.h"

namespace gw {

GW_COMPONENT(HeroDragC)

namespace {

constexpr float kRayLength = 1000;
constexpr float kLineHeight = 0.5f;
constexpr float kMoveVoiceSeconds = 3;
constexpr float kSilenceSeconds = 10;

bool IsArena() { return TempDataSave::Instance().isInPvp; }

Vec3 AtLineHeight(Vec3 point) { return {point.x, kLineHeight, point.z}; }

std::optional<Vec3> GroundUnderPointer() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Camera::ScreenRay ray = camera->ScreenPointToRay(Input::PointerPosition());
  // Only the ground layer counts, so a unit under the pointer does not stop the ray.
  const std::optional<RayHit> hit = Physics::Raycast(ray.origin, ray.direction, kRayLength, MaskOf(groundLayer));
  return hit ? std::optional(hit->point) : std::nullopt;
}

}  // namespace

void HeroDragC::Awake() { AttackRangeObj->SetActive(false); }

// The release of a drag that outlasts the hero's body reaches nobody.
void HeroDragC::OnDestroy() {
  if (heroUnitC && heroUnitC->isDragging) SetMapDrag(true);
}

void HeroDragC::SetMapDrag(bool isCanDrag) {
  const Ref<Camera> camera = Camera::Main();
  if (const Ref<TouchCamera> touch = camera ? camera->GetComponent<TouchCamera>() : nullptr)
    touch->SetEnabled(isCanDrag);
}

void HeroDragC::OnPointerPress() {
  // A press on a widget is left to that widget, and copies take no orders.
  if (!IsArena() && !Input::IsOverWidget(Input::PressPosition()) && heroUnitC->IsRealHero()) OnClickHeroHeadDragDown();
}

// The press only shows the ranges: the order begins once the pointer has really moved, so that a tap leaves the hero
// to its fight.
void HeroDragC::OnClickHeroHeadDragDown() {
  // Comes before the test for a fallen hero, as the release frees the camera in either case.
  SetMapDrag(false);
  heroUnitC->isDragging = true;
  isOrderBegun_ = false;
  if (heroUnitC->IsDown()) return;
  AttackRangeObj->SetActive(true);
  SizeRings();
  if (std::exchange(isCanPlayMoveOrClick_, false)) statusC->PlayOneOf(statusC->clickHeroClips);
}

void HeroDragC::OnClickHeroHeadDrag() {
  // The last test may begin the order, so it must come after those that rule one out.
  if (IsArena() || !heroUnitC->isDragging || heroUnitC->IsDown() || !BeginOrderOnceMoved()) return;
  MoveToPlanePosition(false);
}

void HeroDragC::OnClickHeroHeadDragUp() {
  SetMapDrag(true);
  // A release without a press that began here ends at this point, with the camera already freed.
  if (!std::exchange(heroUnitC->isDragging, false)) return;
  AttackRangeObj->SetActive(false);
  if (!heroUnitC->IsDown() && BeginOrderOnceMoved()) SendToPointer();
}

bool HeroDragC::BeginOrderOnceMoved() {
  // Once begun, an order stays begun: a pointer that goes back to its press and lets go there
  // still sends the hero.
  if (isOrderBegun_ || !Input::IsFarFromPress(Input::PointerPosition())) return isOrderBegun_;
  BeginOrder();
  return isOrderBegun_ = true;
}

void HeroDragC::OnClickHeroHeadDown() {
  if (IsArena() || heroUnitC->IsDown() || !heroUnitC->IsRealHero()) return;
  int& selected = TempDataSave::Instance().selectHeroHeadHeroId;
  // A second tap on the selected head clears the selection, and 0 stands for none. Another head
  // first takes the icon off the slot that had it.
  if (selected == heroUnitC->UnitId) {
    selected = 0;
    return;
  }
  if (HeroSlot* slot = BattleLevel::Instance().FindOptUIItem(selected)) slot->HideSelectIcon();
  selected = heroUnitC->UnitId;
}

void HeroDragC::OnClickUp() {
  if (heroUnitC->IsDown()) return;
  BeginOrder();
  SendToPointer();
}

void HeroDragC::BeginOrder() {
  // Together these keep the hero from fighting on the way: while isDragPro holds, HeroUnitC::Act
  // drops any target it is given.
  heroUnitC->AttackTarget = nullptr;
  heroUnitC->isDragPro = true;

  // Flag and line are kept by UnitId, so the old ones must be given back before new ones are taken
  // under the same id.
  HideFlagAndLine();
  endFlag_ = heroUnitC->spawnPlayerC->SetEndFlagUse(heroUnitC->UnitId);
  const Ref<Node> line = heroUnitC->spawnPlayerC->SetLineUse(heroUnitC->UnitId);
  if (!line) return;
  lineRenderer_ = line->GetComponent<LineRenderer>();
  const Vec3 start = AtLineHeight(heroUnitC->Position());
  // The line has no length until MoveToPlanePosition moves its far end.
  lineRenderer_->SetEnds(start, start);
  line->SetActive(true);
}

void HeroDragC::SendToPointer() {
  heroUnitC->EndAnimLock();
  // Stores the destination that the walk then reads back, so the two cannot change places.
  MoveToPlanePosition(true);
  heroUnitC->MoveToPosition(heroUnitC->moveEndWorldPos(), heroUnitC->MoveSpeed);
}

void HeroDragC::MoveToPlanePosition(bool isEnd) {
  std::optional<Vec3> point = GroundUnderPointer();
  if (!point) return;
  // The flag and the destination take the hero's own height, whatever the ray has hit.
  point->y = heroUnitC->Position().y;
  if (endFlag_) {
    endFlag_->SetActive(true);
    endFlag_->SetPosition(*point);
  }
  if (lineRenderer_) lineRenderer_->points.back() = AtLineHeight(*point);
  if (!isEnd) return;
  heroUnitC->navMeshAgent->SetEnabled(true);
  heroUnitC->SetMoveEndWorldPos(*point);
}

void HeroDragC::StartLineAtHero() {
  if (lineRenderer_) lineRenderer_->points.front() = AtLineHeight(heroUnitC->Position());
}

void HeroDragC::HideFlagAndLine() {
  // An opponent may have the id of one of the player's heroes, but never its marks.
  if (!endFlag_ && !lineRenderer_) return;
  heroUnitC->spawnPlayerC->DetEndFlagUse(heroUnitC->UnitId);
  heroUnitC->spawnPlayerC->DetLineUse(heroUnitC->UnitId);
}

void HeroDragC::HideAllObj() {
  AttackRangeObj->SetActive(false);
  HideFlagAndLine();
}

void HeroDragC::Update() {
  if (AttackRangeObj->ActiveSelf()) SizeRings();
  TimeVoices();
}

void HeroDragC::SizeRings() {
  // A range of 5 gives a radius of 4.2 and 100 particles. The number grows with the radius, so a
  // wide ring is as dense as a small one.
  AttackRangeEff->radius = heroUnitC->AttackRange * 0.84f;
  AttackRangeEff->burst = RoundToInt(heroUnitC->AttackRange * 20);
  // In the arena a hero sees the whole field, and no ring can show that.
  const float warnRange = heroUnitC->IsInPVP ? 0 : heroUnitC->WarnRange;
  WarnRangeEff->radius = warnRange / 5 * 4.2f;
  WarnRangeEff->burst = RoundToInt(warnRange / 5 * 50);
}

void HeroDragC::TimeVoices() {
  if (!isCanPlayMoveOrClick_) {
    dragPassTime_ = 0;
    waitPassTime_ += Time::DeltaTime();
    // The first silence lasts 13 seconds and later ones 10, since firstTime_ is then cleared.
    if (waitPassTime_ < kSilenceSeconds + firstTime_) return;
    waitPassTime_ = firstTime_ = 0;
    isCanPlayMoveOrClick_ = true;
  }
  // Counts unbroken walking under an order; arrival or a new drag sets it back to 0. A click's
  // voice also ends it, by starting the silence above.
  dragPassTime_ = heroUnitC->isDragPro && !heroUnitC->isDragging ? dragPassTime_ + Time::DeltaTime() : 0;
  if (dragPassTime_ < kMoveVoiceSeconds) return;
  statusC->PlayOneOf(statusC->dragHeroClips);
  isCanPlayMoveOrClick_ = false;
}

}  // namespace gw
