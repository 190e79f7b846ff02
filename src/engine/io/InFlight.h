#pragma once

namespace gw {

// Held for as long as a request waits for its answer. A virtual clock stands still while any is held, so that a run
// does not depend on the speed of the network.
class InFlight {
 public:
  InFlight() { ++count_; }
  InFlight(const InFlight&) { ++count_; }
  InFlight& operator=(const InFlight&) = default;
  ~InFlight() { --count_; }

  static int Requests() { return count_; }

 private:
  static inline int count_ = 0;
};

}  // namespace gw
