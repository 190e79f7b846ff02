#include "engine/core/StopSignals.h"

#include <pthread.h>

#include <cerrno>
#include <ctime>

namespace gw {
namespace {

const sigset_t& StopSignals() {
  static const sigset_t signals = [] {
    sigset_t made;
    sigemptyset(&made);
    sigaddset(&made, SIGINT);
    sigaddset(&made, SIGTERM);
    return made;
  }();
  return signals;
}

}  // namespace

void BlockStopSignals() { pthread_sigmask(SIG_BLOCK, &StopSignals(), nullptr); }

bool TakeStopSignal() {
  const timespec now{};
  int taken = -1;
  while ((taken = sigtimedwait(&StopSignals(), nullptr, &now)) < 0 && errno == EINTR) {
  }
  return taken > 0;
}

void WaitForStopSignal() {
  int taken = 0;
  sigwait(&StopSignals(), &taken);
}

sigset_t MaskWithoutStopSignals() {
  sigset_t mask;
  pthread_sigmask(SIG_BLOCK, nullptr, &mask);
  sigdelset(&mask, SIGINT);
  sigdelset(&mask, SIGTERM);
  return mask;
}

}  // namespace gw
