#pragma once

#include <fmt/format.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <chrono>
#include <functional>
#include <stdexcept>

namespace gw::server {

// Listens on a port of loopback, or on a free one for 0. A port that cannot be had is named, as asio's text is not.
inline asio::ip::tcp::acceptor Listen(asio::io_context& io, uint16_t port) try {
  return asio::ip::tcp::acceptor(io, {asio::ip::address_v4::loopback(), port});
} catch (const asio::system_error& failure) {
  throw std::runtime_error(fmt::format("cannot listen on 127.0.0.1:{}: {}", port, failure.code().message()));
}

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
