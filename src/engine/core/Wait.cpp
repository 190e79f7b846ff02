#include "engine/core/Wait.h"

#include <map>

#include "engine/core/Singleton.h"
#include "engine/core/Time.h"

namespace gw {
namespace {

using TaskList = std::vector<std::shared_ptr<detail::TaskState>>;
using Timetable = std::multimap<double, std::shared_ptr<detail::TaskState>>;

struct Waiting : Singleton<Waiting> {
  TaskList nextFrame, endOfFrame, nextLoads;
  TaskList dueRoutines, dueLoads;
  Timetable gameTime, unscaledTime;
};

void TakeDue(Timetable& timetable, double now, TaskList& due) {
  // Frame times are floats, so their sum can fall a hair short of the time that they were meant to reach.
  const auto end = timetable.upper_bound(now + 1e-6);
  for (auto entry = timetable.begin(); entry != end; ++entry) due.push_back(std::move(entry->second));
  timetable.erase(timetable.begin(), end);
}

void ResumeAll(TaskList& tasks) {
  for (const auto& task : std::exchange(tasks, {})) task->Resume();
}

}  // namespace

void Wait::await_suspend(detail::Waiter waiter) const {
  Waiting& waiting = Waiting::Instance();
  auto task = waiter.state.shared_from_this();
  switch (until) {
    case Until::NextFrame: waiting.nextFrame.push_back(std::move(task)); break;
    case Until::EndOfFrame: waiting.endOfFrame.push_back(std::move(task)); break;
    case Until::NextLoads: waiting.nextLoads.push_back(std::move(task)); break;
    case Until::GameTime: waiting.gameTime.emplace(Time::Now() + seconds, std::move(task)); break;
    case Until::UnscaledTime: waiting.unscaledTime.emplace(Time::UnscaledNow() + seconds, std::move(task)); break;
  }
}

void Wait::BeginFrame() {
  Waiting& waiting = Waiting::Instance();
  waiting.dueLoads = std::exchange(waiting.nextLoads, {});
  waiting.dueRoutines = std::exchange(waiting.nextFrame, {});
  TakeDue(waiting.gameTime, Time::Now(), waiting.dueRoutines);
  TakeDue(waiting.unscaledTime, Time::UnscaledNow(), waiting.dueRoutines);
}

void Wait::ResumeLoads() { ResumeAll(Waiting::Instance().dueLoads); }
void Wait::ResumeRoutines() { ResumeAll(Waiting::Instance().dueRoutines); }
void Wait::ResumeEndOfFrame() { ResumeAll(Waiting::Instance().endOfFrame); }

}  // namespace gw
