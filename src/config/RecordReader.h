#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gw {

// A field of one record, with the name of the column that fills it.
struct RecordField {
  std::string_view name;
  std::variant<int*, float*, std::string*> value;
};

// Lists a record's fields by clang's reflection, which is why a record declares them only once. The builtin calls back
// with a format, an indent, the type's name, the field's name and then a number itself or a string's address.
template <class Record>
std::vector<RecordField> FieldsOf(Record& record) {
  struct Collector {
    static void Add(std::vector<RecordField>& fields, const char*, const char*, const char*, const char* name,
                    int& value) {
      fields.push_back({name, &value});
    }
    static void Add(std::vector<RecordField>& fields, const char*, const char*, const char*, const char* name,
                    float& value) {
      fields.push_back({name, &value});
    }
    static void Add(std::vector<RecordField>& fields, const char*, const char*, const char*, const char* name,
                    std::string* value) {
      fields.push_back({name, value});
    }
    // The lines around the fields.
    static void Add(std::vector<RecordField>&, const char*, const char* = nullptr) {}
  };
  std::vector<RecordField> fields;
  __builtin_dump_struct(&record, Collector::Add, fields);
  return fields;
}

// Reads a JSON array of objects, calling `addRecord` for each to get the fields to fill. A column matches a field by
// its name, or failing that without regard to case; other columns are ignored. Throws for a text of another shape or a
// cell that does not fit its field.
void ReadRecords(std::string_view json, const std::function<std::vector<RecordField>()>& addRecord);

template <class Record>
std::vector<Record> ReadRecords(std::string_view json) {
  std::vector<Record> records;
  ReadRecords(json, [&records] { return FieldsOf(records.emplace_back()); });
  return records;
}

}  // namespace gw
