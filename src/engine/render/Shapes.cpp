/*
 * Turns lines, ground areas, ribbons and rings into polygons and polylines for the painter. Each
 * Draw first sets the painter's transform, then paints from back to front: halo or border first,
 * the shape itself over it.
 */
#include "engine/render/Shapes.h"

#include "engine/render/Mesh.h"
#include "engine/render/Painter.h"
#include "engine/scene/Registry.h"

namespace gw {
namespace {

constexpr float kGlowAlpha = 0.3f;

// Corners lie 7.5 degrees apart, and the first is not repeated at the end, so an outline through
// them must be drawn as closed.
std::vector<Vec2> Circle(Vec2 centre, float radius) {
  constexpr int kCorners = 48;
  std::vector<Vec2> points;
  for (int i = 0; i < kCorners; ++i) {
    const float angle = glm::radians(360.f * i / kCorners);
    points.push_back(centre + radius * Vec2{std::cos(angle), std::sin(angle)});
  }
  return points;
}

// The path must not be empty, as its first and last points are read for the end discs.
void DrawRoundEndedRibbon(Painter& painter, const std::vector<Vec2>& path, float width, Color color) {
  painter.DrawPolyline(path, width, color);
  for (const Vec2& end : {path.front(), path.back()}) painter.FillPolygon(Circle(end, width / 2), color);
}

}  // namespace

GW_COMPONENT(LineRenderer)
GW_COMPONENT(GroundShape)
GW_COMPONENT(Ring)

void LineRenderer::Draw(Painter& painter, const Appearance& appearance) const {
  std::vector<Vec2> path;
  for (const Vec3& point : points) {
    path.push_back(appearance.projection->Flatten(worldSpace ? point : Vec3(appearance.matrix * glm::vec4(point, 1))));
  }
  const Color tint = appearance.shade.tint;
  // The points are already flattened, so the width is applied after the projection and does not
  // depend on the line's direction.
  painter.transform = appearance.projection->toPixels;
  if (glow > 0) painter.DrawPolyline(path, width + glow, tint.WithAlpha(tint.a * kGlowAlpha));
  painter.DrawPolyline(path, width, tint);
}

void GroundShape::Draw(Painter& painter, const Appearance& appearance) const {
  if (points.size() < 2) return;
  const bool isArea = width <= 0;
  const std::vector<Vec2> path = Rounded(points, rounding, isArea);
  const Color edge = appearance.shade.tint * borderColor;
  painter.transform = appearance.Plane(Facing::Ground);
  if (isArea) {
    // Half of this line lies inside the area and is covered by the fill: a border of 0.1 draws 0.2
    // and shows 0.1 outside.
    if (border > 0) painter.DrawPolyline(path, 2 * border, edge, true);
    painter.FillPolygon(path, appearance.shade.tint);
  } else {
    if (border > 0) DrawRoundEndedRibbon(painter, path, width + 2 * border, edge);
    DrawRoundEndedRibbon(painter, path, width, appearance.shade.tint);
  }
}

void Ring::Draw(Painter& painter, const Appearance& appearance) const {
  painter.transform = appearance.Plane(Facing::Ground);
  // The test takes local units, so the transform has to be set before it.
  if (!painter.IsVisible({Vec2(-radius - width), Vec2(radius + width)})) return;
  const std::vector<Vec2> circle = Circle(Vec2(0), radius);
  const Color tint = appearance.shade.tint;
  if (fill > 0) painter.FillPolygon(circle, tint.WithAlpha(tint.a * fill));
  if (width > 0) painter.DrawPolyline(circle, width, tint, true);
}

}  // namespace gw
