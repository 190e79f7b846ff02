/*
 * Drives the engine frame by frame on a virtual clock and, at the end, fails the test for
 * exceptions nobody took.
 */
#include "tests/support/EngineTest.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Templates.h"

namespace gw {

EngineTest::~EngineTest() {
  // The engine goes first, so that exceptions caught during its shutdown are still collected.
  engine.reset();
  std::set<std::string> distinct(exceptions_.begin(), exceptions_.end());
  for (const std::string& message : distinct) ADD_FAILURE() << "The loop caught: " << message;
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    clock->running += frameTime;
    engine->Step(frameTime);
  }
}

void EngineTest::StepSeconds(float seconds) { Step(RoundToInt(seconds / frameTime)); }

bool EngineTest::StepUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first frame and after the last: 10 seconds allow 300
  // frames.
  for (int frames = RoundToInt(seconds / frameTime); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

Ref<Node> EngineTest::Build(std::string_view xml, Ref<Node> parent) {
  const std::string address = fmt::format("Test{}", ++builtCount_);
  Templates::Instance().AddXml("test.xml", fmt::format(R"(<Node name="{}">{}</Node>)", address, xml));
  const Ref<Node> wrapper = Templates::Instance().Get(address);
  // Only the first element of the XML is cloned; siblings after it are ignored.
  return wrapper ? wrapper->Child(0)->Clone({std::move(parent)}) : nullptr;
}

std::vector<std::string> EngineTest::TakeExceptions() { return std::exchange(exceptions_, {}); }

}  // namespace gw
