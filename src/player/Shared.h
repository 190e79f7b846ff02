#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

namespace gw {

// A record of the player's, or none: it tests false then, and using it throws. Copies share the record, so a screen
// sees changes made in place, and keeps its record alive when a push replaces it in the mirror.
template <class T>
class Shared {
 public:
  Shared() = default;
  Shared(std::nullptr_t) {}
  static Shared Make(T record = {}) { return Shared(std::make_shared<T>(std::move(record))); }

  explicit operator bool() const { return record != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!record) throw std::out_of_range("a record of the player's is absent");
    return *record;
  }
  // The same record, not merely an equal one.
  bool operator==(const Shared&) const = default;

 private:
  explicit Shared(std::shared_ptr<T> record) : record(std::move(record)) {}

  std::shared_ptr<T> record;
};

template <class T>
Shared<T> Share(T record) {
  return Shared<T>::Make(std::move(record));
}

template <class T>
std::vector<Shared<T>> ShareEach(const std::vector<T>& records) {
  std::vector<Shared<T>> shared;
  for (const T& record : records) shared.push_back(Share(record));
  return shared;
}

}  // namespace gw
