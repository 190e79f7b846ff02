#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

// Components beside a clip player, through which its clips call into the game.
namespace gw {

class ClipPlayer;
class SortingGroup;

class ClipEventRelay : public Component {
 public:
  Ref<ClipPlayer> skeletonAnimation;

 private:
  void Awake() final;
  virtual void OnClipEvent(const std::string& name) = 0;
};

// Passes every event on by name.
class SpineEventHandler final : public ClipEventRelay {
 public:
  void SetEventHandle(Callback<const std::string&> handler) { eventHandle_ = std::move(handler); }

 private:
  void OnClipEvent(const std::string& name) override { eventHandle_(name); }

  Callback<const std::string&> eventHandle_;
};

// For frame-animated units, whose clips name these two functions.
class SpriteAnimator final : public ClipEventRelay {
 public:
  void AttackEvent() const { attckAction(); }
  void IdleEvent() const { idleAction(); }

  Action attckAction, idleAction;

 private:
  void OnClipEvent(const std::string& name) override;
};

// A screen sets `action`, then plays a clip that ends with the event "OnAnimationEnd".
class AnimationEventCallback final : public ClipEventRelay {
 public:
  void OnAnimationEnd() const { action(); }

  Action action;

 private:
  void OnClipEvent(const std::string& name) override;
};

// Flashes a model white for fifteen frames, and then removes itself.
class SpineSplash final : public Component {
 public:
  // Ignored while a flash runs.
  void Splash(const Node& node);

 private:
  void Update() override;

  Ref<SortingGroup> material_;
  float alpha_ = 0;
  bool run_ = false, toWhite_ = false;
};

class SpineUtil {
 public:
  static void Splash(Node& node);
};

}  // namespace gw
