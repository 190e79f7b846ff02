/*
 * Registers the two key-set components, which add nothing to KeySet.
 */
#include "ui/UIView.h"

#include "engine/scene/Registry.h"

namespace gw {

GW_COMPONENT(SerializableKeyObject)
GW_COMPONENT(UIView)

}  // namespace gw
