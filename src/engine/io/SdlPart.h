#pragma once

#include <cstdint>

namespace gw {

// Starts a part of SDL, SDL_INIT_VIDEO or SDL_INIT_AUDIO, as every part of the engine needs it started: without SDL's
// own handlers of SIGINT and SIGTERM, which would take the stop signals from the loop that reads them
// (engine/core/StopSignals) and give them back to their default action as the part stops, before the program's stop is
// over. Whether it started; SDL_GetError says why not.
bool StartSdlPart(uint32_t part);

}  // namespace gw
