/*
 * Sets the signal hint first, because SDL reads it while starting.
 */
#include "engine/io/SdlPart.h"

#include <SDL.h>

namespace gw {

bool StartSdlPart(uint32_t part) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return SDL_InitSubSystem(part) == 0;
}

}  // namespace gw
