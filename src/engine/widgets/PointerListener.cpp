/*
 * Registers the pointer listener as a component that needs a Box.
 */
#include "engine/widgets/PointerListener.h"

#include "engine/scene/Registry.h"

namespace gw {

GW_COMPONENT(PointerListener, .needs = "Box")

}  // namespace gw
