#pragma once

#include <memory>

#include "proto/Wire.h"

namespace gw::pb {

// What every answer carries. A request has the id only, and a push nothing.
struct Status {
  int32_t rpcId = 0;
  int32_t error = 0;
  std::string message;
};

// A record whose type is known only from its opcode.
class Message {
 public:
  enum class Kind { Record, Request, Answer };

  // An empty record of that opcode, or null for an unknown one.
  static std::unique_ptr<Message> Create(uint16_t opcode);
  // Throws DecodeError, for an unknown opcode too.
  static std::unique_ptr<Message> Decode(uint16_t opcode, std::string_view body);

  virtual ~Message() = default;
  virtual Status GetStatus() const = 0;
  // Sets those of the three fields that the record has.
  virtual void SetStatus(const Status& status) = 0;
  virtual RecordView View() const = 0;

  // Throws when the record is of another type.
  template <Record T>
  T& As();

  const uint16_t opcode;
  const char* const typeName;
  const Kind kind;

 protected:
  Message(uint16_t opcode, const char* typeName, Kind kind) : opcode(opcode), typeName(typeName), kind(kind) {}

 private:
  virtual void Read(std::string_view body) = 0;
  void RequireType(uint16_t wantedOpcode, const char* wantedName) const;
};

template <Record T>
class Boxed final : public Message {
 public:
  explicit Boxed(T record)
      : Message(T::opcode, T::typeName, Answer<T> ? Kind::Answer : (Request<T> ? Kind::Request : Kind::Record)),
        record(std::move(record)) {}

  Status GetStatus() const override {
    if constexpr (Answer<T>) return {record.rpcId, record.error, record.message};
    if constexpr (Request<T>) return {record.rpcId};
    return {};
  }

  void SetStatus(const Status& status) override {
    if constexpr (Request<T> || Answer<T>) record.rpcId = status.rpcId;
    if constexpr (Answer<T>) {
      record.error = status.error;
      record.message = status.message;
    }
  }

  RecordView View() const override { return RecordView(record); }

  T record;

 private:
  void Read(std::string_view body) override { Reader::ReadInto(body, record); }
};

template <Record T>
std::unique_ptr<Message> Box(T record = {}) {
  return std::unique_ptr<Message>(static_cast<Message*>(new Boxed<T>(std::move(record))));
}

template <Record T>
T& Message::As() {
  RequireType(T::opcode, T::typeName);
  return static_cast<Boxed<T>&>(*this).record;
}

}  // namespace gw::pb
