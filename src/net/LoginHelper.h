#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Task.h"

namespace gw {

// One game server of the login web service's list.
struct ServerConfigInfo {
  int id = 0;
  int state = 0;  // 0 under maintenance, 1 open.
  std::string name;
  int recommend = 0, is_new = 0;
  std::string address;  // ip:port
};

// Typed on the login screen, or through the channel SDK.
enum class LoginType { GameServer = 1, TapServer, QuickServer };

struct HttpLoginResponse {
  int code = 0;
  std::string error;
  std::optional<std::string> token;  // For the gate.
};

// The way from an account to a running session.
class LoginHelper {
 public:
  // Ordered by id; nothing when the service has no usable list. Both throw when it cannot be reached.
  static Task<std::optional<std::vector<ServerConfigInfo>>> GetServerList();
  static Task<std::optional<HttpLoginResponse>> LoginWeb(std::string uid, std::string token, int serverId,
                                                         LoginType loginType);

  // `token` is the password or the channel's token. The outcome reaches the player by notifications.
  static Task<> OnLoginAsync(std::string account, std::string token, std::string localServerip, LoginType loginType);

  // Notes whose preferences this device holds.
  static void RememberPlayer(int64_t userid);
};

}  // namespace gw
