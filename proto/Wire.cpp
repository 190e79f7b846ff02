/*
 * Converts records to and from the protobuf wire format. Encode has a record write its fields into
 * an Encoder, which calls Encode again for nested ones. In the other direction ForEachField reads
 * one tag at a time and hands a Reader to the callback, which must read or skip the value so that
 * the stream stands at the next tag. Malformed bytes end in a DecodeError.
 */
#include "proto/Wire.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include <bit>

namespace gw::pb {
namespace {

using google::protobuf::io::CodedInputStream;
using google::protobuf::io::CodedOutputStream;
using Format = google::protobuf::internal::WireFormatLite;

template <class T>
constexpr Format::WireType kWireType = std::is_same_v<T, float> ? Format::WIRETYPE_FIXED32 : Format::WIRETYPE_VARINT;

void Append(std::string& bytes, int64_t value) {
  // A varint holds seven bits a byte, so 64 bits need up to ten. Negative numbers always take all
  // ten.
  uint8_t buffer[10];
  bytes.append(buffer, CodedOutputStream::WriteVarint64ToArray(static_cast<uint64_t>(value), buffer));
}

void Append(std::string& bytes, float value) {
  uint8_t buffer[4];
  bytes.append(buffer, CodedOutputStream::WriteLittleEndian32ToArray(std::bit_cast<uint32_t>(value), buffer));
}

class Encoder final : public Writer {
 public:
  void Write(Field field, int64_t value) override { WriteNumber(field, value); }
  void Write(Field field, float value) override { WriteNumber(field, value); }
  void Write(Field field, const std::string& value) override {
    if (!value.empty()) WriteBytes(field, value);
  }
  void Write(Field field, const std::vector<int64_t>& values) override { WritePacked(field, values); }
  void Write(Field field, const std::vector<float>& values) override { WritePacked(field, values); }
  void Write(Field field, const std::vector<std::string>& values) override {
    // Empty strings are written here, unlike a single one, or the list would come back shorter.
    for (const std::string& value : values) WriteBytes(field, value);
  }
  // Written even when it encodes to no bytes, which keeps an empty record distinct from an absent
  // one.
  void WriteRecord(Field field, RecordView record) override { WriteBytes(field, Encode(record)); }
  void WriteRecords(Field field, std::span<const RecordView> records) override {
    for (const RecordView record : records) WriteRecord(field, record);
  }

  std::string bytes;

 private:
  // The tag is the field number shifted by three bits plus the wire type: field 2 with type 2
  // gives 18.
  void WriteTag(Field field, Format::WireType type) { Append(bytes, int64_t{Format::MakeTag(field.number, type)}); }

  void WriteBytes(Field field, const std::string& value) {
    WriteTag(field, Format::WIRETYPE_LENGTH_DELIMITED);
    Append(bytes, static_cast<int64_t>(value.size()));
    bytes += value;
  }

  template <class T>
  void WriteNumber(Field field, T value) {
    // A zero is left out, and the reader then keeps the value that the field started with.
    if (value == 0) return;
    WriteTag(field, kWireType<T>);
    Append(bytes, value);
  }

  template <class T>
  void WritePacked(Field field, const std::vector<T>& values) {
    // The values follow each other without tags: 1 and 300 become the three bytes 01 AC 02. An
    // empty list gives an empty string, which Write leaves out, while a list of one zero has a
    // byte and stays.
    std::string packed;
    for (const T value : values) Append(packed, value);
    Write(field, packed);
  }
};

void Require(bool wellFormed) {
  if (!wellFormed) throw DecodeError("the bytes are not a valid record");
}

CodedInputStream Open(std::string_view bytes) {
  return CodedInputStream(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size()));
}

bool AtEnd(const CodedInputStream& stream, std::string_view bytes) {
  // ReadTag returns 0 at the end and for a damaged tag alike, so the position is what tells a
  // complete record from a broken one.
  return static_cast<size_t>(stream.CurrentPosition()) == bytes.size();
}

template <class T>
T Take(CodedInputStream& stream) {
  if constexpr (std::is_same_v<T, float>) {
    uint32_t bits = 0;
    Require(stream.ReadLittleEndian32(&bits));
    return std::bit_cast<float>(bits);
  } else {
    uint64_t number = 0;
    Require(stream.ReadVarint64(&number));
    // An int32 keeps the low 32 bits, which turns the ten bytes of -1 back into -1. For a bool,
    // any number but zero is true.
    return static_cast<T>(number);
  }
}

}  // namespace

void Writer::Write(Field field, const std::vector<int32_t>& values) {
  // Widening keeps the sign, so that -1 is written in ten bytes here as in a single field.
  Write(field, std::vector<int64_t>(values.begin(), values.end()));
}

std::string Encode(RecordView record) {
  Encoder encoder;
  record.WriteTo(encoder);
  // A member is not moved implicitly on return, so without std::move the bytes would be copied.
  return std::move(encoder.bytes);
}

void Reader::ForEachField(std::string_view bytes, void* record, void (*read)(void*, Reader&)) {
  CodedInputStream stream = Open(bytes);
  while (!AtEnd(stream, bytes)) {
    Reader reader(bytes, stream, stream.ReadTag());
    Require(reader.Number() != 0);
    read(record, reader);
  }
}

int Reader::Number() const { return Format::GetTagFieldNumber(tag); }

void Reader::Skip() { Require(Format::SkipField(&stream, tag)); }

std::optional<std::string_view> Reader::ReadBytes() {
  if (Format::GetTagWireType(tag) != Format::WIRETYPE_LENGTH_DELIMITED) {
    // A field of an unexpected type is passed over, and the empty result tells the caller to leave
    // its value alone.
    Skip();
    return std::nullopt;
  }
  const auto size = Take<uint64_t>(stream);
  const std::string_view rest = bytes.substr(stream.CurrentPosition());
  // The size is compared with the bytes left before it is narrowed to int, so a huge one is
  // refused instead of wrapping around.
  Require(size <= rest.size() && stream.Skip(static_cast<int>(size)));
  // The view points into the caller's bytes and is valid as long as they are.
  return rest.substr(0, size);
}

template <class T>
void Reader::ReadNumber(T& value) {
  if (Format::GetTagWireType(tag) != kWireType<T>) return Skip();
  // When a field comes twice, the later value replaces the earlier one.
  value = Take<T>(stream);
}

// A sender may pack a list or repeat the field.
template <class T>
void Reader::ReadNumbers(std::vector<T>& values) {
  // An unpacked element adds one value per tag and a packed run adds all of its own, so both forms
  // may be mixed within one list.
  if (Format::GetTagWireType(tag) == kWireType<T>) {
    values.push_back(Take<T>(stream));
  } else if (const auto packed = ReadBytes()) {
    CodedInputStream numbers = Open(*packed);
    while (!AtEnd(numbers, *packed)) values.push_back(Take<T>(numbers));
  }
}

void Reader::Read(int32_t& value) { ReadNumber(value); }
void Reader::Read(int64_t& value) { ReadNumber(value); }
void Reader::Read(bool& value) { ReadNumber(value); }
void Reader::Read(float& value) { ReadNumber(value); }
void Reader::Read(std::vector<int32_t>& values) { ReadNumbers(values); }
void Reader::Read(std::vector<int64_t>& values) { ReadNumbers(values); }
void Reader::Read(std::vector<float>& values) { ReadNumbers(values); }

void Reader::Read(std::string& value) {
  if (const auto text = ReadBytes()) value = *text;
}

void Reader::Read(std::vector<std::string>& values) {
  if (const auto text = ReadBytes()) values.emplace_back(*text);
}

}  // namespace gw::pb
