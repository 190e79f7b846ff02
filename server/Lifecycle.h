#pragma once

namespace gw::server {

class Player;
struct PreparedAccount;

// The moments of a role's life at which every feature gets its turn.

// Fills an account that has only its userid and its name.
void StartRole(Player& player);
// Brings the role up to the present. True when that took it into a new day.
bool CatchUp(Player& player);
// A gate login. One that is no reconnect catches up too.
void EnterGame(Player& player, bool isReconnect);
// Takes a role that has just started to the state that a test wants.
void PrepareRole(Player& player, const PreparedAccount& wanted);

}  // namespace gw::server
