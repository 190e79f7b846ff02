#pragma once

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
  std::string oldestClientVersion = "1.0.0";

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
