/*
 * Renders a record as the text of one JSON object. The record writes its fields into a printer,
 * which gathers a name and value for each field that is not at its default, and the gathered
 * members are then joined inside braces. Nested records go back through the same entry function,
 * so the output is as deep as the record.
 */
#include "engine/core/Strings.h"
#include "proto/Wire.h"

namespace gw::pb {
namespace {

std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const unsigned char byte : text) {
    if (byte < ' ' || byte == '"' || byte == '\\') {
      quoted += fmt::format("\\u{:04x}", byte);
    } else {
      quoted += static_cast<char>(byte);
    }
  }
  return quoted + '"';
}

class JsonPrinter final : public Writer {
 public:
  void Write(Field field, int64_t value) override {
    if (value != 0) Add(field, fmt::to_string(value));
  }
  void Write(Field field, float value) override {
    if (value != 0) Add(field, FormatFloat(value));
  }
  void Write(Field field, const std::string& value) override {
    if (!value.empty()) Add(field, Quoted(value));
  }
  void Write(Field field, const std::vector<int64_t>& values) override { AddList(field, values); }
  void Write(Field field, const std::vector<float>& values) override { AddList(field, values); }
  void Write(Field field, const std::vector<std::string>& values) override {
    std::vector<std::string> texts;
    for (const std::string& value : values) texts.push_back(Quoted(value));
    AddList(field, texts);
  }
  void WriteRecord(Field field, RecordView record) override { Add(field, ToJson(record)); }
  void WriteRecords(Field field, std::span<const RecordView> records) override {
    std::vector<std::string> texts;
    for (const RecordView record : records) texts.push_back(ToJson(record));
    AddList(field, texts);
  }

  std::vector<std::string> members;

 private:
  void Add(Field field, const std::string& json) { members.push_back(fmt::format("\"{}\":{}", field.name, json)); }

  template <class T>
  void AddList(Field field, const std::vector<T>& values) {
    // An empty list is left out, but elements at their default stay, as in [0,5], so positions
    // hold.
    if (!values.empty()) Add(field, "[" + Join(values, ",") + "]");
  }
};

}  // namespace

std::string ToJson(RecordView record) {
  JsonPrinter printer;
  record.WriteTo(printer);
  return "{" + Join(printer.members, ",") + "}";
}

}  // namespace gw::pb
