#pragma once

#include "engine/core/Singleton.h"
#include "engine/core/Task.h"
#include "proto/Forward.pb.h"

namespace gw {

struct DelayMethod;

// Keeps the session alive and the mirror fresh: the heartbeat, the resource sync and the reconnect.
class SessionUpkeep : public Singleton<SessionUpkeep> {
 public:
  // After the creation of a role, a day change redraws less and a reconnect replaces the base record.
  enum class Road { Login, NewRole };

  // Becomes what PlayerComponent calls when the session fails or the account logs in elsewhere.
  void TakeOver(Road road);

  // Each runs now and then for ever, in place of an earlier chain.
  void heart();
  void AddResPro();

  // One try. It does nothing while another is under way.
  void ReconnectNetwork();

 private:
  Task<> heartToserver();
  Task<> GetResTimes();
  void ApplyDayChange(const pb::G2C_GetResTime& answer) const;
  Task<> TryReconnect();
  void Resume(const pb::G2C_LoginGateGame& answer);

  Road road_ = Road::Login;
  std::shared_ptr<DelayMethod> nextHeartbeat_, nextSync_;
  Task<> reconnecting_;
  int connectnum_ = 0;  // Tries since the last that succeeded.
};

}  // namespace gw
