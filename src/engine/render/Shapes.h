#pragma once

#include <vector>

#include "engine/render/Visual.h"

namespace gw {

// A line through points, as wide on the screen in every direction: a beam, a lead.
class LineRenderer : public Renderer {
 public:
  LineRenderer() : Renderer(SortingLayer::Effects) {}

  void SetEnds(Vec3 from, Vec3 to) { points = {from, to}; }
  void Draw(Painter& painter, const Appearance& appearance) const override;

  std::vector<Vec3> points;
  // Off: the points are local to the node.
  bool worldSpace = true;
  float width = 0.2f;
  // Above 0: a faint halo, this much wider.
  float glow = 0;
  GW_FIELDS_AFTER(Renderer, points, worldSpace, width, glow)
};

// A road, a river or a lake: points "x z" on the ground, local to the node.
class GroundShape : public Renderer {
 public:
  GroundShape() : Renderer(SortingLayer::Terrain) {}

  void Draw(Painter& painter, const Appearance& appearance) const override;

  std::vector<Vec2> points;
  // Above 0: a ribbon along the points. Otherwise the area that they enclose.
  float width = 0;
  // How often the corners are cut.
  int rounding = 3;
  float border = 0;
  // Multiplies the colour.
  Color borderColor{0.8f, 0.8f, 0.8f, 1};
  GW_FIELDS_AFTER(Renderer, points, width, rounding, border, borderColor)
};

// A circle on the ground about the node.
class Ring : public Renderer {
 public:
  Ring() : Renderer(SortingLayer::Ground) {}

  void Draw(Painter& painter, const Appearance& appearance) const override;

  float radius = 1;
  float width = 0.12f;
  // How opaque the inside is.
  float fill = 0;
  GW_FIELDS_AFTER(Renderer, radius, width, fill)
};

}  // namespace gw
