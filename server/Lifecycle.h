#pragma once

namespace gw::server {

class Player;
struct PreparedAccount;

// The moments of a role's life at which every feature gets its turn.

// Fills an account that has only its userid and its name.
void StartRole(Player& player);
// Brings the role up to the present. True when that took it into a new day.
bool CatchUp(Player& player);
// A login that is no reconnect; it catches up too.
void LogInAfresh(Player& player);
// Takes a role that has just started to the state that a test wants.
void PrepareRole(Player& player, const PreparedAccount& wanted);

}  // namespace gw::server
