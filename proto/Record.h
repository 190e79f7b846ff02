#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Each message of proto/*.proto is a plain struct here, generated into proto/<File>.pb.h. proto/Protocol.pb.h includes
// them all and proto/Forward.pb.h declares them.
namespace gw::pb {

class Reader;
class Writer;

template <class T>
concept Record = requires { T::typeName; };

template <class T>
concept Request = Record<T> && requires { typename T::Response; };

template <class T>
concept Answer = Record<T> && requires(T answer) { answer.error; };

[[noreturn]] void ThrowAbsent(const char* typeName);

// A record inside another. Absent is not the same as empty: using an absent one throws.
template <class T>
class Optional {
 public:
  Optional() = default;
  Optional(T record) : record(std::move(record)) {}

  explicit operator bool() const { return record.has_value(); }
  T& operator*() { return Check(), *record; }
  const T& operator*() const { return Check(), *record; }
  T* operator->() { return &**this; }
  const T* operator->() const { return &**this; }

  // Makes the record present, and empty unless it was there already.
  T& Ensure() { return record ? *record : record.emplace(); }

  bool operator==(const Optional&) const = default;

 private:
  void Check() const {
    if (!record) ThrowAbsent(T::typeName);
  }

  std::optional<T> record;
};

}  // namespace gw::pb
