#pragma once

namespace gw {

// Some lists are fetched after a login and again later. Only the first time counts towards entering the game.
enum class Load { Again, Initial };

// Starts the nine loads that fill the mirror, after a gate login and after the creation of a role.
void LoadInitialData();

// Lets the mirror send the requests of its own.
void ConnectMirrorToServer();

}  // namespace gw
