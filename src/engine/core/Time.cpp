#include "engine/core/Time.h"

namespace gw {

void Time::Reset(std::shared_ptr<const Clock> clock) {
  clock_ = std::move(clock);
  start_ = clock_->Running();
  now_ = unscaledNow_ = deltaTime_ = unscaledDeltaTime_ = 0;
  frame_ = 0;
  scale_ = 1;
}

void Time::BeginFrame(float seconds) {
  ++frame_;
  unscaledDeltaTime_ = seconds;
  deltaTime_ = seconds * scale_;
  unscaledNow_ += unscaledDeltaTime_;
  now_ += deltaTime_;
}

}  // namespace gw
