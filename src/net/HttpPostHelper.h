#pragma once

#include <string>

#include "engine/core/Singleton.h"
#include "engine/core/Task.h"

namespace gw {

// Reports the player's progress to the game-info endpoint, and reads the client's own clock.
class HttpPostHelper : public Singleton<HttpPostHelper> {
 public:
  // Once for the account and once for the device. The game does not depend on it, so a failure is only logged.
  static Task<> PushGameInfo();

  // Milliseconds and seconds since 1970.
  static int64_t ClientNow();
  static int64_t ClientNowSeconds() { return ClientNow() / 1000; }
  // In the device's time zone.
  static int GetSecondsToMidnight();

 private:
  Task<> PushGameInfoByType(std::string id, std::string type);
  int TakeOnlineMinutes();

  int64_t last_opt_time_ = 0;
};

}  // namespace gw
