#pragma once

#include <memory>

#include "engine/core/Clock.h"

namespace gw {

// The clocks of the running client, in seconds.
class Time {
 public:
  static constexpr float fixedDeltaTime = 0.02f;

  // The length of this frame in game time, which follows the scale.
  static float DeltaTime() { return deltaTime_; }
  static float UnscaledDeltaTime() { return unscaledDeltaTime_; }
  // The sum of all frames so far, scaled and unscaled.
  static double Now() { return now_; }
  static double UnscaledNow() { return unscaledNow_; }
  static int64_t Frame() { return frame_; }

  // 0 pauses and 2 doubles game time, from the next frame on. The scale outlives scenes.
  static float Scale() { return scale_; }
  static void SetScale(float scale) { scale_ = scale > 0 ? scale : 0; }

  // Real time since the start: it ignores the scale and counts on in the background.
  static double Realtime() { return clock_->Running() - start_; }
  static double Utc() { return clock_->Utc(); }
  static int ZoneOffset() { return clock_->ZoneOffset(); }
  static DateTime LocalNow() { return DateTime::FromUnix(Utc(), ZoneOffset()); }

  // For the loop.
  static void Reset(std::shared_ptr<const Clock> clock);
  static void BeginFrame(float seconds);

 private:
  static inline std::shared_ptr<const Clock> clock_ = std::make_shared<SystemClock>();
  static inline double start_ = 0, now_ = 0, unscaledNow_ = 0;
  static inline float deltaTime_ = 0, unscaledDeltaTime_ = 0, scale_ = 1;
  static inline int64_t frame_ = 0;
};

}  // namespace gw
