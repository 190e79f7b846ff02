#pragma once

namespace gw {

class Node;
class Painter;

// A second base for a component below which the world camera draws nothing: a canvas.
class ScreenSpace {
 public:
  virtual ~ScreenSpace() = default;
};

// Draws the world renderers (sprites, lines, particles, floating texts) on `root` and below it flat, as part of a
// canvas. The painter's origin must be at `root`, in canvas units; one world unit takes `unit` of them. Lower nodes add
// their own position, rotation and scale, in world units.
void DrawFlat(Painter& painter, Node& root, float unit);

// Whether the node itself carries a world renderer or a clip player: where a walk of a canvas calls DrawFlat.
bool IsDrawable(const Node& node);

}  // namespace gw
