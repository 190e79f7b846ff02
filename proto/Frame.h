#pragma once

#include "proto/Wire.h"

namespace gw::pb {

// On the stream a frame is its size, its opcode and its body. The first two take two bytes each, low byte first, and
// the size counts what follows it.
struct Frame {
  uint16_t opcode = 0;
  std::string body;

  bool operator==(const Frame&) const = default;
};

// The bytes to send. Throws std::length_error when the size does not fit its two bytes.
std::string WriteFrame(uint16_t opcode, std::string_view body);

template <Record T>
std::string WriteFrame(const T& record) {
  return WriteFrame(T::opcode, Encode(record));
}

struct FrameError : std::runtime_error {
  using runtime_error::runtime_error;
};

// Cuts a stream into frames, however its bytes arrive.
class FrameReader {
 public:
  void Append(std::string_view bytes);
  // The next whole frame, if it has arrived. Throws FrameError at a size that leaves no room for an opcode.
  std::optional<Frame> Next();
  // Whether the bytes of a frame have begun to arrive and its end has not.
  bool HasPartialFrame() const { return consumed < buffer.size(); }

 private:
  std::string buffer;
  size_t consumed = 0;
};

}  // namespace gw::pb
