/*
 * Runs the connections to the game server and pairs each answer with the call that waits for it.
 * Sessions owns them and polls them in the frame's I/O phase; every poll cuts the received bytes
 * into frames and passes each to Receive. Send files a promise under a fresh rpc id, Complete
 * settles it by that id, and Close fails whatever is left. Messages that are not answers go to
 * PlayerComponent.
 */
#include "net/Session.h"

#include "engine/core/Strings.h"
#include "engine/scene/Engine.h"
#include "net/PlayerComponent.h"
#include "proto/ErrorCode.h"

namespace gw {
namespace {

TcpClient Connect(std::string_view address) {
  // Split at the last colon, so "host:9000" gives "host" and 9000.
  const size_t colon = address.rfind(':');
  if (colon == address.npos) throw std::invalid_argument(fmt::format("\"{}\" has no port", address));
  return TcpClient(address.substr(0, colon), ParseInt(address.substr(colon + 1)));
}

}  // namespace

RpcError::RpcError(int code, std::string_view text)
    : runtime_error(fmt::format("Rpc Error: {0} {1}", code, text)), code(code) {}

Session::Session(const std::string& address) : address_(address), socket_(Connect(address)) {}

Task<Session::Answer> Session::Send(pb::Message& request) {
  if (!IsAlive()) throw RpcError(ErrorCode::ERR_SocketCantSend, "session已经被Dispose了");
  const int rpcId = Sessions::Instance().NextRpcId();
  // The id has to be set before encoding, since the server's answer is matched by it.
  request.SetStatus({rpcId});
  socket_.Send(pb::WriteFrame(request.opcode, pb::Encode(request.View())));
  // Filing the call after sending is early enough, because answers are only read in Poll. If
  // sending throws, no entry stays behind.
  return pending_[rpcId].promise.GetTask();
}

void Session::Poll() {
  frames_.Append(socket_.Poll());
  while (const auto frame = NextFrame()) Guarded([&] { Receive(*frame); });
  // Checked after the frames, so an answer that came in just before the connection ended still
  // reaches its caller.
  if (socket_.IsClosed()) Close(socket_.Error() != 0 ? socket_.Error() : ErrorCode::ERR_PeerDisconnect);
}

std::optional<pb::Frame> Session::NextFrame() {
  try {
    // Asked again for each frame: handling one may have closed the session, and the frames behind
    // it are then left unread.
    if (IsAlive()) return frames_.Next();
  } catch (const pb::FrameError& failure) {
    Log::Error("ip: {0} {1}", address_, failure.what());
    Close(ErrorCode::ERR_SocketError);
  }
  return std::nullopt;
}

void Session::Receive(const pb::Frame& frame) {
  Answer message;
  try {
    message = pb::Message::Decode(frame.opcode, frame.body);
  } catch (const pb::DecodeError& failure) {
    Log::Error("opcode: {0} {1} {2}, ip: {3}", frame.opcode, frame.body.size(), failure.what(), address_);
    // One message that cannot be decoded ends the whole session, and with it every pending call.
    return Close(ErrorCode::ERR_PacketParserError);
  }
  if (message->kind == pb::Message::Kind::Answer) {
    Complete(std::move(message));
  } else if (!PlayerComponent::Instance().HandlePush(*message)) {
    Log::Error("消息没有处理: {0} {1}", frame.opcode, pb::ToJson(message->View()));
  }
}

void Session::Complete(Answer answer) {
  const pb::Status status = answer->GetStatus();
  // The entry is taken out before the caller goes on, so a second answer with the same id finds
  // nothing and is only logged.
  const auto call = pending_.extract(status.rpcId);
  if (!call) return Log::Error("not found rpc, response message: {}", pb::ToJson(answer->View()));
  // Only codes that FailsCall picks out become exceptions. Other errors arrive as normal answers,
  // which is how the login can read ERR_NotNickUser.
  if (ErrorCode::FailsCall(status.error)) {
    call.mapped().promise.Fail(std::make_exception_ptr(RpcError(status.error, status.message)));
  } else {
    call.mapped().promise.Resolve(std::move(answer));
  }
}

// The callers go on inside this call and may open a new session, so this one is gone before they hear of it.
void Session::Close(int error) {
  EndLife();
  for (const auto& [rpcId, call] : std::exchange(pending_, {})) {
    call.promise.Fail(std::make_exception_ptr(RpcError(error, "")));
  }
}

Sessions::Sessions() { Engine::On(Phase::Io).Add(this, &Sessions::Poll); }

Ref<Session> Sessions::Open(const std::string& address) {
  // Ownership stays with the list. A session that is neither current nor waiting for an answer is
  // removed at the next poll, so callers send on a new one straight away.
  return sessions_.emplace_back(std::make_unique<Session>(address)).get();
}

// A session that has been replaced lasts until its calls are answered.
void Sessions::Poll() {
  // Counted by index because a caller that goes on during a poll may open a session and so grow
  // the vector. Removal waits until the loop is done.
  for (size_t i = 0; i < sessions_.size(); ++i) sessions_[i]->Poll();
  std::erase_if(sessions_, [this](const auto& session) {
    return !session->IsAlive() || (current_ != session.get() && session->IsIdle());
  });
}

}  // namespace gw
