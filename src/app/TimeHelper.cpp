/*
 * Runs actions after a delay, from the frame loop. Invoke stores an action with its due time,
 * creating the persistent helper node on first use. Update runs what is due, removes the entries
 * marked willDelete, and raises UpdateEvent only if no call broke off the pass.
 */
#include "app/TimeHelper.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace gw {
namespace {

double WallClock() { return Time::Utc() + Time::ZoneOffset(); }

}  // namespace

TimeHelper& TimeHelper::Instance() {
  static Ref<TimeHelper> instance;
  if (!instance) {
    instance = Node::Create("TimeHelper")->AddComponent<TimeHelper>();
    instance->GetNode().isPersistent = true;
  }
  return *instance;
}

std::shared_ptr<DelayMethod> TimeHelper::Invoke(Action action, float second) {
  return Instance().listDelayMethod_.emplace_back(new DelayMethod{WallClock() + second, second, std::move(action)});
}

void TimeHelper::BreakDelayMethod(const std::shared_ptr<DelayMethod>& dm) {
  if (dm) dm->Break();
}

void TimeHelper::Update() {
  bool isComplete = false;
  Guarded([&] {
    RunDueCalls();
    isComplete = true;
  });
  std::erase_if(listDelayMethod_, [](const auto& dm) { return dm->willDelete; });
  if (isComplete) UpdateEvent();
}

// By index, since a call may schedule more.
void TimeHelper::RunDueCalls() {
  for (size_t i = 0; i < listDelayMethod_.size(); ++i) {
    // A shared copy keeps the entry alive while its action runs, even if that action makes the
    // list grow.
    const auto dm = listDelayMethod_[i];
    if (dm->StartTime > WallClock()) continue;
    // Marked before the call, so an action that throws is still removed by Update and not run
    // again in the next frame.
    dm->willDelete = true;
    dm->Method();
    count_ = (count_ + 1) % MaxExcuteCount;
    // When count_ wraps to 0 the pass ends, and due calls not yet reached wait for the next
    // Update.
    if (count_ == 0) return;
  }
}

}  // namespace gw
