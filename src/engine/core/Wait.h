#pragma once

#include "engine/core/Task.h"

namespace gw {

// What a task can wait for, besides another task: `co_await WaitSeconds(0.5f);`
struct [[nodiscard]] Wait : std::suspend_always {
  enum class Until { NextFrame, EndOfFrame, NextLoads, GameTime, UnscaledTime };

  void await_suspend(detail::Waiter waiter) const;

  // For the loop: notes what has become due, and resumes it at its place in the frame.
  static void BeginFrame();
  static void ResumeLoads();
  static void ResumeRoutines();
  static void ResumeEndOfFrame();

  Until until;
  float seconds = 0;
};

// Goes on after the next frame's updates, also while the game is paused.
inline Wait NextFrame() { return {{}, Wait::Until::NextFrame}; }
inline Wait EndOfFrame() { return {{}, Wait::Until::EndOfFrame}; }
// Goes on at the start of the next frame, where loads complete.
inline Wait NextLoads() { return {{}, Wait::Until::NextLoads}; }
// Game time. No time, or less, means the next frame.
inline Wait WaitSeconds(float seconds) { return seconds > 0 ? Wait{{}, Wait::Until::GameTime, seconds} : NextFrame(); }
inline Wait WaitUnscaledSeconds(float seconds) {
  return seconds > 0 ? Wait{{}, Wait::Until::UnscaledTime, seconds} : NextFrame();
}

}  // namespace gw
