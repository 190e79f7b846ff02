#pragma once

#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <chrono>
#include <functional>

namespace gw::server {

// Hands each connection to the acceptor to `take`, until the acceptor closes. A failed accept, as when the descriptors
// run out, leaves the connection waiting, so trying again at once would spin: it waits `pauseTime` first.
inline void AcceptEach(asio::ip::tcp::acceptor& acceptor, asio::steady_timer& pause,
                       std::chrono::milliseconds pauseTime, std::function<void(asio::ip::tcp::socket)> take) {
  acceptor.async_accept([&acceptor, &pause, pauseTime, take = std::move(take)](asio::error_code error,
                                                                               asio::ip::tcp::socket socket) mutable {
    if (error == asio::error::operation_aborted) return;
    if (error) {
      pause.expires_after(pauseTime);
      return pause.async_wait([&acceptor, &pause, pauseTime, take = std::move(take)](asio::error_code) mutable {
        AcceptEach(acceptor, pause, pauseTime, std::move(take));
      });
    }
    take(std::move(socket));
    AcceptEach(acceptor, pause, pauseTime, std::move(take));
  });
}

}  // namespace gw::server
