#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

#include "engine/core/Console.h"
#include "engine/io/Files.h"
#include "server/ServerLog.h"
#include "tests/server/ServerTest.h"
#include "tests/support/ScratchFolder.h"

namespace gw::server {
namespace {

using std::filesystem::perms;
using testing::HasSubstr;

// A standard descriptor that the child closes.
constexpr int kClosed = -1;

// What another server started on the folder is told.
std::string SecondServersComplaint(const std::filesystem::path& folder) {
  const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "gravelwyn-server";
  FILE* output = popen(
      fmt::format("'{}' --data-dir '{}' --token t --pay-secret s 2>&1", program.string(), folder.string()).c_str(),
      "r");
  if (!output) throw std::system_error(errno, std::generic_category(), "cannot start the server");
  std::string printed;
  for (int c; (c = std::fgetc(output)) != EOF;) printed += static_cast<char>(c);
  pclose(output);
  return printed;
}

class ServerLogging : public ServerTest {
 protected:
  // On a folder of an earlier version, which others could read, so that the server logs as it narrows it.
  void ExpectStartsServesAndKeepsItsLock(const std::array<int, 3>& standard) {
    const ScratchFolder folder;
    LocalServer(Options(folder.path)).Prepare({.kind = Kind::Fresh});
    const std::filesystem::path database = folder.path / "accounts.sqlite";
    ASSERT_EQ(chmod(folder.path.c_str(), 0755), 0);
    ASSERT_EQ(chmod(database.c_str(), 0644), 0);

    ServerProgram program(folder.path, standard);
    ASSERT_TRUE(program.AwaitServing());
    for (const auto& file : {folder.path, database}) {
      EXPECT_EQ(std::filesystem::status(file).permissions() & perms::others_all, perms::none) << file;
    }
    const auto token = [&](const char* name) {
      return gw::server::GateToken(program.loginHost, ServerProcess::kToken, name, "password");
    };
    EXPECT_NO_THROW(token("newcomer"));
    Peer player(program.gameAddress);
    EXPECT_EQ(LogIn(player, token("player")).error, 0);
    const auto bought = player.TryCall(pb::C2G_TestPlayerRechage{"1", 1});
    ASSERT_TRUE(bought) << "closed unanswered";
    EXPECT_EQ(bought->error, 0);
    EXPECT_TRUE(program.IsRunning());

    const std::string pid = std::to_string(program.Pid());
    for (const char* standard : {"0", "1", "2"}) {
      const auto file = std::filesystem::read_symlink(std::filesystem::path("/proc") / pid / "fd" / standard);
      EXPECT_FALSE(file.string().starts_with(folder.path.string())) << standard << " is " << file;
    }
    EXPECT_EQ(ReadFile(folder.path / "lock"), pid);
    EXPECT_THAT(SecondServersComplaint(folder.path),
                HasSubstr(fmt::format("in use by another server, process {}\n", pid)));
  }
};

TEST_F(ServerLogging, AServerWhoseLogCannotBeWrittenStartsServesAndKeepsItsLock) {
  const Opened null("/dev/null"), full("/dev/full");
  const PipeWithoutReader gone;
  const struct {
    const char* what;
    std::array<int, 3> standard;
  } cases[] = {
      {"the log on a full device", {null.descriptor, null.descriptor, full.descriptor}},
      {"output and log on a pipe without a reader", {null.descriptor, gone.descriptor, gone.descriptor}},
      {"standard error closed", {null.descriptor, null.descriptor, kClosed}},
      {"all three closed", {kClosed, kClosed, kClosed}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    EXPECT_NO_THROW(ExpectStartsServesAndKeepsItsLock(test.standard));
  }
}

// In a program that leaves SIGPIPE as it is, such as the client that embeds the server.
TEST(ServerLogWriter, ALineThatCannotBeWrittenIsDroppedAndRaisesNoSignal) {
  const pid_t child = fork();
  if (child == 0) {
    std::signal(SIGPIPE, SIG_DFL);
    const PipeWithoutReader gone;
    const Opened full("/dev/full");
    for (const int log : {gone.descriptor, full.descriptor, kClosed}) {
      log == kClosed ? close(STDERR_FILENO) : dup2(log, STDERR_FILENO);
      WriteLog("server: {} cannot be written", "this line");
    }
    // Neither held back nor waiting to be let through.
    sigset_t blocked, pending;
    pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
    sigpending(&pending);
    _exit(sigismember(&blocked, SIGPIPE) || sigismember(&pending, SIGPIPE) ? 2 : 0);
  }
  ASSERT_GT(child, 0) << "cannot fork: " << strerror(errno);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// The log is written between other calls, which read errno afterwards. A socket whose reader has shut its end fails
// with EPIPE and raises no signal, so there is none to take away, and looking for it fails too.
TEST(ServerLogWriter, ALineThatCannotBeWrittenKeepsErrno) {
  const PipeWithoutReader gone;
  const Opened full("/dev/full");
  std::array<int, 2> shut{};
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0, shut.data()), 0);
  ASSERT_EQ(shutdown(shut[1], SHUT_RD), 0);
  for (const auto& [what, descriptor] : {std::pair{"a pipe without a reader", gone.descriptor},
                                         {"a full device", full.descriptor},
                                         {"a socket shut for reading", shut[0]},
                                         {"a closed descriptor", kClosed}}) {
    errno = EDOM;
    WriteWhole(descriptor, "a line\n");
    EXPECT_EQ(errno, EDOM) << what << ": " << strerror(errno);
  }
  for (const int end : shut) close(end);
}

}  // namespace
}  // namespace gw::server
