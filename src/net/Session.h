#pragma once

#include <map>

#include "engine/core/Singleton.h"
#include "engine/core/Task.h"
#include "engine/io/InFlight.h"
#include "engine/io/TcpClient.h"
#include "proto/Frame.h"
#include "proto/Message.h"

namespace gw {

// A call that got no answer, or one with a code of the connection layer.
struct RpcError : std::runtime_error {
  RpcError(int code, std::string_view text);
  int code;
};

// One connection to the game server. It matches answers to requests and hands pushes on. No call has a time limit.
class Session : public Object {
 public:
  // Takes "ip:port", and throws for anything else. The connection is made in the background.
  explicit Session(const std::string& address);

  // Gives the answer, game errors included; throws RpcError when there is none.
  template <pb::Request Request>
  Task<typename Request::Response> Call(Request request) {
    return Unbox<typename Request::Response>(Send(*pb::Box(std::move(request))));
  }

  void Poll();
  // Fails the pending calls.
  void Close(int error);
  bool IsIdle() const { return pending_.empty(); }

 private:
  using Answer = std::shared_ptr<pb::Message>;
  struct PendingCall {
    Promise<Answer> promise;
    InFlight token;
  };

  template <class Response>
  static Task<Response> Unbox(Task<Answer> call) {
    const Answer answer = co_await call;
    co_return std::move(answer->template As<Response>());
  }

  Task<Answer> Send(pb::Message& request);
  std::optional<pb::Frame> NextFrame();
  void Receive(const pb::Frame& frame);
  void Complete(Answer answer);

  std::string address_;
  TcpClient socket_;
  pb::FrameReader frames_;
  std::map<int, PendingCall> pending_;
};

// Owns and polls the sessions, and knows the one that all requests use.
class Sessions : public Singleton<Sessions> {
 public:
  Sessions();

  Ref<Session> Open(const std::string& address);
  // Empty once its connection has gone.
  Ref<Session> Current() const { return current_; }
  void SetCurrent(Ref<Session> session) { current_ = std::move(session); }
  int NextRpcId() { return static_cast<int>(++lastRpcId_); }

 private:
  void Poll();

  std::vector<std::unique_ptr<Session>> sessions_;
  Ref<Session> current_;
  uint32_t lastRpcId_ = 0;
};

}  // namespace gw
