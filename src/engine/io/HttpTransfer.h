#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gw {

struct HttpRequest {
  std::string url;  // http or https; certificates are verified.
  std::vector<std::pair<std::string, std::string>> headers;
  std::optional<std::string> body;  // With a body it is a POST, else a GET.
  int64_t rangeStart = 0;           // Above 0, asks for the bytes from there on.
};

// One HTTP exchange that never blocks and never calls back, for bodies that are read piece by piece. Destroying it
// ends the exchange. For a whole answer at once, see HttpClient.
class HttpTransfer {
 public:
  explicit HttpTransfer(const HttpRequest& request);
  ~HttpTransfer();

  void Poll();
  // Takes up to `limit` bytes of the body. The transfer pauses while much is left unread.
  std::string Read(size_t limit = std::string::npos);

  // True once the body has begun or the exchange is over: the status and the headers can then be read.
  bool HasAnswered() const;
  // True once the exchange is over, well or badly, and all of the body was read.
  bool IsDone() const;
  // Why the exchange failed or was cut short; empty otherwise, whatever the status.
  const std::string& Error() const;
  int Status() const;
  std::optional<int64_t> ContentLength() const;
  // Empty when the answer has no such header.
  std::string Header(const std::string& name) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace gw
