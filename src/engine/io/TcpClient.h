#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace gw {

// One TCP connection that never blocks and never calls back: its owner polls it once a frame.
class TcpClient {
 public:
  // Starts connecting. Throws std::invalid_argument unless `ip` is a literal address and `port` a port.
  TcpClient(std::string_view ip, int port);
  ~TcpClient();

  // Queues the bytes; they go out once the connection stands.
  void Send(std::string_view bytes);
  // Writes what is queued and returns what has arrived. The last bytes may come with the call that finds it closed.
  std::string Poll();

  bool IsClosed() const;
  // The system's error number once closed; 0 when the peer closed in good order.
  int Error() const;

 private:
  struct Connection;
  std::unique_ptr<Connection> connection_;
};

}  // namespace gw
