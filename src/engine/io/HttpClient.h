#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/Task.h"
#include "engine/io/HttpTransfer.h"

namespace gw {

struct HttpReply {
  int status = 0;
  std::string body;

  bool IsSuccess() const { return status >= 200 && status <= 299; }
};

// The service was not reached, or its answer was cut short.
struct HttpError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class HttpClient {
 public:
  // Gives the whole answer, whatever its status, in a later frame; or throws HttpError. It counts as in flight.
  static Task<HttpReply> Send(HttpRequest request);
};

}  // namespace gw
