#pragma once

#include <iosfwd>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "proto/Record.h"

namespace google::protobuf::io {
class CodedInputStream;
}

namespace gw::pb {

struct DecodeError : std::runtime_error {
  using runtime_error::runtime_error;
};

struct Field {
  int number;
  const char* name;
};

// Refers to a record of any type, for the time of one call.
class RecordView {
 public:
  template <class T>
  explicit RecordView(const T& record)
      : record(&record), write([](const void* self, Writer& out) { static_cast<const T*>(self)->WriteTo(out); }) {}

  void WriteTo(Writer& out) const { write(record, out); }

 private:
  const void* record;
  void (*write)(const void*, Writer&);
};

// Takes a record's fields one by one, those at their default value too.
class Writer {
 public:
  virtual void Write(Field field, int64_t value) = 0;
  virtual void Write(Field field, float value) = 0;
  virtual void Write(Field field, const std::string& value) = 0;
  virtual void Write(Field field, const std::vector<int64_t>& values) = 0;
  virtual void Write(Field field, const std::vector<float>& values) = 0;
  virtual void Write(Field field, const std::vector<std::string>& values) = 0;
  virtual void WriteRecord(Field field, RecordView record) = 0;
  virtual void WriteRecords(Field field, std::span<const RecordView> records) = 0;

  template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
  void Write(Field field, T value) {
    Write(field, static_cast<int64_t>(value));
  }
  void Write(Field field, const std::vector<int32_t>& values);
  template <Record T>
  void Write(Field field, const Optional<T>& record) {
    if (record) WriteRecord(field, RecordView(*record));
  }
  template <Record T>
  void Write(Field field, const std::vector<T>& records) {
    WriteRecords(field, std::vector<RecordView>(records.begin(), records.end()));
  }

 protected:
  ~Writer() = default;
};

// Stands at one field of an encoded record. A value of the wrong wire type is skipped like an unknown field; broken
// bytes throw DecodeError.
class Reader {
 public:
  template <class T>
  static void ReadInto(std::string_view bytes, T& record) {
    ForEachField(bytes, &record, [](void* self, Reader& in) { static_cast<T*>(self)->ReadField(in); });
  }

  int Number() const;
  void Skip();
  void Read(int32_t& value);
  void Read(int64_t& value);
  void Read(bool& value);
  void Read(float& value);
  void Read(std::string& value);
  void Read(std::vector<int32_t>& values);
  void Read(std::vector<int64_t>& values);
  void Read(std::vector<float>& values);
  void Read(std::vector<std::string>& values);

  template <class T>
    requires std::is_enum_v<T>
  void Read(T& value) {
    auto number = static_cast<int32_t>(value);
    Read(number);
    value = static_cast<T>(number);
  }
  template <Record T>
  void Read(Optional<T>& record) {
    if (const auto bytes = ReadBytes()) ReadInto(*bytes, record.Ensure());
  }
  template <Record T>
  void Read(std::vector<T>& records) {
    if (const auto bytes = ReadBytes()) ReadInto(*bytes, records.emplace_back());
  }

 private:
  using Stream = google::protobuf::io::CodedInputStream;

  Reader(std::string_view bytes, Stream& stream, uint32_t tag) : bytes(bytes), stream(stream), tag(tag) {}
  static void ForEachField(std::string_view bytes, void* record, void (*read)(void*, Reader&));
  std::optional<std::string_view> ReadBytes();
  template <class T>
  void ReadNumber(T& value);
  template <class T>
  void ReadNumbers(std::vector<T>& values);

  std::string_view bytes;
  Stream& stream;
  uint32_t tag;
};

// Standard proto3: fields at their default value are left out, and lists of numbers are packed.
std::string Encode(RecordView record);
// For logs and tests. Fields at their default value are left out.
std::string ToJson(RecordView record);

template <Record T>
std::string Encode(const T& record) {
  return Encode(RecordView(record));
}

template <Record T>
std::string ToJson(const T& record) {
  return ToJson(RecordView(record));
}

// Throws DecodeError.
template <Record T>
T Decode(std::string_view bytes) {
  T record;
  Reader::ReadInto(bytes, record);
  return record;
}

template <Record T>
std::ostream& operator<<(std::ostream& stream, const T& record) {
  return stream << ToJson(record);
}

}  // namespace gw::pb
