#pragma once

namespace gw {

// The player is blue.
enum class BattleTeam { BlueTeam, RedTeam };

}  // namespace gw
