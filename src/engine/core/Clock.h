#pragma once

#include <cstdint>
#include <string>

namespace gw {

constexpr int secondsPerMinute = 60;
constexpr int secondsPerHour = 60 * secondsPerMinute;
constexpr int secondsPerDay = 24 * secondsPerHour;

// A moment as a calendar shows it.
struct DateTime {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
  int weekday = 4;  // 0 is Sunday.
  double fraction = 0;

  // `zoneOffset` is in seconds east of Greenwich.
  static DateTime FromUnix(double seconds, int zoneOffset = 0);
  int64_t ToUnix(int zoneOffset = 0) const;
  int SecondOfDay() const { return hour * secondsPerHour + minute * secondsPerMinute + second; }
  // Fills in yyyy, MM, dd, HH, mm, ss and ffff.
  std::string Format(std::string pattern) const;
};

// Where time comes from.
class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds from an arbitrary start; never goes back, and counts on while the program is in the background.
  virtual double Running() const = 0;
  // Seconds since 1970.
  virtual double Utc() const = 0;
  virtual int ZoneOffset() const = 0;
};

class SystemClock final : public Clock {
 public:
  double Running() const override;
  double Utc() const override;
  int ZoneOffset() const override;
};

// Stands still until it is advanced.
class VirtualClock final : public Clock {
 public:
  double Running() const override { return running; }
  double Utc() const override { return utcAtStart + running; }
  int ZoneOffset() const override { return zoneOffset; }

  double running = 0;
  double utcAtStart = 1'767'672'000;  // Tuesday 6 January 2026, noon at UTC+8.
  int zoneOffset = 8 * secondsPerHour;
};

}  // namespace gw
