/*
 * Creates a record by its opcode and fills it from the body; RequireType checks the opcode before
 * As casts.
 */
#include "proto/Message.h"

#include <fmt/format.h>

namespace gw::pb {

std::unique_ptr<Message> Message::Decode(uint16_t opcode, std::string_view body) {
  std::unique_ptr<Message> message = Create(opcode);
  if (!message) throw DecodeError("unknown opcode");
  // If this throws, the unique_ptr frees the half-read record.
  message->Read(body);
  return message;
}

void Message::RequireType(uint16_t wantedOpcode, const char* wantedName) const {
  if (opcode != wantedOpcode) throw std::runtime_error(fmt::format("expected {}, got {}", wantedName, typeName));
}

}  // namespace gw::pb
