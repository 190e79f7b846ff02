#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace gw::server {

struct ServerOptions {
  std::filesystem::path contentDir;
  // Where the accounts are stored. Without one they last as long as the server.
  std::filesystem::path dataDir;
  // 0 takes a free port.
  uint16_t webPort = 0;
  uint16_t gamePort = 0;
  // The access token of the web service. Without one it is made at random.
  std::string webToken;
  // Signs the payment notices of the channel. Without one it is made at random.
  std::string paySecret;
  std::string oldestClientVersion = "1.0.0";

  // What keeps the server answering its players under a flood of connections or requests.
  struct Limits {
    // Players in the game at once; a login over it ends its connection.
    size_t players = 256;
    // Connections not yet in the game, room apart from the players'. Each one more closes the oldest of them.
    size_t loggingIn = 256;
    // From connecting to the gate login, from a gate login without a role to the role, and from the first byte of a
    // frame to its last.
    std::chrono::milliseconds loginTime{5000};
    std::chrono::milliseconds roleTime{300'000};
    std::chrono::milliseconds frameTime{5000};
    // The game server's pause after an accept fails, as it does when the descriptors run out.
    std::chrono::milliseconds acceptPause{100};
    // The longest wait for the next bytes of a web request, and from connecting to the web to a request's last byte.
    std::chrono::milliseconds webReadTime{1000};
    std::chrono::milliseconds webRequestTime{5000};
  } limits;

  // The rest is for tests.
  std::optional<uint32_t> seed;
  // Seconds east of UTC, in place of the machine's time zone.
  std::optional<int> utcOffset;
  bool cheapPasswordHashes = false;
  bool keepRequestLog = false;
  // An answer that has to follow its pushes waits for a few calls of GameServer::CountFrame, not for real time.
  bool delayAnswersByFrames = false;
};

}  // namespace gw::server
