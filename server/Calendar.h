#pragma once

#include <cstdint>

namespace gw::server {

inline constexpr int kSecondsPerDay = 24 * 60 * 60;

// One instant, in the server's time zone. Days are counted from 1970.
struct Calendar {
  int64_t now = 0;    // Seconds since 1970, UTC.
  int utcOffset = 0;  // Seconds east of UTC.

  int Today() const { return static_cast<int>((now + utcOffset) / kSecondsPerDay); }
  int64_t StartOf(int day) const { return int64_t{day} * kSecondsPerDay - utcOffset; }
  // 0 is Sunday.
  int Weekday() const { return (Today() + 4) % 7; }
};

}  // namespace gw::server
