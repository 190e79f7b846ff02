#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace gw {

namespace cfg {
struct Migong;
}

// The two daily events: the snow monster (xueguai), and the year beast (nianshou) in three difficulties. The client
// and the server count their attempts alike, in the one-event record of the daily events.
namespace DailyEvents {

inline constexpr const char* kFullAttempts = "2|2|2|2|2|2";
inline constexpr int kXueguaiLevel = 931;
inline constexpr int kNianshouLevels = 900;  // Plus the difficulty.
inline constexpr int kHardest = 3;
inline constexpr int kDayZone = 8 * 60 * 60;  // The day changes at midnight of UTC+8.
// The nianshou event's troop, by the day of the month.
inline constexpr std::array kRewardTroops = {1009, 2008, 3008, 5009, 4008, 6008, 4009};

int DayOfMonth(int64_t time);
// Which counter of the record a level spends: 0 for xueguai, 1 for nianshou.
int CounterOf(int levelId);
// The level's own award of every win, and for nianshou the day's troop, as many as the difficulty.
std::string AwardOf(const cfg::Migong& level, int64_t now);

}  // namespace DailyEvents
}  // namespace gw
