#pragma once

#include "app/Settings.h"
#include "engine/io/Application.h"

namespace gw {

// Starts the game in the running engine: the same call with a window and without.
void StartClient(SettingValues settings, ApplicationOptions application);

}  // namespace gw
