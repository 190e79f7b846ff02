#pragma once

#include "engine/scene/KeySet.h"

namespace gw {

// The widgets of a list item or sub-panel, by key.
class SerializableKeyObject : public KeySet {};

// The key set on the root of every screen template.
class UIView : public SerializableKeyObject {};

}  // namespace gw
