/*
 * Lays out a hexagonal field of tile nodes row by row, drawing each tile's kind from a generator
 * seeded with the map's name.
 */
#include "engine/navigation/HexMapGenerator.h"

#include <numbers>
#include <random>

#include "engine/navigation/NavArea.h"
#include "engine/scene/Registry.h"

namespace gw {

GW_COMPONENT(HexMapGenerator)

Ref<Node> HexMapGenerator::CreateMap(const std::string& name) {
  if (map_) map_->Destroy();
  map_ = Node::Create(name, &GetNode());
  std::seed_seq seed(name.begin(), name.end());
  std::mt19937 random(seed);
  for (int row = -rings; row <= rings; ++row) {
    // The sum of row and column stays within `rings` too, which cuts the square to a hexagon: with
    // 6 rings, row 0 runs from -6 to 6 and row 6 from -6 to 0.
    for (int column = std::max(-rings, -row - rings); column <= std::min(rings, rings - row); ++column) {
      const Ref<Node> tile = tiles.empty() ? Node::Create("Tile", map_) : tiles[random() % tiles.size()]->Clone({map_});
      tile->SetLocalPosition(Vec3(std::numbers::sqrt3_v<float> * (column + row / 2.0f), 0, 1.5f * row) * tileRadius);
      tile->SetActive(true);
      if (tiles.empty()) tile->AddComponent<WalkableArea>()->radius = tileRadius;
    }
  }
  return map_;
}

}  // namespace gw
