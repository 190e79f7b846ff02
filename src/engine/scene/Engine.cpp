/*
 * Ties the life of the scene, the tasks and the single instances to one engine object, and fixes
 * the order of work in a frame. Run measures real time and feeds it to Step, which alternates the
 * systems' phases with component steps and waiting tasks. What was destroyed is cleared away
 * before Layout and Draw.
 */
#include "engine/scene/Engine.h"

#include <chrono>
#include <thread>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/io/Content.h"
#include "engine/scene/Scene.h"

namespace gw {
namespace {

// After a stall the game slows down rather than leaps.
constexpr float longestFrame = 0.1f;

Engine* current = nullptr;

}  // namespace

Engine::Engine(EngineOptions options) {
  if (current) throw std::logic_error("an engine is running already");
  current = this;
  EndSingletons();
  Time::Reset(std::move(options.clock));
  Random::Seed(options.seed);
  if (!options.contentFolder.empty()) Content::Instance().SetFolder(std::move(options.contentFolder));
}

Engine::~Engine() {
  Scene& scene = Scene::Instance();
  // The quit hooks still see the whole scene. Tasks stop before the buried nodes are freed, since
  // their locals may point there, and once more for tasks started while the single instances
  // ended.
  scene.NotifyQuit();
  scene.Clear();
  detail::TaskState::StopAll();
  scene.FreeBuried();
  EndSingletons();
  detail::TaskState::StopAll();
  current = nullptr;
}

Engine& Engine::Instance() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

void Engine::Step(float seconds) {
  Scene& scene = Scene::Instance();
  Time::BeginFrame(seconds);
  Wait::BeginFrame();
  On(Phase::Io)();
  Wait::ResumeLoads();
  scene.RunStarts();
  On(Phase::Input)();
  RunFixedSteps();
  scene.RunStep(Scene::Step::Update);
  Wait::ResumeRoutines();
  for (const Phase phase : {Phase::Navigation, Phase::Animation, Phase::Physics}) {
    // Repeated before each phase, so that components created by updates, routines or the previous
    // phase are started first.
    scene.RunStarts();
    On(phase)();
  }
  scene.RunStep(Scene::Step::Late);
  EndFrame();
  On(Phase::Layout)();
  On(Phase::Draw)();
}

void Engine::RunFixedSteps() {
  // The remainder carries over: with a step of 0.02, time 0.05 gives two steps and leaves 0.01 for
  // later.
  for (; fixedTime_ + Time::fixedDeltaTime <= Time::Now(); fixedTime_ += Time::fixedDeltaTime) {
    Scene::Instance().RunStep(Scene::Step::Fixed);
  }
}

// The frames of stopped tasks go before the objects that their locals may point at.
void Engine::EndFrame() {
  Wait::ResumeEndOfFrame();
  Scene::Instance().DestroyDoomed();
  detail::TaskState::Sweep();
  Scene::Instance().FreeBuried();
}

void Engine::Run() {
  using Seconds = std::chrono::duration<float>;
  auto frameStart = std::chrono::steady_clock::now();
  while (!isQuitting_) {
    // Counted from the start of the last frame, so its work is part of the interval; a rate of 0
    // counts as 1.
    std::this_thread::sleep_until(frameStart + std::chrono::nanoseconds(std::nano::den / std::max(targetFrameRate, 1)));
    const auto previous = std::exchange(frameStart, std::chrono::steady_clock::now());
    Step(std::min(Seconds(frameStart - previous).count(), longestFrame));
  }
}

void Engine::SetPaused(bool paused) { Scene::Instance().NotifyPause(paused); }

}  // namespace gw
