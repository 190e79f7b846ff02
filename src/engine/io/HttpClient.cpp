/*
 * Drives each request as a coroutine that polls its own HttpTransfer once per Io phase and gathers
 * the body until the transfer is done. All requests wait on the one promise in Polls.
 */
#include "engine/io/HttpClient.h"

#include "engine/core/Singleton.h"
#include "engine/io/InFlight.h"
#include "engine/scene/Engine.h"

namespace gw {
namespace {

// Transfers go on in the loop's input and output phase, like sockets.
struct Polls : Singleton<Polls> {
  Polls() {
    // A new promise is in place before the old one resolves, so a request that waits again at once
    // waits for the next phase.
    Engine::On(Phase::Io).Add(this, [this] { std::exchange(next, {}).Resolve(); });
  }
  Promise<> next;
};

}  // namespace

Task<HttpReply> HttpClient::Send(HttpRequest request) {
  constexpr size_t maxBodyBytes = 16 << 20;
  const InFlight inFlight;
  HttpTransfer transfer(request);
  HttpReply reply;
  transfer.Poll();
  do {
    co_await Polls::Instance().next.GetTask();
    transfer.Poll();
    reply.body += transfer.Read();
    // A body of exactly 16777216 bytes still passes. Throwing destroys the transfer, which ends
    // the exchange.
    if (reply.body.size() > maxBodyBytes) throw HttpError("The answer is too long");
  } while (!transfer.IsDone());
  if (!transfer.Error().empty()) throw HttpError(transfer.Error());
  reply.status = transfer.Status();
  co_return reply;
}

}  // namespace gw
