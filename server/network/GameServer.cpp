#include "server/network/GameServer.h"

#include <algorithm>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <future>
#include <thread>

#include "proto/Login.pb.h"
#include "server/Realm.h"
#include "server/network/Accept.h"

namespace gw::server {
namespace {

using asio::ip::tcp;

// Long enough for the client to apply the pushes in an earlier frame than the answer.
constexpr std::chrono::milliseconds kAnswerDelay{100};
constexpr int kAnswerDelayFrames = 3;
// A peer that sends without reading is cut off here.
constexpr size_t kMaxBacklog = 4 << 20;
constexpr int kLoggedInElsewhere = 2;

struct Connection {
  explicit Connection(tcp::socket accepted)
      : socket(std::move(accepted)), timer(socket.get_executor()), deadline(socket.get_executor()) {}

  tcp::socket socket;
  asio::steady_timer timer;
  // Closes a connection that has not logged in, or has not finished a frame, in time, and one that is told to go.
  asio::steady_timer deadline;
  bool hasDeadline = false;
  std::array<char, 8192> buffer;
  pb::FrameReader reader;
  Caller caller;
  std::string writing;
  std::string queued;
  // While an answer is held, later requests wait, so that none overtakes it.
  std::string heldAnswer;
  int framesToHold = 0;
  // It serves no more requests, and closes once what it has to send is sent.
  bool closing = false;
  // Its client has reconnected: it answers the calls still on their way, until the time of a frame has passed.
  bool isSuperseded = false;
};

using Link = std::shared_ptr<Connection>;

bool IsLeaving(const Link& link) { return link->closing || link->isSuperseded; }
bool IsLoggingIn(const Link& link) { return !link->caller.hasRole && !IsLeaving(link); }
bool IsPlaying(const Link& link) { return link->caller.hasRole && !IsLeaving(link); }

// Before its gate login a connection may only log in. Before its role exists it may also create it and keep the
// connection alive, as the client does meanwhile.
bool MayAsk(const Caller& caller, uint16_t opcode) {
  if (caller.hasRole || opcode == pb::C2G_LoginGateGame::opcode) return true;
  return caller.userid != 0 && (opcode == pb::C2G_CreateRole::opcode || opcode == pb::C2G_HeartBeat::opcode);
}

}  // namespace

class GameServer::Loop {
 public:
  Loop(Realm& realm, const ServerOptions& options)
      : realm(realm), options(options), acceptor(Listen(io, options.gamePort)), acceptPause(io) {
    port = acceptor.local_endpoint().port();
  }

  ~Loop() {
    io.stop();
    if (thread.joinable()) thread.join();
  }

  void Serve() {
    Accept();
    thread = std::thread([this] { io.run(); });
  }

  // Runs the action on the server's thread and waits for it.
  void Run(std::function<void()> action) {
    auto task = std::make_shared<std::packaged_task<void()>>(std::move(action));
    std::future<void> done = task->get_future();
    asio::post(io, [task] { (*task)(); });
    done.get();
  }

  void ForEachLink(const std::function<void(const Link&)>& action) {
    Run([&] { std::ranges::for_each(std::vector(links), action); });
  }

  // Sends the last words, and closes the connection once they are out or the time for a frame has passed.
  void Retire(const Link& link, std::string_view bytes) {
    link->closing = true;
    SetDeadline(link, options.limits.frameTime);
    Send(link, bytes);
  }

  void Send(const Link& link, std::string_view bytes) {
    link->queued += bytes;
    if (link->queued.size() > kMaxBacklog) return Close(link);
    if (link->writing.empty()) Flush(link);
  }

  void Close(const Link& link) {
    asio::error_code ignored;
    link->socket.close(ignored);
    link->timer.cancel();
    link->deadline.cancel();
    link->closing = true;
    if (!std::exchange(link->heldAnswer, {}).empty()) --heldAnswers;
    std::erase(links, link);
  }

  void Release(const Link& link) {
    if (link->heldAnswer.empty()) return;
    Send(link, std::exchange(link->heldAnswer, {}));
    ServeBuffered(link);
    --heldAnswers;
  }

  uint16_t port = 0;
  std::atomic<int> heldAnswers = 0;
  bool reachable = true;
  int requestsUntilDrop = 0;
  Drop dropTime = Drop::BeforeActing;
  std::multimap<uint16_t, pb::Status> forcedErrors, markedAnswers;
  std::vector<pb::Frame> log;

 private:
  void Accept() {
    AcceptEach(acceptor, acceptPause, options.limits.acceptPause, [this](tcp::socket socket) {
      // While unreachable, or without room, the socket closes as it goes out of scope.
      if (!reachable || !MakeRoomToLogIn()) return;
      asio::error_code ignored;
      socket.set_option(tcp::no_delay(true), ignored);
      const Link& link = links.emplace_back(std::make_shared<Connection>(std::move(socket)));
      SetDeadline(link, options.limits.loginTime);
      Read(link);
    });
  }

  // Connections that have not logged in have room of their own, apart from the players', and the oldest of them gives
  // way to the newest: a login takes moments, so it is through before its turn to give way comes.
  bool MakeRoomToLogIn() {
    if (Count(IsLoggingIn) < options.limits.loggingIn) return true;
    const auto oldest = std::ranges::find_if(links, IsLoggingIn);
    if (oldest == links.end()) return false;
    Close(Link(*oldest));
    return true;
  }

  size_t Count(bool (*kind)(const Link&)) const { return static_cast<size_t>(std::ranges::count_if(links, kind)); }

  void SetDeadline(const Link& link, std::chrono::milliseconds time) {
    link->hasDeadline = true;
    link->deadline.expires_after(time);
    link->deadline.async_wait([this, link](asio::error_code error) {
      // A deadline renewed just as it passed has queued this handler without an error.
      if (!error && link->socket.is_open() && link->deadline.expiry() <= std::chrono::steady_clock::now()) Close(link);
    });
  }

  // A player in the game may stay silent, but not in the middle of a frame.
  void RenewDeadline(const Link& link) {
    if (!link->caller.hasRole || IsLeaving(link)) return;
    if (link->reader.HasPartialFrame()) {
      if (!link->hasDeadline) SetDeadline(link, options.limits.frameTime);
    } else if (std::exchange(link->hasDeadline, false)) {
      link->deadline.cancel();
    }
  }

  void Read(const Link& link) {
    RenewDeadline(link);
    link->socket.async_read_some(asio::buffer(link->buffer), [this, link](asio::error_code error, size_t size) {
      if (error) return Close(link);
      link->reader.Append({link->buffer.data(), size});
      ServeBuffered(link);
    });
  }

  void Flush(const Link& link) {
    link->writing = std::exchange(link->queued, {});
    if (link->writing.empty()) {
      if (link->closing) Close(link);
      return;
    }
    asio::async_write(link->socket, asio::buffer(link->writing),
                      [this, link](asio::error_code error, size_t) { error ? Close(link) : Flush(link); });
  }

  // Serves the requests that have arrived, then reads on. Bytes that are no request end the connection.
  void ServeBuffered(const Link& link) try {
    while (!link->closing && link->heldAnswer.empty()) {
      const std::optional<pb::Frame> frame = link->reader.Next();
      if (!frame) return Read(link);
      Serve(link, *frame);
    }
  } catch (const std::exception&) {
    Close(link);
  }

  void Serve(const Link& link, const pb::Frame& frame) {
    const auto request = pb::Message::Decode(frame.opcode, frame.body);
    if (request->kind != pb::Message::Kind::Request || !MayAsk(link->caller, frame.opcode)) return Close(link);
    if (options.keepRequestLog) log.push_back(frame);

    const bool drop = requestsUntilDrop > 0 && --requestsUntilDrop == 0;
    if (drop && dropTime == Drop::BeforeActing) return Close(link);
    const bool wasPlaying = link->caller.hasRole;
    const Reply reply = Act(link, *request);
    if (drop) return Close(link);
    if (request->opcode == pb::C2G_LoginGateGame::opcode && !Admit(link)) return Retire(link, reply.answer);
    // The account's older connection has made room, if it had one.
    if (!wasPlaying && link->caller.hasRole && Count(IsPlaying) > options.limits.players) return Close(link);

    if (reply.order == Pushes::AfterAnswer || reply.pushes.empty()) return Send(link, reply.answer + reply.pushes);
    Send(link, reply.pushes);
    if (!link->closing) Hold(link, reply.answer);
  }

  Reply Act(const Link& link, pb::Message& request) {
    if (const auto forced = forcedErrors.extract(request.opcode)) {
      return Realm::Refuse(request, forced.mapped().error, forced.mapped().message);
    }
    Reply reply = realm.Serve(link->caller, request);
    if (const auto mark = markedAnswers.extract(request.opcode)) reply.answer = Marked(reply.answer, mark.mapped());
    return reply;
  }

  // After a gate login: a refused one ends its connection once answered, and one without a role has until the role
  // exists. Either way the account keeps one connection, the newest.
  bool Admit(const Link& link) {
    if (link->caller.userid == 0) return false;
    link->isSuperseded = false;
    DismissOtherLogins(link);
    if (!link->caller.hasRole) SetDeadline(link, options.limits.roleTime);
    return true;
  }

  static std::string Marked(const std::string& answer, const pb::Status& mark) {
    pb::FrameReader reader;
    reader.Append(answer);
    const pb::Frame frame = reader.Next().value();
    const auto message = pb::Message::Decode(frame.opcode, frame.body);
    message->SetStatus({message->GetStatus().rpcId, mark.error, mark.message});
    return pb::WriteFrame(frame.opcode, pb::Encode(message->View()));
  }

  void Hold(const Link& link, const std::string& answer) {
    link->heldAnswer = answer;
    link->framesToHold = kAnswerDelayFrames;
    ++heldAnswers;
    if (options.delayAnswersByFrames) return;
    link->timer.expires_after(kAnswerDelay);
    link->timer.async_wait([this, link](asio::error_code) { Release(link); });
  }

  // A connection with the same token is the same client's, from before it reconnected. It may still wait for answers
  // there, so it keeps that connection a moment, apart from the players' room; one such at a time. Any other client is
  // told why its connection goes.
  void DismissOtherLogins(const Link& link) {
    const Caller& caller = link->caller;
    for (const Link& other : std::vector(links)) {
      if (other == link || other->closing || other->caller.userid != caller.userid) continue;
      if (other->caller.tokenDigest != caller.tokenDigest) {
        Retire(other, pb::WriteFrame(pb::G2C_PlayerOffline{.mPlayerOfflineType = kLoggedInElsewhere}));
      } else if (std::exchange(other->isSuperseded, true)) {
        Close(other);
      } else {
        SetDeadline(other, options.limits.frameTime);
      }
    }
  }

  Realm& realm;
  const ServerOptions options;
  asio::io_context io;
  tcp::acceptor acceptor;
  asio::steady_timer acceptPause;
  std::vector<Link> links;
  std::thread thread;
};

GameServer::GameServer(Realm& realm, const ServerOptions& options) : loop(std::make_unique<Loop>(realm, options)) {}

GameServer::~GameServer() = default;

void GameServer::Serve() { loop->Serve(); }

uint16_t GameServer::Port() const { return loop->port; }

void GameServer::Push(int64_t userid, const std::string& frames) {
  loop->ForEachLink([&](const Link& link) {
    if (link->caller.userid == userid && !link->isSuperseded) loop->Send(link, frames);
  });
}

void GameServer::DropConnections() {
  loop->ForEachLink([&](const Link& link) { loop->Close(link); });
}

void GameServer::DropAtRequest(int n, Drop when) {
  loop->Run([&] {
    loop->requestsUntilDrop = n;
    loop->dropTime = when;
  });
}

void GameServer::SetReachable(bool reachable) {
  loop->Run([&] { loop->reachable = reachable; });
  if (!reachable) DropConnections();
}

void GameServer::FailNext(uint16_t opcode, int code, const std::string& text) {
  loop->Run([&] { loop->forcedErrors.emplace(opcode, pb::Status{.error = code, .message = text}); });
}

void GameServer::MarkNext(uint16_t opcode, int code, const std::string& text) {
  loop->Run([&] { loop->markedAnswers.emplace(opcode, pb::Status{.error = code, .message = text}); });
}

void GameServer::Broadcast(const std::string& bytes) {
  loop->ForEachLink([&](const Link& link) { loop->Send(link, bytes); });
}

std::vector<pb::Frame> GameServer::Requests() {
  std::vector<pb::Frame> requests;
  loop->Run([&] { requests = loop->log; });
  return requests;
}

void GameServer::ClearRequests() {
  loop->Run([&] { loop->log.clear(); });
}

bool GameServer::IsHoldingAnswer() const { return loop->heldAnswers > 0; }

void GameServer::CountFrame() {
  if (!IsHoldingAnswer()) return;
  loop->ForEachLink([&](const Link& link) {
    if (--link->framesToHold == 0) loop->Release(link);
  });
}

}  // namespace gw::server
