#pragma once

#include <gtest/gtest.h>

#include "proto/Frame.h"
#include "server/LocalServer.h"
#include "server/Player.h"
#include "server/network/GameServer.h"

namespace gw::server {

// A bare connection to the game server, which waits for each answer.
class Peer {
 public:
  explicit Peer(const LocalServer& server);
  Peer(const Peer&) = delete;
  ~Peer();

  void Send(std::string_view bytes) const;
  // Nothing once the server has closed the connection. Throws when it stays silent.
  std::optional<pb::Frame> Receive();

  // Pushes that come before the answer are kept in `pushes`.
  template <pb::Request Request>
  typename Request::Response Call(const Request& request) {
    Send(pb::WriteFrame(request));
    for (;;) {
      const pb::Frame frame = Receive().value();
      if (frame.opcode == Request::Response::opcode) return pb::Decode<typename Request::Response>(frame.body);
      pushes.push_back(frame);
    }
  }

  std::vector<pb::Frame> pushes;

 private:
  int socket;
  pb::FrameReader reader;
};

// The local server without the client.
class ServerTest : public testing::Test {
 protected:
  using Kind = PreparedAccount::Kind;
  static constexpr int64_t kNoon = 1'767'700'800;

  ServerTest() { server->SetTime(kNoon); }
  static ServerOptions Options(const std::filesystem::path& dataDir = {});

  // The status and the body of the web login's answer.
  std::pair<int, std::string> PostLogin(const std::string& body, const std::string& accessToken);
  std::string GateToken(const std::string& name = "player", const std::string& password = "password");
  pb::G2C_LoginGateGame LogIn(Peer& who, const std::string& token) {
    return who.Call(pb::C2G_LoginGateGame{token, "1.0.0"});
  }
  // Prepares the account and logs `peer` in.
  void Enter(const PreparedAccount& account = {.kind = Kind::Fresh});

  std::optional<LocalServer> server{std::in_place, Options()};
  Peer peer{*server};
};

}  // namespace gw::server
