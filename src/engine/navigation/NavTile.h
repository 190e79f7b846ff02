#pragma once

#include <span>

#include "engine/navigation/NavMesh.h"

namespace gw {

// One square of the navigation mesh in Detour's format. The taker owns `data`; it is null for a tile without ground.
struct NavTile {
  static constexpr float cellSize = 0.25f;
  static constexpr int cells = 64;
  static constexpr int borderCells = 2;
  static constexpr float width = cellSize * cells;
  static constexpr float border = cellSize * borderCells;

  static NavTile Bake(int x, int z, std::span<const Footprint> footprints);

  unsigned char* data = nullptr;
  int size = 0;
};

}  // namespace gw
