#pragma once

#include <functional>

#include "player/NetworkPlayerManager.h"

namespace gw {

// Where the troop formation screen reads from: the mirror, unless replaced.
struct FormationSource {
  static FormationSource& Current();

  // "main+vice+vice|troop+troop"; empty if there is no such formation.
  std::function<std::string(int index)> formation = [](int index) {
    const auto formations = Mirror().GetFormationDatasDict();
    return formations && formations->contains(index) ? formations->at(index).formationStr : std::string();
  };
  std::function<std::vector<HeroRecord>(int index)> spareHeroes = [](int index) {
    return Mirror().GetPlayerHeroWithoutFormationList(index);
  };
  std::function<std::vector<Shared<pb::PlayerBuduiData>>(int index, int slot)> troopsFor = [](int index, int slot) {
    return Mirror().GetCanUpBuduiList(index, slot);
  };
};

}  // namespace gw
