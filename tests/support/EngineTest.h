#pragma once

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace gw {

// A running engine without a window, on a virtual clock. The test fails on any exception that the loop caught, unless
// the test takes it.
class EngineTest : public testing::Test {
 protected:
  static constexpr float frameTime = 1.0f / 30;

  ~EngineTest() override;

  virtual void Step(int frames = 1);
  void StepSeconds(float seconds);
  // Steps until `condition` holds, for at most `seconds`; gives whether it did.
  bool StepUntil(const std::function<bool()>& condition, float seconds = 10);

  // Puts the tree that `xml` describes into the scene.
  Ref<Node> Build(std::string_view xml, Ref<Node> parent = {});
  // The messages of the exceptions caught since the last call.
  std::vector<std::string> TakeExceptions();

  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();

 private:
  std::vector<std::string> exceptions_;
  Log::Subscription subscription_{[this](LogType type, std::string_view message, std::string_view) {
    if (type == LogType::Exception) exceptions_.emplace_back(message);
  }};
  int builtCount_ = 0;

 protected:
  std::optional<Engine> engine{std::in_place, EngineOptions{.clock = clock}};
};

}  // namespace gw
