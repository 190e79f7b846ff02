#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace gw {

// Lays out a trial map of six-sided tiles, for development.
class HexMapGenerator : public Component {
 public:
  // Replaces the map made before by a new child of that name. The same name always gives the same map.
  Ref<Node> CreateMap(const std::string& name);

  std::vector<Ref<Node>> tiles;  // The kinds to choose from; without any, the tiles are bare walkable ground.
  int rings = 6;                 // Around the middle tile.
  float tileRadius = 2;
  GW_FIELDS(tiles, rings, tileRadius)

 private:
  Ref<Node> map_;
};

}  // namespace gw
