/*
 * Owns one descriptor and passes it on by move or Release; a negative value means that nothing is
 * held.
 */
#pragma once

#include <utility>

namespace gw {

// A descriptor, closed with this object.
class Held {
 public:
  explicit Held(int value) : value(value) {}
  Held(Held&& other) noexcept : value(std::exchange(other.value, -1)) {}
  Held& operator=(Held&& other) noexcept {
    // The descriptor held before goes to `other`, which closes it at its own end.
    std::swap(value, other.value);
    return *this;
  }
  ~Held();
  int Get() const { return value; }
  int Release() { return std::exchange(value, -1); }

 private:
  int value;
};

}  // namespace gw
