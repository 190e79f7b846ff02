#include "config/OpeningHours.h"

#include "config/SplitUtil.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"

namespace gw {
namespace {

int64_t SecondOfDay(std::string_view text) {
  const std::vector<int> parts = SplitUtil::Fields(text, 0, 3, text);
  return int64_t{parts[0]} * secondsPerHour + int64_t{parts[1]} * secondsPerMinute + parts[2];
}

}  // namespace

bool IsWithinOpeningHours(std::string_view windows, const DateTime& time) {
  if (windows == "0") return true;
  try {
    bool open = false;
    for (const std::string& window : Split(windows, '|')) {
      const std::vector<std::string> parts = Split(window, ',');
      const int64_t start = SecondOfDay(parts.at(1));
      const int64_t end = SecondOfDay(parts.at(2));
      open |= ParseInt(parts[0]) == time.weekday && start <= time.SecondOfDay() && time.SecondOfDay() <= end;
    }
    return open;
  } catch (const std::logic_error&) {
    return false;
  }
}

}  // namespace gw
