#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>

#include "proto/Frame.h"
#include "server/LocalServer.h"
#include "server/Player.h"
#include "server/network/GameServer.h"

namespace gw::server {

// A bare connection to the game server, which waits for each answer.
class Peer {
 public:
  explicit Peer(const LocalServer& server) : Peer(server.GameAddress()) {}
  explicit Peer(const std::string& hostAndPort);
  Peer(const Peer&) = delete;
  ~Peer();

  void Send(std::string_view bytes) const;
  // Nothing once the server has closed the connection. Throws when it stays silent.
  std::optional<pb::Frame> Receive();

  // Pushes that come before the answer are kept in `pushes`. Nothing when the server closes the connection first.
  template <pb::Request Request>
  std::optional<typename Request::Response> TryCall(const Request& request) {
    Send(pb::WriteFrame(request));
    while (const std::optional<pb::Frame> frame = Receive()) {
      if (frame->opcode == Request::Response::opcode) return pb::Decode<typename Request::Response>(frame->body);
      pushes.push_back(*frame);
    }
    return std::nullopt;
  }
  template <pb::Request Request>
  typename Request::Response Call(const Request& request) {
    std::optional<typename Request::Response> answer = TryCall(request);
    if (!answer) {
      throw std::runtime_error(
          fmt::format("the server closed the connection before it answered {}", Request::typeName));
    }
    return *std::move(answer);
  }

  std::vector<pb::Frame> pushes;

 private:
  int socket;
  pb::FrameReader reader;
};

// The body of a web login's request.
std::string LoginBody(const std::string& name, const std::string& password);
// The status and the body of a web login's answer, and the gate token that a good one brings.
std::pair<int, std::string> PostLogin(const std::string& host, const std::string& body, const std::string& accessToken);
std::string GateToken(const std::string& host, const std::string& accessToken, const std::string& name,
                      const std::string& password);
// The gate token in a web login's answer; nothing when it brings none.
std::optional<std::string> TokenIn(const std::string& answer);

// The server's own program, on a data folder; killed at the end.
class ServerProcess {
 public:
  static constexpr const char* kToken = "token";

  explicit ServerProcess(const std::filesystem::path& dataDir);
  ServerProcess(const ServerProcess&) = delete;
  ~ServerProcess();

  void Kill() const;
  int Pid() const { return pid_; }

  std::string loginHost, gameAddress;

 private:
  std::string LastWordOfLine();

  FILE* output_;
  int pid_;
};

// A descriptor for a child to take as one of its standard ones; not handed on otherwise.
struct Opened {
  explicit Opened(const char* path, int flags = O_RDWR) : descriptor(open(path, flags | O_CLOEXEC)) {}
  Opened(const Opened&) = delete;
  ~Opened() { close(descriptor); }

  int descriptor;
};

// The write end of a pipe whose read end is closed, as a log piped to a program that has ended.
struct PipeWithoutReader {
  PipeWithoutReader() {
    std::array<int, 2> ends{};
    EXPECT_EQ(pipe2(ends.data(), O_CLOEXEC), 0);
    close(ends[0]);
    descriptor = ends[1];
  }
  PipeWithoutReader(const PipeWithoutReader&) = delete;
  ~PipeWithoutReader() { close(descriptor); }

  int descriptor;
};

// A process of another user that does what `hold` says, and then waits until this object goes, when it is killed and
// reaped. `hold` makes nothing but system calls, since the test has threads, and says whether it did all it should.
class AnotherUsersProcess {
 public:
  AnotherUsersProcess(uid_t user, const std::function<bool()>& hold);
  AnotherUsersProcess(const AnotherUsersProcess&) = delete;
  ~AnotherUsersProcess();

  // Whether `hold` did all that it should.
  bool IsHolding() const { return isHolding_; }

 private:
  pid_t pid_ = -1;
  bool isHolding_ = false;
};

// The server's own program on a data folder, on ports chosen beforehand, so that it is reached without reading what it
// prints. Each of its standard descriptors is the one given, or closed where that is -1. Killed at the end.
class ServerProgram {
 public:
  ServerProgram(const std::filesystem::path& dataDir, const std::array<int, 3>& standard);
  ServerProgram(const ServerProgram&) = delete;
  ~ServerProgram();

  // Whether it listens on its web port within a few seconds, started again on other ports where one was taken. Its
  // start may still be under way.
  bool AwaitListening();
  // Whether it then answers on its web port, which it does once its start has passed.
  bool AwaitServing();
  bool IsRunning();
  int Pid() const { return pid_; }

  std::string loginHost, gameAddress;

 private:
  void Start();

  const std::filesystem::path dataDir_;
  const std::array<int, 3> standard_;
  int pid_ = 0, status_ = 0;
  uint16_t webPort_ = 0;
  // Until a child has started, and once it has been reaped or cannot be waited for.
  bool isEnded_ = true;
};

// The local server without the client.
class ServerTest : public testing::Test {
 protected:
  using Kind = PreparedAccount::Kind;
  static constexpr int64_t kNoon = 1'767'700'800;

  ServerTest() { server->SetTime(kNoon); }
  static ServerOptions Options(const std::filesystem::path& dataDir = {});

  std::pair<int, std::string> PostLogin(const std::string& body, const std::string& accessToken) {
    return gw::server::PostLogin(server->LoginHost(), body, accessToken);
  }
  std::string GateToken(const std::string& name = "player", const std::string& password = "password") {
    return gw::server::GateToken(server->LoginHost(), server->WebToken(), name, password);
  }
  pb::G2C_LoginGateGame LogIn(Peer& who, const std::string& token) {
    return who.Call(pb::C2G_LoginGateGame{token, "1.0.0"});
  }
  // Prepares the account and logs `peer` in.
  void Enter(const PreparedAccount& account = {.kind = Kind::Fresh});

  std::optional<LocalServer> server{std::in_place, Options()};
  Peer peer{*server};
};

}  // namespace gw::server
