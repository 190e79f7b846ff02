/*
 * Closes the descriptor on destruction, unless it was released or moved away.
 */
#include "engine/core/Held.h"

#include <unistd.h>

namespace gw {

Held::~Held() {
  if (value >= 0) close(value);
}

}  // namespace gw
