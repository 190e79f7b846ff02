/*
 * Builds frames for sending and cuts received bytes back into them. Append adds bytes, Next takes
 * one frame per call, and `consumed` marks where the following one starts.
 */
#include "proto/Frame.h"

#include <fmt/format.h>

namespace gw::pb {
namespace {

constexpr size_t kWordSize = 2;

std::string Word(size_t value) { return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)}; }

uint16_t WordAt(std::string_view bytes, size_t offset) {
  // A char may be signed, and without the casts a byte such as 0x80 would fill the upper bits.
  return static_cast<uint8_t>(bytes[offset]) | static_cast<uint8_t>(bytes[offset + 1]) << 8;
}

}  // namespace

std::string WriteFrame(uint16_t opcode, std::string_view body) {
  const size_t size = kWordSize + body.size();
  if (size > UINT16_MAX) throw std::length_error(fmt::format("send packet too large: {}", size));
  return (Word(size) + Word(opcode)).append(body);
}

void FrameReader::Append(std::string_view bytes) {
  buffer.erase(0, std::exchange(consumed, 0));
  buffer += bytes;
}

std::optional<Frame> FrameReader::Next() {
  const std::string_view rest = std::string_view(buffer).substr(consumed);
  if (rest.size() < kWordSize) return std::nullopt;
  const size_t size = WordAt(rest, 0);
  if (size < kWordSize) throw FrameError(fmt::format("recv packet size error:, 可能是外网探测端口: {}", size));
  if (rest.size() < kWordSize + size) return std::nullopt;
  consumed += kWordSize + size;
  // A size of 5 means two bytes of opcode and three of body, and moves `consumed` by 7.
  return Frame{WordAt(rest, kWordSize), std::string(rest.substr(2 * kWordSize, size - kWordSize))};
}

}  // namespace gw::pb
