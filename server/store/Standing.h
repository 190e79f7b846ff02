#pragma once

#include <cstdint>
#include <string>

namespace gw::server {

// One role's place on a ranking board: the figure that the board is sorted by, and its entry as the answers show it.
struct Standing {
  int64_t figure = 0;
  std::string entry;
};

enum class Order { HighestFirst, LowestFirst };

}  // namespace gw::server
