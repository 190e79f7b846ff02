// The lock that keeps a second server off a data folder, where starts meet: one that is refused, one that locks just
// as another goes, one that finds another's lock where its own was.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <net/if.h>
#include <poll.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/ptrace.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "engine/io/Files.h"
#include "tests/server/ServerTest.h"
#include "tests/support/ScratchFolder.h"

namespace gw::server {
namespace {

using testing::HasSubstr;

constexpr const char* kNeedsTracing = "This needs the right to trace a process.";
// An id that no user or group of the system has.
constexpr uid_t kUserOfNoOne = 54321;

// The server's own program, held by the test as it locks its data folder, so that the test can do there and then
// what another start could do at that moment only by chance. It is traced until then, and killed at the end.
class HeldAtLock {
 public:
  // Just before it locks the folder's lock file, once it has locked it, or once it has also written its process id
  // there.
  enum class Moment { BeforeLocking, Locked, Held };

  HeldAtLock(const std::filesystem::path& dataDir, Moment moment) {
    const std::string program =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "gravelwyn-server").string();
    const std::string folder = dataDir.string();
    std::vector<const char*> arguments = {program.c_str(), "--data-dir",   folder.c_str(), "--token",
                                          "token",         "--pay-secret", "secret",       nullptr};
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    pid = fork();
    if (pid == 0) {
      dup2(ends[1], STDOUT_FILENO);
      dup2(ends[1], STDERR_FILENO);
      if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(kUntraceable);
      raise(SIGSTOP);
      execv(program.c_str(), const_cast<char* const*>(arguments.data()));
      _exit(127);
    }
    close(ends[1]);
    output = ends[0];
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) throw std::runtime_error("cannot start the server");
    if (!WIFSTOPPED(status)) {
      hasEnded = true;
      if (WIFEXITED(status) && WEXITSTATUS(status) == kUntraceable) return;
      throw std::runtime_error("the server ended before it was traced");
    }
    isTraced = true;
    ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACEEXEC | PTRACE_O_EXITKILL);
    try {
      StepTo(moment);
    } catch (...) {
      End();
      throw;
    }
  }
  HeldAtLock(const HeldAtLock&) = delete;
  ~HeldAtLock() { End(); }

  // Whether the system let the test trace it: a container may not.
  bool IsTraced() const { return isTraced; }

  // Lets it run on to the return of its `count`th `flock` from here, which then fails with `error` as the system's
  // answer, as it would on a file system that cannot lock.
  void FailLock(int count, int error) {
    for (;;) {
      const __ptrace_syscall_info call = NextCall("the server ended before it locked as often as expected");
      if (call.op == PTRACE_SYSCALL_INFO_ENTRY && lastCall == SYS_rt_sigtimedwait)
        throw std::runtime_error("the server serves without having locked as often as expected");
      if (call.op != PTRACE_SYSCALL_INFO_EXIT || lastCall != SYS_flock || --count > 0) continue;
      user_regs_struct registers{};
      ptrace(PTRACE_GETREGS, pid, nullptr, &registers);
      registers.rax = static_cast<unsigned long long>(-error);
      ptrace(PTRACE_SETREGS, pid, nullptr, &registers);
      return;
    }
  }
  pid_t Pid() const { return pid; }

  // Lets it go on, and waits until it serves or has ended: whether it serves. What it said is in `said`.
  bool Resume() {
    ptrace(PTRACE_DETACH, pid, nullptr, nullptr);
    constexpr int kPatienceMs = 30'000;
    pollfd wait{.fd = output, .events = POLLIN};
    char buffer[512];
    ssize_t size = 1;
    const auto serves = [&] { return said.find("game server:") != std::string::npos; };
    while (!serves() && size > 0 && poll(&wait, 1, kPatienceMs) == 1) {
      size = read(output, buffer, sizeof buffer);
      said.append(buffer, std::max<ssize_t>(size, 0));
    }
    if (serves()) return true;
    int status = 0;
    hasEnded = waitpid(pid, &status, 0) == pid;
    return false;
  }

  std::string said;

 private:
  void End() {
    if (!hasEnded) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    hasEnded = true;
    close(std::exchange(output, -1));
  }

  // Runs it a system call at a time up to the entry of its first `flock`, to its return, or past it to the return of
  // its next write.
  void StepTo(Moment moment) {
    bool isLocked = false;
    for (;;) {
      const __ptrace_syscall_info call = NextCall("the server ended before it locked its folder");
      if (call.op == PTRACE_SYSCALL_INFO_ENTRY) {
        if (lastCall == SYS_flock && moment == Moment::BeforeLocking) return;
        // It waits for the signal to stop once it serves.
        if (lastCall == SYS_rt_sigtimedwait)
          throw std::runtime_error("the server serves without having locked its folder");
      } else if (call.op == PTRACE_SYSCALL_INFO_EXIT && lastCall == SYS_flock) {
        if (call.exit.rval != 0) throw std::runtime_error("the server could not lock its folder");
        if (moment == Moment::Locked) return;
        isLocked = true;
      } else if (call.op == PTRACE_SYSCALL_INFO_EXIT && isLocked &&
                 (lastCall == SYS_pwrite64 || lastCall == SYS_write)) {
        return;
      }
    }
  }

  // Runs it to its next stop at the entry or the return of a system call, handing its own signals on. The call that it
  // entered last is then `lastCall`.
  __ptrace_syscall_info NextCall(const char* ending) {
    for (int signal = 0;;) {
      int status = 0;
      if (ptrace(PTRACE_SYSCALL, pid, nullptr, signal) != 0 || waitpid(pid, &status, 0) != pid) {
        throw std::runtime_error(fmt::format("cannot trace the server: {}", strerror(errno)));
      }
      if (!WIFSTOPPED(status)) {
        hasEnded = true;
        throw std::runtime_error(ending);
      }
      signal = 0;
      if (WSTOPSIG(status) == (SIGTRAP | 0x80)) {
        __ptrace_syscall_info call{};
        ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof call, &call);
        if (call.op == PTRACE_SYSCALL_INFO_ENTRY) lastCall = static_cast<long>(call.entry.nr);
        return call;
      }
      // Its own signals go on to it; the stop at the start of the program is the tracer's.
      if (status >> 16 != PTRACE_EVENT_EXEC) signal = WSTOPSIG(status);
    }
  }

  static constexpr int kUntraceable = 126;

  pid_t pid = -1;
  int output = -1;
  long lastCall = -1;
  bool hasEnded = false;
  bool isTraced = false;
};

// A lock as a server holds it: locked, with its process id in it. Let go with this object.
class HeldLock {
 public:
  explicit HeldLock(const std::filesystem::path& file)
      : descriptor(open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600)) {
    const std::string pid = std::to_string(getpid());
    EXPECT_EQ(flock(descriptor, LOCK_EX | LOCK_NB), 0) << file << ": " << strerror(errno);
    EXPECT_EQ(write(descriptor, pid.data(), pid.size()), static_cast<ssize_t>(pid.size()));
  }
  HeldLock(const HeldLock&) = delete;
  ~HeldLock() { close(descriptor); }

 private:
  int descriptor;
};

// As a server that was killed leaves its lock.
void LeaveLock(const std::filesystem::path& file, std::string_view pid) {
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  EXPECT_EQ(write(descriptor, pid.data(), pid.size()), static_cast<ssize_t>(pid.size())) << file;
  close(descriptor);
}

ino_t InodeOf(const std::filesystem::path& file) {
  struct stat status{};
  return lstat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

class ServerFolderLock : public ServerTest {
 protected:
  // A database with an account in it, and no lock.
  ServerFolderLock() {
    LocalServer(Options(data)).Prepare({.kind = Kind::Fresh});
    std::filesystem::remove(Lock());
  }

  std::filesystem::path Lock() const { return data / "lock"; }

  const ScratchFolder folder;
  const std::filesystem::path data = folder.path / "data";
};

// A start that is refused takes away the lock that it made. A second start that opened that lock just before, and
// locks it just after, holds a lock of no name, which no later server sees: either it is refused, or two servers
// write the one database, each over what the other saved.
TEST_F(ServerFolderLock, OfTwoStartsAfterARefusedOneThatTookItsLockAwayOnlyOneServes) {
  std::optional<HeldLock> refused(std::in_place, Lock());
  HeldAtLock opened(data, HeldAtLock::Moment::BeforeLocking);
  if (!opened.IsTraced()) GTEST_SKIP() << kNeedsTracing;
  std::filesystem::remove(Lock());
  refused.reset();
  const bool firstServes = opened.Resume();

  std::optional<LocalServer> second;
  std::string refusal;
  try {
    second.emplace(Options(data));
  } catch (const std::runtime_error& failure) {
    refusal = failure.what();
  }
  const bool secondServes = second.has_value();
  EXPECT_FALSE(firstServes && secondServes) << "Both serve the folder.";
  EXPECT_TRUE(firstServes || secondServes) << opened.said << "\n" << refusal;
  if (!firstServes) EXPECT_THAT(opened.said, HasSubstr(Lock().string())) << opened.said;
}

// Found once the lock is held: the refused start takes its own lock away, but not another server's that took the
// lock's name meanwhile, since a third server would then start beside that one.
TEST_F(ServerFolderLock, AStartRefusedOnceItHoldsTheLockLeavesAnotherServersLockInItsPlace) {
  WriteFileAtomically(data / "accounts.sqlite", std::string(4096, 'x'));
  HeldAtLock refused(data, HeldAtLock::Moment::Held);
  if (!refused.IsTraced()) GTEST_SKIP() << kNeedsTracing;
  std::filesystem::remove(Lock());
  const HeldLock another(Lock());
  const ino_t anothers = InodeOf(Lock());
  EXPECT_FALSE(refused.Resume());
  EXPECT_THAT(refused.said, HasSubstr((data / "accounts.sqlite").string()));

  EXPECT_EQ(InodeOf(Lock()), anothers);
  EXPECT_EQ(ReadFile(Lock()), std::to_string(getpid()));
  EXPECT_THAT([&] { LocalServer third(Options(data)); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr(fmt::format("process {}", getpid()))));
}

// What happens to the file called `name` in the folder for as long as this object watches: made, written, changed in
// mode or owner, or taken away. Being looked at counts for nothing.
class FileWatch {
 public:
  FileWatch(const std::filesystem::path& folder, std::string name)
      : name(std::move(name)), watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    uint32_t all = 0;
    for (const auto& [mask, what] : kChanges) all |= mask;
    EXPECT_GE(inotify_add_watch(watch, folder.c_str(), all), 0) << strerror(errno);
  }
  FileWatch(const FileWatch&) = delete;
  ~FileWatch() { close(watch); }

  // What has been done to it so far, in order.
  std::vector<std::string> Seen() const {
    std::vector<std::string> seen;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t size = 0; (size = read(watch, buffer, sizeof buffer)) > 0;) {
      for (const char* at = buffer; at < buffer + size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        for (const auto& [mask, what] : kChanges) {
          if (event->len > 0 && event->name == name && (event->mask & mask) != 0) seen.emplace_back(what);
        }
        at += sizeof(inotify_event) + event->len;
      }
    }
    return seen;
  }

 private:
  static constexpr std::pair<uint32_t, const char*> kChanges[] = {
      {IN_CREATE, "made"},       {IN_MODIFY, "written"},    {IN_CLOSE_WRITE, "closed after writing"},
      {IN_ATTRIB, "changed"},    {IN_DELETE, "taken away"}, {IN_MOVED_FROM, "moved away"},
      {IN_MOVED_TO, "put there"}};

  std::string name;
  int watch;
};

// The files are checked before the lock is made or locked. A start refused on one leaves no lock, not even for a
// moment, in which another start could open it and then hold a lock of no name; and a lock that a server left
// behind when it was killed keeps the process id of that server.
TEST_F(ServerFolderLock, AStartRefusedOnAFileOfTheFolderNeitherMakesNorWritesTheLock) {
  struct Case {
    const char* what;
    std::function<void()> spoil, mend;
  };
  const std::filesystem::path database = data / "accounts.sqlite", journal = data / "accounts.sqlite-wal",
                              other = data / "notes.txt";
  const Case cases[] = {
      {"a database that others may write", [&] { EXPECT_EQ(chmod(database.c_str(), 0666), 0); },
       [&] { EXPECT_EQ(chmod(database.c_str(), 0600), 0); }},
      {"a journal that is a link", [&] { std::filesystem::create_symlink(folder.path / "elsewhere", journal); },
       [&] { std::filesystem::remove(journal); }},
      {"a folder that others may read, holding another file",
       [&] {
         WriteFileAtomically(other, "keep me");
         EXPECT_EQ(chmod(data.c_str(), 0755), 0);
       },
       [&] {
         EXPECT_EQ(chmod(data.c_str(), 0700), 0);
         std::filesystem::remove(other);
       }},
  };
  const std::string killed = "4321";
  for (const Case& test : cases) {
    for (const bool isLeft : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, {}", test.what, isLeft ? "a lock left behind" : "no lock"));
      std::filesystem::remove(Lock());
      if (isLeft) LeaveLock(Lock(), killed);
      test.spoil();
      const FileWatch watch(data, "lock");
      EXPECT_THROW([&] { LocalServer refused(Options(data)); }(), std::runtime_error);
      EXPECT_THAT(watch.Seen(), testing::IsEmpty());
      EXPECT_EQ(std::filesystem::exists(Lock()), isLeft);
      if (isLeft) EXPECT_EQ(ReadFile(Lock()), killed);
      test.mend();
    }
  }
  EXPECT_NO_THROW(LocalServer started(Options(data)));
}

// A start that made the lock and lost it to another start, which locked it first, takes away no lock: the file is the
// other's, and a third start would run beside it once it was gone.
TEST_F(ServerFolderLock, AStartThatMadeTheLockAndLostItToAnotherLeavesTheOthersLock) {
  HeldAtLock made(data, HeldAtLock::Moment::BeforeLocking);
  if (!made.IsTraced()) GTEST_SKIP() << kNeedsTracing;
  const ino_t itsOwn = InodeOf(Lock());
  ASSERT_NE(itsOwn, 0u);
  const LocalServer other(Options(data));
  const std::string holder = fmt::format("process {}", getpid());
  EXPECT_FALSE(made.Resume());
  EXPECT_THAT(made.said, HasSubstr(holder));

  EXPECT_EQ(InodeOf(Lock()), itsOwn);
  EXPECT_EQ(ReadFile(Lock()), std::to_string(getpid()));
  EXPECT_THAT([&] { LocalServer third(Options(data)); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(holder)));
}

// Whether the program has ended within a few seconds.
bool EndsSoon(ServerProgram& program) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (program.IsRunning() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return !program.IsRunning();
}

// A start that opened the lock of a server that then stopped, and locks it once the stop has taken it away, holds a
// file of no name: it opens the folder's lock again, and serves.
TEST_F(ServerFolderLock, AStartThatLocksTheLockThatAStopTookAwayTakesANewOne) {
  const Opened null("/dev/null");
  ServerProgram stopped(data, {null.descriptor, null.descriptor, null.descriptor});
  ASSERT_TRUE(stopped.AwaitServing());
  HeldAtLock opened(data, HeldAtLock::Moment::BeforeLocking);
  if (!opened.IsTraced()) GTEST_SKIP() << kNeedsTracing;
  ASSERT_EQ(kill(stopped.Pid(), SIGTERM), 0);
  ASSERT_TRUE(EndsSoon(stopped));
  ASSERT_FALSE(std::filesystem::exists(Lock()));
  EXPECT_TRUE(opened.Resume()) << opened.said;
  EXPECT_TRUE(std::filesystem::exists(Lock()));
  EXPECT_THAT([&] { LocalServer second(Options(data)); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("is in use by another server")));
}

// What the server's own program says as it starts on the folder in a network namespace of its own, where it is alone
// on loopback, once it has ended; empty when it serves, or cannot be started there.
std::string StartInANetworkOfItsOwn(const std::filesystem::path& dataDir) {
  const std::string program =
      (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "gravelwyn-server").string();
  const std::string folder = dataDir.string();
  const std::vector<const char*> arguments = {program.c_str(), "--data-dir",   folder.c_str(), "--token",
                                              "token",         "--pay-secret", "secret",       nullptr};
  int ends[2];
  EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    // Nothing but system calls, since the parent has threads.
    dup2(ends[1], STDOUT_FILENO);
    dup2(ends[1], STDERR_FILENO);
    if (unshare(CLONE_NEWNET) != 0) _exit(126);
    ifreq loopback{};
    memcpy(loopback.ifr_name, "lo", 3);
    const int control = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (ioctl(control, SIOCGIFFLAGS, &loopback) != 0) _exit(126);
    loopback.ifr_flags = static_cast<short>(loopback.ifr_flags | IFF_UP);
    if (ioctl(control, SIOCSIFFLAGS, &loopback) != 0) _exit(126);
    execv(program.c_str(), const_cast<char* const*>(arguments.data()));
    _exit(127);
  }
  close(ends[1]);
  std::string said;
  char buffer[512];
  pollfd output{.fd = ends[0], .events = POLLIN};
  for (ssize_t size = 1; size > 0 && said.find("game server:") == std::string::npos;) {
    size = poll(&output, 1, 30'000) == 1 ? read(ends[0], buffer, sizeof buffer) : 0;
    said.append(buffer, std::max<ssize_t>(size, 0));
  }
  close(ends[0]);
  const bool serves = said.find("game server:") != std::string::npos;
  if (serves) kill(pid, SIGKILL);
  int status = 0;
  EXPECT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 126) << "cannot make a network namespace";
  return serves ? "" : said;
}

// The lock is held by more than its file: whatever becomes of `lock` while a server runs, a second one is refused and
// told which process holds the folder, and the first serves on. So it is from a network namespace of its own.
TEST_F(ServerFolderLock, ASecondServerIsRefusedThoughTheLockWasRemovedOrReplaced) {
  const Opened null("/dev/null");
  ServerProgram first(data, {null.descriptor, null.descriptor, null.descriptor});
  ASSERT_TRUE(first.AwaitServing());
  const std::string holder = fmt::format("process {}", first.Pid());
  const auto replace = [&] {
    std::filesystem::remove(Lock());
    LeaveLock(Lock(), "4321");
  };
  struct Case {
    const char* what;
    std::function<void()> change;
    bool isLeft;  // Whether a file of that name stays.
    bool isInANetworkOfItsOwn;
  };
  const Case cases[] = {
      {"removed", [&] { std::filesystem::remove(Lock()); }, false, false},
      {"replaced by another file", replace, true, false},
      {"removed, from another network namespace", [&] { std::filesystem::remove(Lock()); }, false, true},
      {"replaced, from another network namespace", replace, true, true},
  };
  const auto refusal = testing::AllOf(HasSubstr(data.string() + " is in use by another server"), HasSubstr(holder));
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    test.change();
    if (test.isInANetworkOfItsOwn && geteuid() != 0) continue;
    if (test.isInANetworkOfItsOwn) {
      EXPECT_THAT(StartInANetworkOfItsOwn(data), refusal);
    } else {
      EXPECT_THAT([&] { LocalServer second(Options(data)); }, testing::ThrowsMessage<std::runtime_error>(refusal));
    }
    EXPECT_EQ(std::filesystem::exists(Lock()), test.isLeft);
    EXPECT_NO_THROW(gw::server::GateToken(first.loginHost, ServerProcess::kToken, "player", "password"));
  }
  if (geteuid() != 0) GTEST_SKIP() << "The starts in a network namespace of their own need root.";
}

// A server writes its process id into the lock just after it has locked it: a start that comes in between still
// names the holder, though the lock is empty still or holds the id of a server that was killed.
TEST_F(ServerFolderLock, AStartThatFindsTheLockLockedButNotYetWrittenNamesItsHolder) {
  for (const std::string left : {"", "4321"}) {
    SCOPED_TRACE(left.empty() ? "no lock before" : "a killed server's lock");
    std::filesystem::remove(Lock());
    if (!left.empty()) LeaveLock(Lock(), left);
    HeldAtLock locked(data, HeldAtLock::Moment::Locked);
    if (!locked.IsTraced()) GTEST_SKIP() << kNeedsTracing;
    ASSERT_EQ(ReadFile(Lock()), left);
    EXPECT_THAT([&] { LocalServer second(Options(data)); },
                testing::ThrowsMessage<std::runtime_error>(testing::EndsWith(fmt::format("process {}", locked.Pid()))));
  }
}

// A lock that cannot be taken for any reason but another holder's is refused as such, and names the system's reason.
TEST_F(ServerFolderLock, ALockThatTheSystemRefusesIsNamedAsSuch) {
#if defined(__x86_64__)
  // As an earlier version left it, so that the start replaces it by a file that it locks as `lock.new`.
  ASSERT_EQ(chmod(data.c_str(), 0755), 0);
  WriteFileAtomically(Lock(), "4321");
  ASSERT_EQ(chmod(Lock().c_str(), 0644), 0);
  HeldAtLock start(data, HeldAtLock::Moment::BeforeLocking);
  if (!start.IsTraced()) GTEST_SKIP() << kNeedsTracing;
  // The lock, the folder, and the file that is to replace the lock.
  start.FailLock(3, ENOLCK);
  EXPECT_FALSE(start.Resume());
  EXPECT_THAT(start.said, HasSubstr(fmt::format("cannot lock {}: {}", (data / "lock.new").string(), strerror(ENOLCK))));
  EXPECT_THAT(start.said, testing::Not(HasSubstr("in use")));
  // The lock that it found stays, and the file that was to replace it goes.
  EXPECT_TRUE(std::filesystem::exists(Lock()));
  EXPECT_FALSE(std::filesystem::exists(data / "lock.new"));
#else
  GTEST_SKIP() << "makes a system call fail through the registers of an x86-64 processor";
#endif
}

// A stop by SIGTERM or SIGINT takes the lock away, whether the start made it or found it; a kill leaves it, and the
// next start takes it over.
TEST_F(ServerFolderLock, ACleanStopTakesTheLockAwayAndAKilledServersLockIsTakenOver) {
  const Opened null("/dev/null");
  for (const int signal : {SIGKILL, SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    ServerProgram program(data, {null.descriptor, null.descriptor, null.descriptor});
    ASSERT_TRUE(program.AwaitServing());
    EXPECT_EQ(ReadFile(Lock()), std::to_string(program.Pid()));
    ASSERT_EQ(kill(program.Pid(), signal), 0);
    ASSERT_TRUE(EndsSoon(program));
    EXPECT_EQ(std::filesystem::exists(Lock()), signal == SIGKILL);
  }
}

// On an earlier version's folder another user may have opened the lock, the database and the folder before the start.
// Once that server has gone, cleanly or killed, they may lock all that they opened: no later start is kept out.
TEST_F(ServerFolderLock, WhatAnotherUserOpenedBeforeTheStartKeepsNoLaterStartOut) {
  if (geteuid() != 0) GTEST_SKIP() << "Only root may act as another user.";
  const std::string lock = Lock().string(), database = (data / "accounts.sqlite").string(), folderName = data;
  // So that the other user reaches the data folder.
  ASSERT_EQ(chmod(folder.path.c_str(), 0755), 0);
  const Opened null("/dev/null");
  for (const int signal : {SIGTERM, SIGKILL}) {
    SCOPED_TRACE(strsignal(signal));
    // As an earlier version left them.
    ASSERT_EQ(chmod(data.c_str(), 0755), 0);
    ASSERT_EQ(chmod(database.c_str(), 0644), 0);
    WriteFileAtomically(lock, "4321");
    ASSERT_EQ(chmod(lock.c_str(), 0644), 0);
    int opened[2], go[2], locked[2];
    ASSERT_EQ(pipe2(opened, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(go, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(locked, O_CLOEXEC), 0);
    const pid_t other = fork();
    if (other == 0) {
      // Nothing but system calls, since the parent has threads.
      if (setgroups(0, nullptr) != 0 || setgid(kUserOfNoOne) != 0 || setuid(kUserOfNoOne) != 0) _exit(2);
      const int files[] = {open(lock.c_str(), O_RDONLY | O_CLOEXEC), open(database.c_str(), O_RDONLY | O_CLOEXEC),
                           open(folderName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
      char byte = 0;
      if (write(opened[1], "o", 1) != 1 || read(go[0], &byte, 1) != 1) _exit(3);
      for (const int file : files) byte = file >= 0 && flock(file, LOCK_EX | LOCK_NB) == 0 ? byte : 'n';
      if (write(locked[1], &byte, 1) != 1) _exit(4);
      pause();
      _exit(0);
    }
    ASSERT_GT(other, 0);
    for (const int end : {opened[1], go[0], locked[1]}) close(end);
    char byte = 0;
    EXPECT_EQ(read(opened[0], &byte, 1), 1);
    {
      ServerProgram program(data, {null.descriptor, null.descriptor, null.descriptor});
      EXPECT_TRUE(program.AwaitServing());
      EXPECT_EQ(kill(program.Pid(), signal), 0);
      EXPECT_TRUE(EndsSoon(program));
    }
    EXPECT_EQ(write(go[1], "g", 1), 1);
    EXPECT_EQ(read(locked[0], &byte, 1), 1);
    EXPECT_EQ(byte, 'g') << "the other user could not lock all that it opened";
    EXPECT_NO_THROW(LocalServer later(Options(data)));
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
    for (const int end : {opened[0], go[1], locked[0]}) close(end);
  }
}

// Another user who opened an earlier version's folder, while it let them, may lock it and hold it for ever. The start
// goes on and says so; the lock file, which it replaces by one that is its own alone, keeps a second server off.
TEST_F(ServerFolderLock, AFolderThatAnotherUserLockedLeavesItsLockFileToHoldIt) {
  if (geteuid() != 0) GTEST_SKIP() << "Only root may act as another user.";
  ASSERT_EQ(chmod(folder.path.c_str(), 0755), 0);
  ASSERT_EQ(chmod(data.c_str(), 0755), 0);
  WriteFileAtomically(Lock(), "4321");
  ASSERT_EQ(chmod(Lock().c_str(), 0644), 0);
  const std::string folderName = data;
  std::optional<AnotherUsersProcess> other(std::in_place, kUserOfNoOne, [&] {
    const int opened = open(folderName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return opened >= 0 && flock(opened, LOCK_EX | LOCK_NB) == 0;
  });
  const bool isLocked = other->IsHolding();

  testing::internal::CaptureStderr();
  std::optional<LocalServer> first;
  std::string failure;
  try {
    if (isLocked) first.emplace(Options(data));
  } catch (const std::exception& refusal) {
    failure = refusal.what();
  }
  const std::string log = testing::internal::GetCapturedStderr();
  if (first) {
    EXPECT_THAT(log, HasSubstr(fmt::format("{} is locked, but by no process of user 0", data.string())));
    EXPECT_THAT(log, HasSubstr(Lock().string() + " alone keeps a second server off the folder"));
    EXPECT_THAT(log, HasSubstr(Lock().string() + " had mode 0644"));
    EXPECT_THAT([&] { LocalServer second(Options(data)); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(fmt::format("process {}", getpid()))));
  }
  first.reset();
  other.reset();
  ASSERT_TRUE(isLocked) << "the other user could not lock the folder";
  EXPECT_EQ(failure, "");
}

}  // namespace
}  // namespace gw::server
