#include "engine/core/Console.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>

namespace gw {
namespace {

// A write into a pipe without a reader signals the thread that wrote, and a program that leaves SIGPIPE at its default,
// as the client does, would end there; so the signal is held back for the write, and one that the write raised is taken
// away before it is let through.
class PipeSignalHeld {
 public:
  PipeSignalHeld() {
    sigemptyset(&pipeSignal_);
    sigaddset(&pipeSignal_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal_, &before_);
    sigset_t pending;
    wasPending_ = sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
  }
  PipeSignalHeld(const PipeSignalHeld&) = delete;
  ~PipeSignalHeld() {
    if (raised_ && !wasPending_) {
      const timespec now{};
      while (sigtimedwait(&pipeSignal_, nullptr, &now) < 0 && errno == EINTR) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
  }

  void Raised() { raised_ = true; }

 private:
  sigset_t pipeSignal_{}, before_{};
  bool wasPending_ = false, raised_ = false;
};

void WriteWithPipeSignalHeld(int descriptor, std::string_view text) {
  PipeSignalHeld held;
  while (!text.empty()) {
    const ssize_t written = write(descriptor, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno == EPIPE) held.Raised();
    if (written <= 0) break;
    text.remove_prefix(static_cast<size_t>(written));
  }
}

}  // namespace

// errno is put back once the guard has ended, since taking the signal away may change it too.
void WriteWhole(int descriptor, std::string_view text) noexcept {
  const int savedError = errno;
  WriteWithPipeSignalHeld(descriptor, text);
  errno = savedError;
}

void OpenStandardDescriptors() noexcept {
  for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(standard, F_GETFD) >= 0 || errno != EBADF) continue;
    // The lowest free number is the one that is closed, as those below it are open.
    const int opened = open("/dev/null", O_RDWR);
    if (opened >= 0 && opened != standard) close(opened);
  }
}

}  // namespace gw
