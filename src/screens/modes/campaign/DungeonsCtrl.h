#pragma once

#include "engine/core/Ref.h"

namespace gw {

class DungeonsMapView;
class DungeonsOptView;
class DungeonsTechOptView;
class DungeonsTechView;
class DungeonsTowerView;

// How the parts of the campaign screen reach each other. It is filled each time the screen is shown.
struct DungeonsCtrl {
  static inline Ref<gw::DungeonsMapView> DungeonsMapView;
  static inline Ref<gw::DungeonsOptView> DungeonsOptView;
  static inline Ref<gw::DungeonsTechView> DungeonsTechView;
  static inline Ref<gw::DungeonsTechOptView> DungeonsTechOptView;
  static inline Ref<gw::DungeonsTowerView> DungeonsTowerView;
};

}  // namespace gw
