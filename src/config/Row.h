#pragma once

#include <cstddef>
#include <typeinfo>
#include <vector>

namespace gw {

[[noreturn]] void ThrowMissingRow(const std::type_info& record);

// A row of a table, or none: it tests false then, and reading it throws std::out_of_range. Valid for as long as the
// ConfigManager that it came from, so it may be stored.
template <class Record>
class Row {
 public:
  Row() = default;
  Row(std::nullptr_t) {}
  Row(const Record& record) : record(&record) {}
  Row(const Record&&) = delete;

  explicit operator bool() const { return record != nullptr; }
  const Record* operator->() const { return &**this; }
  const Record& operator*() const {
    if (!record) ThrowMissingRow(typeid(Record));
    return *record;
  }
  bool operator==(const Row&) const = default;

 private:
  const Record* record = nullptr;
};

template <class Record>
using Rows = std::vector<Row<Record>>;

}  // namespace gw
