#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace gw {

// A hash map with a fixed order, on which ties and "first match" rules rely. Entries come in insertion order;
// replacing a value keeps its place; a new entry takes the most recently freed place, if there is one.
//
// Inserting and removing are safe during a walk, and references to other values stay valid.
template <class Key, class Value>
class OrderedMap {
  using Entry = std::pair<const Key, Value>;

  template <class Map>
  struct Walk {
    auto& operator*() const { return *map->slots_[index]; }
    auto* operator->() const { return &**this; }
    Walk& operator++() {
      ++index;
      return SkipFree();
    }
    bool operator==(std::default_sentinel_t) const { return index >= map->slots_.size(); }
    Walk& SkipFree() {
      while (index < map->slots_.size() && !map->slots_[index]) ++index;
      return *this;
    }
    Map* map;
    size_t index = 0;
  };

 public:
  OrderedMap() = default;
  OrderedMap(const OrderedMap&) = default;
  OrderedMap(OrderedMap&&) = default;
  OrderedMap& operator=(OrderedMap other) {
    slots_.swap(other.slots_);
    places_.swap(other.places_);
    free_.swap(other.free_);
    return *this;
  }

  size_t size() const { return places_.size(); }
  bool empty() const { return places_.empty(); }
  bool contains(const Key& key) const { return places_.contains(key); }

  // Null when the key is absent.
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  const Value* Find(const Key& key) const {
    const auto place = places_.find(key);
    return place == places_.end() ? nullptr : &slots_[place->second]->second;
  }
  // A copy of the value, or `fallback`.
  Value ValueOr(const Key& key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }
  Value& at(const Key& key) { return slots_[places_.at(key)]->second; }
  const Value& at(const Key& key) const { return slots_[places_.at(key)]->second; }

  // Inserts a default value when the key is absent.
  Value& operator[](const Key& key) {
    if (Value* value = Find(key)) return *value;
    size_t place = slots_.size();
    if (free_.empty()) {
      slots_.emplace_back();
    } else {
      place = free_.back();
      free_.pop_back();
    }
    places_.emplace(key, place);
    return slots_[place].emplace(key, Value()).second;
  }

  bool erase(Key key) {
    const auto place = places_.extract(key);
    if (!place) return false;
    slots_[place.mapped()].reset();
    free_.push_back(place.mapped());
    return true;
  }
  void clear() { *this = {}; }

  // Snapshots, for walks whose steps may remove the entry at hand.
  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const Entry& entry : *this) keys.push_back(entry.first);
    return keys;
  }
  std::vector<Value> Values() const {
    std::vector<Value> values;
    values.reserve(size());
    for (const Entry& entry : *this) values.push_back(entry.second);
    return values;
  }

  auto begin() { return Walk<OrderedMap>{this}.SkipFree(); }
  auto begin() const { return Walk<const OrderedMap>{this}.SkipFree(); }
  std::default_sentinel_t end() const { return {}; }

 private:
  std::deque<std::optional<Entry>> slots_;
  std::unordered_map<Key, size_t> places_;
  std::vector<size_t> free_;
};

}  // namespace gw
