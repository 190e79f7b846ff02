/*
 * Turns outlines and paths into lists of triangles. A polygon is transformed first, turned
 * counter-clockwise, filled by cutting ears and fringed on its outside. A ribbon is widened to
 * both sides of its path before the transform, so its width scales with it, while its fringe is
 * added afterwards and stays in pixels. Rounded works on bare points and makes no triangles.
 */
#include "engine/render/Mesh.h"

namespace gw {
namespace {

using Vertices = std::vector<Surface::Vertex>;

constexpr float kFringe = 1.5f;  // pixels
// Keeps the point of a sharp corner within twice the width.
constexpr float kLeastMitre = 0.5f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Only neighbours are compared, so a last point equal to the first stays. RightOf gives zero for
// the edge between such points, as a zero length cannot be normalized.
std::vector<Vec2> WithoutRepeats(std::span<const Vec2> points) {
  std::vector<Vec2> result;
  std::ranges::unique_copy(points, std::back_inserter(result));
  return result;
}

Vec2 RightOf(Vec2 from, Vec2 to) { return from == to ? Vec2(0) : glm::normalize(Vec2{to.y - from.y, from.x - to.x}); }

// The offset that moves both edges at a point one unit to their right.
Vec2 Mitre(const std::vector<Vec2>& points, size_t i, bool closed) {
  const size_t count = points.size();
  const Vec2 before = RightOf(points[(i + count - 1) % count], points[i]);
  const Vec2 after = RightOf(points[i], points[(i + 1) % count]);
  if (!closed && i == 0) return after;
  if (!closed && i == count - 1) return before;
  // The divisor makes the offset reach one unit past both edges: for the normals (1, 0) and (0, 1)
  // it is (1, 1) / 1. Where a path turns straight back the divisor would be 0, which the least
  // value prevents.
  return (before + after) / std::max(1 + glm::dot(before, after), kLeastMitre);
}

void AddStrip(Vertices& mesh, const std::vector<Vec2>& one, Color oneColor, const std::vector<Vec2>& other,
              Color otherColor, bool closed) {
  // An open strip has one quad fewer than it has points; a closed one also joins the last point to
  // the first. Adding to `i` rather than subtracting from the size keeps an empty strip from
  // wrapping around.
  for (size_t i = 0; i + (closed ? 0 : 1) < one.size(); ++i) {
    const size_t next = (i + 1) % one.size();
    mesh.insert(mesh.end(), {{one[i], oneColor}, {one[next], oneColor}, {other[next], otherColor}});
    mesh.insert(mesh.end(), {{one[i], oneColor}, {other[next], otherColor}, {other[i], otherColor}});
  }
}

// `side` is 1 for the right of the edge and -1 for its left.
void AddFringe(Vertices& mesh, const std::vector<Vec2>& edge, float side, bool closed, Color color) {
  std::vector<Vec2> outer = edge;
  for (size_t i = 0; i < edge.size(); ++i) outer[i] += Mitre(edge, i, closed) * side * kFringe;
  AddStrip(mesh, edge, color, outer, {color.r, color.g, color.b, 0}, closed);
}

// Cuts ears off a counter-clockwise outline.
void AddInterior(Vertices& mesh, std::vector<Vec2> outline, Color color) {
  // `misses` counts the corners refused in a row. A whole round without a cut ends the loop, so an
  // outline that has no ear left cannot keep it running.
  for (size_t i = 0, misses = 0; outline.size() >= 3 && misses < outline.size(); i = (i + 1) % outline.size()) {
    const Vec2 a = outline[(i + outline.size() - 1) % outline.size()];
    const Vec2 b = outline[i];
    const Vec2 c = outline[(i + 1) % outline.size()];
    const auto isInside = [&](Vec2 p) {
      return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
             Cross(a - c, p - c) >= 0;
    };
    // A corner that bends inwards, or whose triangle holds another point of the outline, is no
    // ear. A straight corner passes and goes as a flat triangle.
    if (Cross(b - a, c - b) < 0 || std::ranges::any_of(outline, isInside)) {
      ++misses;
      continue;
    }
    mesh.insert(mesh.end(), {{a, color}, {b, color}, {c, color}});
    outline.erase(outline.begin() + i);
    misses = 0;
  }
}

}  // namespace

Vertices PolygonMesh(std::span<const Vec2> points, const Affine& transform, Color color) {
  std::vector<Vec2> outline = WithoutRepeats(points);
  if (outline.size() < 3) return {};
  for (Vec2& point : outline) point = transform * point;
  float area = 0;
  // The sum is twice the signed area, 2 for a counter-clockwise unit square, and just its sign
  // matters. It is taken after the transform, as a mirroring one reverses the order of the points.
  for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  if (area < 0) std::ranges::reverse(outline);

  Vertices mesh;
  AddInterior(mesh, outline, color);
  AddFringe(mesh, outline, 1, true, color);
  return mesh;
}

Vertices RibbonMesh(std::span<const Vec2> points, float width, bool closed, const Affine& transform, Color color) {
  const std::vector<Vec2> path = WithoutRepeats(points);
  if (path.size() < 2 || transform.Determinant() == 0) return {};
  std::vector<Vec2> right;
  std::vector<Vec2> left;
  for (size_t i = 0; i < path.size(); ++i) {
    const Vec2 offset = Mitre(path, i, closed) * width / 2.f;
    right.push_back(transform * (path[i] + offset));
    left.push_back(transform * (path[i] - offset));
  }
  // A mirroring transform swaps the two sides of the path, so the fringes swap too and still point
  // away from the ribbon.
  const float side = transform.Determinant() > 0 ? 1 : -1;
  Vertices mesh;
  AddStrip(mesh, left, color, right, color, closed);
  AddFringe(mesh, right, side, closed, color);
  AddFringe(mesh, left, -side, closed, color);
  return mesh;
}

std::vector<Vec2> Rounded(std::vector<Vec2> points, int times, bool closed) {
  for (; times > 0 && points.size() > 2; --times) {
    std::vector<Vec2> cut;
    for (size_t i = 0; i + (closed ? 0 : 1) < points.size(); ++i) {
      const Vec2 next = points[(i + 1) % points.size()];
      // An edge from 0 to 8 leaves points at 2 and 6. A closed path doubles its points each time,
      // so 4 points cut three times become 32.
      cut.insert(cut.end(), {glm::mix(points[i], next, 0.25f), glm::mix(points[i], next, 0.75f)});
    }
    if (!closed) {
      cut.front() = points.front();
      cut.back() = points.back();
    }
    points = std::move(cut);
  }
  return points;
}

}  // namespace gw
