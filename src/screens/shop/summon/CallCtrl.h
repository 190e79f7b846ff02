#pragma once

#include "config/Kinds.h"
#include "engine/core/Signal.h"

namespace gw {

class CallBaseView;
class Image;
class Text;

// What the summon screen's two panels share: the chosen kind, and the price that was last put on screen.
struct CallCtrl {
  static constexpr int kDraws = 10;

  // The normal summon ends for good after a number of draws.
  static bool IsNormalOpen();
  // Shows what ten draws of that kind cost, and remembers it for OfferDraw.
  static void ShowCost(CallType kind, Image& icon, Text& label);
  // Runs `draw` if the player can pay the price shown; missing senior tickets are offered for gems first.
  static void OfferDraw(Action draw);

  static inline CallType curCallType = CallType::Normal;
  static inline int hadItemNum = 0;  // Tickets.
  static inline int needCysNum = 0;  // Gems.
  static inline Ref<gw::CallBaseView> CallBaseView;
};

}  // namespace gw
