#pragma once

#include <string_view>

namespace gw {

struct DateTime;

// Whether `time` lies in one of the windows of a Dungeon::Opentime, ends included. A malformed text is never open.
bool IsWithinOpeningHours(std::string_view windows, const DateTime& time);

}  // namespace gw
