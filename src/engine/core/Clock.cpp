/*
 * Converts between seconds since 1970 and calendar fields, and reads the system's clocks. The zone
 * offset is added before the split into fields and taken off on the way back, so the C library's
 * conversions work in UTC throughout. ToUnix leaves out the fraction.
 */
#include "engine/core/Clock.h"

#include <ctime>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace gw {
namespace {

double Read(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return now.tv_sec + now.tv_nsec * 1e-9;
}

}  // namespace

DateTime DateTime::FromUnix(double seconds, int zoneOffset) {
  // Rounding down, not towards zero, keeps times before 1970 right: -0.5 becomes 23:59:59 with a
  // fraction of 0.5.
  const time_t whole = Truncate<time_t>(std::floor(seconds + zoneOffset));
  tm parts{};
  gmtime_r(&whole, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
          parts.tm_min,         parts.tm_sec,     parts.tm_wday, seconds - std::floor(seconds)};
}

int64_t DateTime::ToUnix(int zoneOffset) const {
  // Relies on the order of the first fields of `tm`, from seconds up to years.
  tm parts{second, minute, hour, day, month - 1, year - 1900};
  return timegm(&parts) - zoneOffset;
}

std::string DateTime::Format(std::string pattern) const {
  const std::pair<std::string_view, int> fields[] = {{"yyyy", year},
                                                     {"MM", month},
                                                     {"dd", day},
                                                     {"HH", hour},
                                                     {"mm", minute},
                                                     {"ss", second},
                                                     {"ffff", Truncate(fraction * 10000)}};
  // The mark's length is the width to pad to: month 3 gives 03, and a fraction of 0.25 gives 2500.
  for (const auto& [mark, value] : fields)
    pattern = ReplaceAll(pattern, mark, fmt::format("{:0{}}", value, mark.size()));
  return pattern;
}

// Unlike CLOCK_MONOTONIC, this clock also counts the time that the system is suspended.
double SystemClock::Running() const { return Read(CLOCK_BOOTTIME); }

double SystemClock::Utc() const { return Read(CLOCK_REALTIME); }

int SystemClock::ZoneOffset() const {
  const time_t now = time(nullptr);
  tm parts{};
  localtime_r(&now, &parts);
  return static_cast<int>(parts.tm_gmtoff);
}

}  // namespace gw
