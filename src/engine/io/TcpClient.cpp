/*
 * Runs one connection on a non-blocking asio socket. Until it stands, Poll turns the io_context,
 * which completes the connect; from then on Poll reads and writes the socket directly. The results
 * of connecting, reading and writing go through Continues, which tells going on from waiting and
 * from closing. Once closed, both loops stop and Send drops its bytes.
 */
#include "engine/io/TcpClient.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace gw {

struct TcpClient::Connection {
  // A peer that sends without end must not hold up the frame.
  static constexpr size_t maxBytesPerPoll = 1 << 20;

  void Connected(asio::error_code result) {
    // Each step runs only if the one before went well. After a failure `connected` stays false,
    // and Continues closes the socket and keeps the error.
    if (!result) socket.non_blocking(true, result);
    if (!result) socket.set_option(asio::ip::tcp::no_delay(true), result);
    connected = !result;
    Continues(result);
  }

  void Write() {
    asio::error_code result;
    while (!outgoing.empty() && !closed && Continues(result)) {
      // Removes just the bytes the socket took. When it would block that is none, and the rest
      // waits for the next Poll.
      outgoing.erase(0, socket.write_some(asio::buffer(outgoing), result));
    }
  }

  std::string Read() {
    std::string incoming;
    std::array<char, 16384> chunk;
    asio::error_code result;
    // Continues is asked before the size, so that the last read's error is handled even when the
    // limit is reached. The result may pass the limit by less than one chunk.
    while (!closed && Continues(result) && incoming.size() < maxBytesPerPoll) {
      incoming.append(chunk.data(), socket.read_some(asio::buffer(chunk), result));
    }
    return incoming;
  }

  // False when there is no more to do now; a real error also closes the connection.
  bool Continues(asio::error_code result) {
    if (result && result != asio::error::would_block) {
      closed = true;
      // The number is taken before close, which overwrites `result`.
      error = result == asio::error::eof ? 0 : result.value();
      socket.close(result);
      return false;
    }
    return !result;
  }

  // The context is declared before the socket, so that it is destroyed after it.
  asio::io_context context{1};
  asio::ip::tcp::socket socket{context};
  std::string outgoing;
  bool connected = false;
  bool closed = false;
  int error = 0;
};

TcpClient::TcpClient(std::string_view ip, int port) : connection_(std::make_unique<Connection>()) {
  asio::error_code malformed;
  const auto address = asio::ip::make_address(std::string(ip), malformed);
  // Without the range check the cast below would wrap: 70000 would become port 4464.
  if (malformed || !std::in_range<uint16_t>(port)) {
    throw std::invalid_argument(fmt::format("Not an IP address and a port: {}:{}", ip, port));
  }
  // The handler runs only inside the context's poll, called from Poll, so `this` is alive whenever
  // it runs.
  connection_->socket.async_connect({address, static_cast<uint16_t>(port)},
                                    [this](asio::error_code result) { connection_->Connected(result); });
}

TcpClient::~TcpClient() = default;

void TcpClient::Send(std::string_view bytes) {
  if (!connection_->closed) connection_->outgoing += bytes;
}

std::string TcpClient::Poll() {
  if (!connection_->connected) connection_->context.poll();
  if (!connection_->connected) return {};
  // Reading comes first: a write to a peer that has gone would lose its last words.
  std::string incoming = connection_->Read();
  connection_->Write();
  return incoming;
}

bool TcpClient::IsClosed() const { return connection_->closed; }
int TcpClient::Error() const { return connection_->error; }

}  // namespace gw
