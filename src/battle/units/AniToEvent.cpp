/*
 * Registers the component that carries a model's anchors and sounds.
 */
#include "battle/units/AniToEvent.h"

#include "engine/scene/Registry.h"

namespace gw {

GW_COMPONENT(AniToEvent)

}  // namespace gw
