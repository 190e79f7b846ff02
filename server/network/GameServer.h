#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "proto/Frame.h"

namespace gw::server {

class Realm;
struct ServerOptions;

enum class Drop { BeforeActing, AfterActing };

// Serves the game protocol on a loopback port, from a thread of its own. Any other thread may call it, and each call
// has taken effect when it returns.
class GameServer {
 public:
  // Listens, so that a port that cannot be had is refused here; the connections wait in the port's queue until Serve.
  GameServer(Realm& realm, const ServerOptions& options);
  ~GameServer();

  // Takes connections from then on, once the whole start has passed. The calls below run on the thread that it starts,
  // but for Port, which is fixed once it listens, and IsHoldingAnswer, which reads a count kept for any thread.
  void Serve();

  uint16_t Port() const;
  // Sends frames to a player who is connected.
  void Push(int64_t userid, const std::string& frames);

  // The rest is for tests.

  void DropConnections();
  // Drops the connection of the n-th request from now on (1 is the next), in place of answering it.
  void DropAtRequest(int n, Drop when);
  // While unreachable, it drops every connection at once.
  void SetReachable(bool reachable);
  // Answers the next request of that opcode with this error, without acting on it.
  void FailNext(uint16_t opcode, int code, const std::string& text);
  // Acts on the next request of that opcode, and puts this error and text on its full answer.
  void MarkNext(uint16_t opcode, int code, const std::string& text);
  // Sends any bytes on every connection.
  void Broadcast(const std::string& bytes);

  // With ServerOptions::keepRequestLog, the requests so far in the order of arrival.
  std::vector<pb::Frame> Requests();
  void ClearRequests();
  template <pb::Request Request>
  std::vector<Request> Received() {
    std::vector<Request> found;
    for (const pb::Frame& frame : Requests()) {
      if (frame.opcode == Request::opcode) found.push_back(pb::Decode<Request>(frame.body));
    }
    return found;
  }

  // With ServerOptions::delayAnswersByFrames: whether an answer, and the requests behind it, wait for more frames.
  bool IsHoldingAnswer() const;
  void CountFrame();

 private:
  class Loop;
  std::unique_ptr<Loop> loop;
};

}  // namespace gw::server
