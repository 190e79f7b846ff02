#pragma once

#include "net/Session.h"
#include "proto/ErrorCode.h"

namespace gw {

// False from the moment the connection is known to be gone until a reconnect has succeeded.
inline bool HasSession() { return static_cast<bool>(Sessions::Instance().Current()); }

// Sends a request on the current session and gives its answer. Without a session it throws at once.
template <pb::Request Request>
Task<typename Request::Response> Call(Request request) {
  const Ref<Session> session = Sessions::Instance().Current();
  if (!session) throw RpcError(ErrorCode::ERR_PeerDisconnect, "no session");
  return session->Call(std::move(request));
}

}  // namespace gw
