#pragma once

#include <unordered_map>

#include "config/Row.h"

namespace gw {

// Rows gathered under a key that several may share. Groups come in the order of their first row.
template <class Record, class Key = int, class Hash = std::hash<Key>>
class Groups {
 public:
  struct Group {
    Key key;
    Rows<Record> rows;
  };

  void Add(const Key& key, Row<Record> row) {
    const auto [position, isNew] = positions.try_emplace(key, static_cast<int>(groups.size()));
    if (isNew) groups.push_back({key, {}});
    groups[position->second].rows.push_back(row);
  }

  // Empty for an unknown key.
  const Rows<Record>& Find(const Key& key) const {
    static const Rows<Record> kNone;
    const auto found = positions.find(key);
    return found == positions.end() ? kNone : groups[found->second].rows;
  }
  Row<Record> First(const Key& key) const {
    const Rows<Record>& rows = Find(key);
    return rows.empty() ? Row<Record>() : rows.front();
  }
  bool contains(const Key& key) const { return positions.contains(key); }

  auto begin() const { return groups.begin(); }
  auto end() const { return groups.end(); }
  size_t size() const { return groups.size(); }
  bool empty() const { return groups.empty(); }

 private:
  std::vector<Group> groups;
  std::unordered_map<Key, int, Hash> positions;
};

}  // namespace gw
