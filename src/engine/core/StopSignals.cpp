#include "engine/core/StopSignals.h"

#include <pthread.h>

#include <cerrno>
#include <ctime>

namespace gw {
namespace {

// Less one that the program was started with ignored, as a shell starts a job in the background with SIGINT: a blocked
// signal is kept even where it is ignored, and would be taken as a stop.
const sigset_t& StopSignals() {
  static const sigset_t signals = [] {
    sigset_t made;
    sigemptyset(&made);
    for (const int signal : {SIGINT, SIGTERM}) {
      struct sigaction now{};
      if (sigaction(signal, nullptr, &now) == 0 && now.sa_handler != SIG_IGN) sigaddset(&made, signal);
    }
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
