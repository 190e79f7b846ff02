#pragma once

#include <span>
#include <vector>

#include "engine/render/Surface.h"

namespace gw {

// Triangles in pixels, with a fringe that fades out so that the edges look smooth.
std::vector<Surface::Vertex> PolygonMesh(std::span<const Vec2> points, const Affine& transform, Color color);
std::vector<Surface::Vertex> RibbonMesh(std::span<const Vec2> points, float width, bool closed, const Affine& transform,
                                        Color color);

// The same path with its corners cut `times` times, which rounds them. An open path keeps its ends.
std::vector<Vec2> Rounded(std::vector<Vec2> points, int times, bool closed);

}  // namespace gw
