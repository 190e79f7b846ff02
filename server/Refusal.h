#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace gw::server {

// The code of every refusal that has none of its own.
inline constexpr int kRefused = 210000;

// What the player reads of a request that found the server's disk full, whichever way it came.
inline constexpr const char* kDiskFull = "服务器磁盘已满，请稍后再试";

// Ends a request: nothing that it changed is kept, and the player reads the text.
struct Refusal : std::runtime_error {
  explicit Refusal(std::string_view text, int code = kRefused) : runtime_error(std::string(text)), code(code) {}

  int code;
};

inline void Require(bool condition, std::string_view text, int code = kRefused) {
  if (!condition) throw Refusal(text, code);
}

}  // namespace gw::server
