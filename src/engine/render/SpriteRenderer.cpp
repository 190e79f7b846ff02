/*
 * Draws a sprite in the world: Awake settles the sorting layer of what lies on the ground, and
 * Draw turns the size fields into world units, lays the rectangle with the sprite's pivot on the
 * origin and hands it to the painter.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/Registry.h"

namespace gw {

GW_COMPONENT(SpriteRenderer)

void SpriteRenderer::Awake() {
  // What lies on the ground never covers what stands on it.
  if (facing == Facing::Ground && sortingLayer == SortingLayer::Objects) sortingLayer = SortingLayer::Ground;
}

void SpriteRenderer::Draw(Painter& painter, const Appearance& appearance) const {
  if (!sprite) return;
  const Vec2 native = sprite.Size();
  Vec2 shown = size == Vec2(0) ? native / kSpriteUnits : size;
  // Size (0, 3) with a native 128 x 64 gives x = 3 * 128 / 64 = 6.
  if (shown.x == 0) shown.x = shown.y * native.x / native.y;
  if (shown.y == 0) shown.y = shown.x * native.y / native.x;

  const Vec2 corner = -shown * sprite.Pivot();
  painter.transform = appearance.Plane(facing);
  painter.DrawSprite(sprite, {corner, corner + shown},
                     {.tint = appearance.shade.tint,
                      .mode = tile > 0 ? SpriteMode::Tile : SpriteMode::Stretch,
                      .grey = appearance.shade.grey,
                      .flash = appearance.shade.flash,
                      .additive = additive,
                      .isTintSteady = true,
                      .tileSize = native * tile / native.x});
}

}  // namespace gw
