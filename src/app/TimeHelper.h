#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace gw {

// One scheduled call.
struct DelayMethod {
  // Cancels the call. One that is due by the next pass still runs.
  void Break() { willDelete = true; }

  double StartTime;  // When it is due, on the local wall clock.
  float Second;
  Action Method;
  bool willDelete = false;
};

// Delayed calls on the wall clock, so that a battle's pause and speed do not touch them. They outlive scenes: give an
// action that captures `this` its owner, as in `Invoke({this, [this] { ... }}, 2)`.
class TimeHelper : public Component {
 public:
  static constexpr int MaxExcuteCount = 3;

  static TimeHelper& Instance();

  static std::shared_ptr<DelayMethod> Invoke(Action action, float second);
  // Takes an absent or finished call too.
  static void BreakDelayMethod(const std::shared_ptr<DelayMethod>& dm);

  Signal<> UpdateEvent, LateUpdateEvent;

 private:
  void Update() override;
  void LateUpdate() override { LateUpdateEvent(); }
  void RunDueCalls();

  std::vector<std::shared_ptr<DelayMethod>> listDelayMethod_;
  int count_ = 0;  // Calls run in the current budget, which may span frames.
};

}  // namespace gw
