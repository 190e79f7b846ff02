#pragma once

#include "config/Row.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Task.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/scene/Node.h"

namespace gw {

namespace cfg {
struct FightUp;
}
class BuildUpdateTime;

// A build slot. It is disabled while a building stands on it.
class EmptyBuildC : public Component, public ColliderPointerListener {
 public:
  // Starts a construction that has been paid for; `address` is the building's template.
  Task<> StartBuild(Row<cfg::FightUp> row, std::string address);
  void ShowEmptyBuild(bool isShow, bool isStartInBuilding);
  // Its building has been destroyed.
  void ShowCollapse();
  void PlaySellAudio();
  void OnPointerTap() override;

  Ref<Node> Guide;  // for the tutorial's finger; absent until the countdown has loaded

  Ref<Node> emptyBaseBuild, emptyBaseInBuilding, buildCompleteEff, collapseEff;
  Ref<Node> resMinePoint;  // the home of a farm's miners
  Ref<Node> buildUIPos;
  AudioClip buildingClip, buildCompleteClip, destoryClip, sellClip;
  GW_FIELDS(emptyBaseBuild, emptyBaseInBuilding, buildCompleteEff, collapseEff, resMinePoint, buildUIPos, buildingClip,
            buildCompleteClip, destoryClip, sellClip)

 private:
  void Start() override { LoadCountdown(); }
  Task<> LoadCountdown();

  Ref<BuildUpdateTime> buildCreateTime_;
};

}  // namespace gw
