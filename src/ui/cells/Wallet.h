#pragma once

#include "engine/core/Ref.h"

namespace gw {

class Text;

// Writes the player's gold, crystals and, where a screen shows them, hero pieces into its header.
void ShowWallet(const Ref<Text>& gold, const Ref<Text>& gems, const Ref<Text>& pieces = {});

}  // namespace gw
