#pragma once

#include <httplib.h>

#include <thread>

#include "engine/io/InFlight.h"
#include "tests/support/EngineTest.h"

namespace gw {

// An engine beside a real HTTP server. Frames slow down while a request is in flight, so that it gets its time.
class LoopbackHttpTest : public EngineTest {
 protected:
  ~LoopbackHttpTest() override {
    engine.reset();
    http.stop();
    if (thread_.joinable()) thread_.join();
  }

  // Call it once the routes are set. Gives the base address.
  std::string Serve() {
    const int port = http.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::yield();
    return fmt::format("http://127.0.0.1:{}", port);
  }

  void Step(int frames = 1) override {
    if (InFlight::Requests() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EngineTest::Step(frames);
  }

  bool Await(const std::function<bool()>& condition) { return StepUntil(condition, 300); }

  httplib::Server http;

 private:
  std::thread thread_;
};

}  // namespace gw
