#pragma once

#include "engine/core/Singleton.h"
#include "engine/core/Task.h"
#include "engine/scene/Node.h"

namespace gw {

class GuideBaseView;

// The tutorial's steps, in order: each is named after what the player is to tap.
struct GuideStep {
  enum : int {
    MainCity = 1,
    FarmOption,
    FarmConfirm,
    CallHero,
    CallSoldier,
    EmptySlot,
    FactoryOption,
    FactoryConfirm,
    LineUpButton,
    LineUpHero,
    LineUpConfirm,
    // From here to 19 a level of the chapter map and its fight button take turns.
    FirstLevel,
    FirstFight,
    Finished = 20
  };
};

// Leads a new player through the tutorial. Only the current step is admitted, so screens call it unconditionally.
class GuideCtrl : public Singleton<GuideCtrl> {
 public:
  static constexpr int kTutorialLevel = 11;

  static int ClientStep() { return Instance().clientStep_; }
  // The tutorial switch.
  static bool IsOn();
  // Starts over from the step that the server has saved.
  static void Init(Ref<GuideBaseView> overlay);

  // Points the finger at a widget. These three give whether they did anything.
  static bool CheckGuide(int clientStep, const Ref<Node>& target);
  // Completes the step, on the client only.
  static bool SaveGuide(int clientStep);
  // Passes over what is left of a building lesson.
  static bool SkipGuide();
  // Takes the finger and the bubble away without completing the step.
  static void StopFinger();

  // After a won campaign level.
  static Task<> SaveGuideToServer();
  // After the line-up was saved: ends its lesson, and gives whether that was under way.
  static bool SaveGuideToServer2();

  // Where the finger goes when the first lesson is skipped; the battle's HUD sets it.
  Ref<Node> firstHeroButton;

 private:
  void Complete(int step);

  int clientStep_ = GuideStep::MainCity;
  Ref<GuideBaseView> overlay_;
};

}  // namespace gw
