#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Visual.h"

namespace gw {

// A sprite in the world, with its pivot on the node.
class SpriteRenderer : public Renderer {
 public:
  // How many units of a sprite's own size make one world unit.
  static constexpr float kSpriteUnits = 64;

  SpriteRenderer() : Renderer(SortingLayer::Objects) {}

  void Draw(Painter& painter, const Appearance& appearance) const override;

  Sprite sprite;
  // In world units. Both 0: the sprite's own size; one 0: it keeps its shape.
  Vec2 size{0, 0};
  // Above 0: the sprite repeats, this wide, over `size`.
  float tile = 0;
  Facing facing = Facing::Upright;
  bool additive = false;
  GW_FIELDS_AFTER(Renderer, sprite, size, tile, facing, additive)

 private:
  void Awake() override;
};

}  // namespace gw
