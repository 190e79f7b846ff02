/*
 * Reaches a game server as a client would, over HTTP and TCP on loopback, whether it runs inside
 * the test or as its own program. A login takes two steps: the web login's JSON answer yields a
 * gate token, which a Peer then sends to the game port, where answers are cut from the byte stream
 * as frames. ServerProcess learns its addresses from what the program prints, while ServerProgram
 * chooses ports first and watches /proc, so that its child's output may go anywhere or nowhere.
 */
#include "tests/server/ServerTest.h"

#include <grp.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <set>
#include <system_error>
#include <thread>

#include "engine/io/Content.h"
#include "engine/io/Files.h"

namespace gw::server {

Peer::Peer(const std::string& hostAndPort) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
  const auto port = static_cast<uint16_t>(ParseInt(Split(hostAndPort, ':').back()));
  const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
  const timeval patience{.tv_sec = 30};
  setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
}

Peer::~Peer() { close(socket); }

// Without MSG_NOSIGNAL, writing to a connection that the server has closed would end the whole
// test program with SIGPIPE. The result is not looked at; a closed connection shows in Receive.
void Peer::Send(std::string_view bytes) const { send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

std::optional<pb::Frame> Peer::Receive() {
  for (;;) {
    // One recv may bring several frames or part of one, so what is already buffered is used up
    // before the socket is read again.
    if (auto frame = reader.Next()) return frame;
    char buffer[4096];
    const ssize_t size = recv(socket, buffer, sizeof buffer, 0);
    // EAGAIN is how the receive timeout set in the constructor shows on this blocking socket.
    // Other errors, such as a reset, count as closed, like an orderly end.
    if (size < 0 && errno == EAGAIN) throw std::runtime_error("the server is silent");
    if (size <= 0) return std::nullopt;
    reader.Append({buffer, static_cast<size_t>(size)});
  }
}

ServerOptions ServerTest::Options(const std::filesystem::path& dataDir) {
  return {.contentDir = Content::DefaultFolder(),
          .dataDir = dataDir,
          .seed = 1,
          .utcOffset = 0,
          .cheapPasswordHashes = true};
}

std::pair<int, std::string> PostLogin(const std::string& host, const std::string& body,
                                      const std::string& accessToken) {
  httplib::Client client(host);
  const auto result = client.Post("/quick/login", {{"Authorization", accessToken}}, body, "application/json");
  if (!result) throw std::runtime_error("the web service did not answer");
  return {result->status, result->body};
}

// The doubled braces are fmt's escape for single ones. Name and password go in unescaped, so a
// quote or backslash in them would break the JSON.
std::string LoginBody(const std::string& name, const std::string& password) {
  return fmt::format(R"({{"uid":"{}","token":"{}","server_id":1,"login_type":1}})", name, password);
}

std::optional<std::string> TokenIn(const std::string& answer) {
  const std::vector<std::string> pieces = Split(answer, '"');
  const auto key = std::ranges::find(pieces, "token");
  // Cut at its quotes, {"token":"abc"} becomes {, token, :, abc and }, so the value is two pieces
  // after the key. A missing key leaves a distance of 0, and an unquoted value as in {"token":1}
  // leaves 2; both give nothing.
  if (pieces.end() - key < 3) return std::nullopt;
  return key[2];
}

std::string GateToken(const std::string& host, const std::string& accessToken, const std::string& name,
                      const std::string& password) {
  const std::string answer = PostLogin(host, LoginBody(name, password), accessToken).second;
  std::optional<std::string> token = TokenIn(answer);
  if (!token) throw std::runtime_error("the web login brought no token: " + answer);
  return *std::move(token);
}

ServerProcess::ServerProcess(const std::filesystem::path& dataDir) {
  const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "gravelwyn-server";
  // The shell prints its own process id and exec then keeps it, so the id read below is the
  // server's and Kill reaches the server, not a shell around it.
  output_ = popen(fmt::format("echo $$; exec '{}' --data-dir '{}' --token {} --pay-secret {}", program.string(),
                              dataDir.string(), kToken, kToken)
                      .c_str(),
                  "r");
  if (!output_) throw std::system_error(errno, std::generic_category(), "cannot start the server");
  // The order matters: the shell's line comes first, then the server's two, each ending in an
  // address.
  pid_ = ParseInt(LastWordOfLine());
  loginHost = LastWordOfLine();
  gameAddress = LastWordOfLine();
}

ServerProcess::~ServerProcess() {
  // pclose waits for the child to end, so it would hang on a running server. A test may have
  // called Kill before: until pclose reaps the child, its id cannot pass to another process.
  Kill();
  pclose(output_);
}

void ServerProcess::Kill() const { kill(pid_, SIGKILL); }

std::string ServerProcess::LastWordOfLine() {
  char line[256];
  if (!fgets(line, sizeof line, output_)) throw std::runtime_error("the server did not start");
  return Words(line).back();
}

namespace {

// For a start, and for its first answer.
constexpr auto kPatience = std::chrono::seconds(10);

sockaddr_in Loopback(uint16_t port) { return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}}; }

// Ports that nothing listens on now; taken together, so that they differ.
std::array<uint16_t, 2> FreePorts() {
  std::array<int, 2> probes{};
  std::array<uint16_t, 2> ports{};
  for (size_t i = 0; i < probes.size(); ++i) {
    probes[i] = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(probes[i], reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(getsockname(probes[i], reinterpret_cast<sockaddr*>(&address), &size), 0);
    ports[i] = ntohs(address.sin_port);
  }
  for (const int probe : probes) close(probe);
  return ports;
}

// Whether the process itself listens on the port on loopback, and not another that took the port meanwhile.
bool ListensOn(int pid, uint16_t port) {
  constexpr const char* kListening = "0A";
  const std::filesystem::path process = std::filesystem::path("/proc") / std::to_string(pid);
  // The kernel prints the address as a hexadecimal number in the machine's byte order, here
  // little-endian, but the port in plain order: port 8080 reads 0100007F:1F90.
  const std::string address = fmt::format("0100007F:{:04X}", port);
  std::set<std::string> sockets;
  // This table covers the process's whole network namespace, other programs' sockets included. So
  // the inode, field 9, is then looked for among the process's own descriptors.
  for (const std::string& line : Split(ReadFile(process / "net" / "tcp").value_or(""), '\n')) {
    const std::vector<std::string> fields = Words(line);
    if (fields.size() > 9 && fields[1] == address && fields[3] == kListening)
      sockets.insert("socket:[" + fields[9] + "]");
  }
  // The process may end meanwhile: a folder that cannot be opened then yields no entries, and a
  // link that cannot be read an empty path, which matches nothing.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(process / "fd", error)) {
    if (sockets.contains(std::filesystem::read_symlink(entry.path(), error).string())) return true;
  }
  return false;
}

}  // namespace

ServerProgram::ServerProgram(const std::filesystem::path& dataDir, const std::array<int, 3>& standard)
    : dataDir_(dataDir), standard_(standard) {
  Start();
}

// Also called again by AwaitListening, which replaces the ports and both addresses, so read these
// only after waiting.
void ServerProgram::Start() {
  const auto [webPort, gamePort] = FreePorts();
  webPort_ = webPort;
  loginHost = fmt::format("http://127.0.0.1:{}", webPort);
  gameAddress = fmt::format("127.0.0.1:{}", gamePort);
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "gravelwyn-server";
  std::vector<std::string> arguments{program,
                                     "--data-dir",
                                     dataDir_.string(),
                                     "--web-port",
                                     std::to_string(webPort),
                                     "--game-port",
                                     std::to_string(gamePort),
                                     "--token",
                                     ServerProcess::kToken,
                                     "--pay-secret",
                                     ServerProcess::kToken};
  // These point into the strings of `arguments`, which must stay unchanged until execv. Both are
  // built before the fork, since allocating in the child could hang on a lock that another thread
  // held.
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "cannot start the server");
  if (child > 0) {
    pid_ = child;
    isEnded_ = false;
    return;
  }
  // Only calls that are safe between fork and exec. Signals as a shell leaves them, whatever this process does.
  std::signal(SIGPIPE, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  for (int descriptor = 0; descriptor < 3; ++descriptor) {
    if (standard_[descriptor] < 0) {
      close(descriptor);
    } else if (standard_[descriptor] != descriptor) {
      // The copy made by dup2 does not carry close-on-exec, so an Opened descriptor survives exec
      // as a standard one while the original closes.
      dup2(standard_[descriptor], descriptor);
    }
  }
  execv(program.c_str(), pointers.data());
  _exit(127);
}

AnotherUsersProcess::AnotherUsersProcess(uid_t user, const std::function<bool()>& hold) {
  int held[2];
  if (pipe2(held, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
  pid_ = fork();
  if (pid_ == 0) {
    // The groups go first, as after setuid the process may no longer change them. Without the
    // right to switch user it exits here, and IsHolding is false.
    if (setgroups(0, nullptr) != 0 || setgid(user) != 0 || setuid(user) != 0 || !hold()) _exit(2);
    if (write(held[1], "h", 1) != 1) _exit(3);
    pause();
    _exit(0);
  }
  // With this copy open, the read below would never see the end of the pipe when the child exits
  // without writing its byte.
  close(held[1]);
  char byte = 0;
  isHolding_ = pid_ > 0 && read(held[0], &byte, 1) == 1;
  close(held[0]);
}

AnotherUsersProcess::~AnotherUsersProcess() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

ServerProgram::~ServerProgram() {
  // IsRunning also reaps a child that has ended, whose id may by then belong to another process
  // and must not be signalled.
  if (!IsRunning()) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

// Waits only for a child that it started: a process id of 0 or -1 would wait for any child, and the destructor would
// then signal a group or every process. A child that cannot be waited for counts as ended.
bool ServerProgram::IsRunning() {
  if (isEnded_) return false;
  const pid_t waited = waitpid(pid_, &status_, WNOHANG);
  isEnded_ = waited == pid_ || (waited < 0 && errno == ECHILD);
  return !isEnded_;
}

bool ServerProgram::AwaitListening() {
  // Another test may take a port between its choice and the server's start, which then refuses to start.
  constexpr int kStarts = 3;
  for (int start = 1;; ++start) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (IsRunning() && std::chrono::steady_clock::now() < deadline) {
      if (ListensOn(pid_, webPort_)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Only an exit with status 1 leads to another start, three in all. A server still running but
    // not listening after its 10 seconds, one ended by a signal, or a failed exec, which exits
    // with 127, gives up at once.
    if (IsRunning() || start == kStarts || !WIFEXITED(status_) || WEXITSTATUS(status_) != 1) return false;
    Start();
  }
}

bool ServerProgram::AwaitServing() {
  if (!AwaitListening()) return false;
  httplib::Client client(loginHost);
  client.set_read_timeout(kPatience);
  // Any HTTP answer counts, whatever its status; only a failed or timed-out request gives false.
  return static_cast<bool>(client.Get("/"));
}

void ServerTest::Enter(const PreparedAccount& account) {
  server->Prepare(account);
  // ASSERT_EQ leaves only this function: after a failed login the calling test goes on unless it
  // checks for the failure.
  ASSERT_EQ(LogIn(peer, GateToken()).error, 0);
}

}  // namespace gw::server
