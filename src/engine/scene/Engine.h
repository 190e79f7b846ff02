#pragma once

#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/Signal.h"

namespace gw {

// The places in a frame where the engine's systems do their work, in order. Loads complete after `Io`; the
// components' updates and then the routines run after `Input`; their late updates after `Physics`; and whatever was
// destroyed goes before `Layout`.
enum class Phase { Io, Input, Navigation, Animation, Physics, Layout, Draw, Count };

struct EngineOptions {
  std::filesystem::path contentFolder;  // Empty: "content" beside the program.
  std::shared_ptr<const Clock> clock = std::make_shared<SystemClock>();
  uint64_t seed = 1;
};

// The application object and its loop, the same with a window and without. There is one at a time; the scene, all
// tasks and all single instances end with it.
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Instance();

  // A system joins the loop from its constructor: `Engine::On(Phase::Io).Add(this, &Sockets::Poll);`
  static Signal<>& On(Phase phase) { return Instance().phases_[static_cast<size_t>(phase)]; }

  // One frame of that length.
  void Step(float seconds);
  // Steps in real time, sleeping to the target frame rate, until Quit.
  void Run();

  // Ends the loop after this frame.
  void Quit() { isQuitting_ = true; }
  // The application goes to the background, or comes back.
  void SetPaused(bool paused);

  int targetFrameRate = 30;

 private:
  void RunFixedSteps();
  void EndFrame();

  Signal<> phases_[static_cast<size_t>(Phase::Count)];
  double fixedTime_ = 0;
  bool isQuitting_ = false;
};

}  // namespace gw
