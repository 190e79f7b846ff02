#pragma once

#include "engine/physics/ColliderPointer.h"
#include "engine/scene/Node.h"

namespace gw {

class HeroUnitC;
class LineRenderer;
class Particles;
class StatusC;

// Lets the player send a hero somewhere by dragging it, or its head in the hero bar. It shows a flag, a line and the
// hero's ranges meanwhile, and gives the hero a voice.
class HeroDragC : public Component, public ColliderPointerListener {
 public:
  // A drag from start to end; they read the pointer's position themselves. A release near its press is a tap, which
  // sends nobody.
  void OnClickHeroHeadDragDown();
  void OnClickHeroHeadDrag();
  void OnClickHeroHeadDragUp();

  // For controls that select a head and then send that hero with one tap.
  void OnClickHeroHeadDown();
  void OnClickUp();

  void StartLineAtHero();
  void HideFlagAndLine();
  void HideAllObj();
  // Switches the camera's pan and zoom.
  static void SetMapDrag(bool isCanDrag);

  Ref<HeroUnitC> heroUnitC;
  Ref<StatusC> statusC;
  Ref<Node> AttackRangeObj;
  Ref<Particles> AttackRangeEff, WarnRangeEff;
  GW_FIELDS(heroUnitC, statusC, AttackRangeObj, AttackRangeEff, WarnRangeEff)

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnPointerPress() override;
  void OnPointerDrag() override { OnClickHeroHeadDrag(); }
  void OnPointerRelease() override { OnClickHeroHeadDragUp(); }

  // Whether the drag has become an order, beginning it when the pointer has just gone far enough from the press.
  bool BeginOrderOnceMoved();
  void BeginOrder();
  void MoveToPlanePosition(bool isEnd);
  void SendToPointer();
  void SizeRings();
  void TimeVoices();

  Ref<Node> endFlag_;
  Ref<LineRenderer> lineRenderer_;

  // After each voice the hero keeps quiet for a while, and a little longer at first.
  bool isCanPlayMoveOrClick_ = false;
  float firstTime_ = 3;
  float waitPassTime_ = 0;
  float dragPassTime_ = 0;  // spent walking to the flag
  bool isOrderBegun_ = false;
};

}  // namespace gw
