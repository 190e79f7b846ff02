#pragma once

#include <string>
#include <unordered_map>

#include "config/Row.h"

namespace gw {

[[noreturn]] void ThrowMissingKey(const std::type_info& record, int key);
[[noreturn]] void ThrowMissingKey(const std::type_info& record, const std::string& key);

// The rows of a table in file order, found by their key. It only views them: the ConfigManager owns them.
template <class Record, class Key = int>
class Table {
 public:
  using Positions = std::unordered_map<Key, int>;

  Table() = default;
  Table(const Record* rows, Positions positions) : rows(rows), positions(std::move(positions)) {}

  Row<Record> Find(const Key& key) const {
    const auto found = positions.find(key);
    return found == positions.end() ? Row<Record>() : Row<Record>(rows[found->second]);
  }
  // Throws std::out_of_range, naming the table and the key.
  Row<Record> At(const Key& key) const {
    const Row<Record> row = Find(key);
    if (!row) ThrowMissingKey(typeid(Record), key);
    return row;
  }
  bool contains(const Key& key) const { return positions.contains(key); }

  Rows<Record> All() const { return {begin(), end()}; }
  template <class Predicate>
  Rows<Record> Where(Predicate matches) const {
    Rows<Record> found;
    for (const Record& row : *this) {
      if (matches(row)) found.push_back(row);
    }
    return found;
  }

  const Record* begin() const { return rows; }
  const Record* end() const { return rows + size(); }
  size_t size() const { return positions.size(); }
  bool empty() const { return positions.empty(); }

 private:
  const Record* rows = nullptr;
  Positions positions;
};

}  // namespace gw
