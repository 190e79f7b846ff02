#include "engine/io/HttpClient.h"

#include "engine/core/Wait.h"
#include "engine/io/InFlight.h"

namespace gw {

Task<HttpReply> HttpClient::Send(HttpRequest request) {
  constexpr size_t maxBodyBytes = 16 << 20;
  const InFlight inFlight;
  HttpTransfer transfer(request);
  HttpReply reply;
  transfer.Poll();
  do {
    co_await NextFrame();
    transfer.Poll();
    reply.body += transfer.Read();
    if (reply.body.size() > maxBodyBytes) throw HttpError("The answer is too long");
  } while (!transfer.IsDone());
  if (!transfer.Error().empty()) throw HttpError(transfer.Error());
  reply.status = transfer.Status();
  co_return reply;
}

}  // namespace gw
