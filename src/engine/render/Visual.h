#pragma once

#include "engine/render/Affine.h"
#include "engine/scene/Node.h"

namespace gw {

class Painter;

// From back to front. Objects are ordered by depth, the other layers by their order and then as they stand in the tree.
enum class SortingLayer { Terrain, Shadows, Ground, Objects, Effects, Texts };

enum class Facing {
  Upright,  // faces the viewer; a negative x scale or a half turn about y mirrors it
  Ground,   // lies on x and z
  Forward,  // faces the viewer with its right side pointing along the node's +z, like an arrow
};

// How a group changes the looks of everything in it.
struct Shade {
  Color tint;
  bool grey = false;
  float flash = 0;
};

// Takes world points to pixels. Height keeps its length on the screen, and the ground is foreshortened.
struct Projection {
  Affine toPixels;
  float groundSquash = 1;

  Vec2 Flatten(Vec3 vector) const { return {vector.x, vector.y + vector.z * groundSquash}; }
  Vec2 operator()(Vec3 point) const { return toPixels * Flatten(point); }
};

// Where and how a renderer appears in this frame.
struct Appearance {
  const Projection* projection;
  Mat4 matrix;
  Shade shade;

  // From the plane that the renderer draws in, in its node's units, to pixels.
  Affine Plane(Facing facing) const;
};

// What the camera's walk of the tree looks at.
class Visual : public Component {
 public:
  enum class Role { Renderer, Group, Light };

  explicit Visual(Role role) : role(role) {}

  // Whether a canvas hands the node over to DrawFlat.
  virtual bool IsDrawable() const { return true; }

  const Role role;
};

// Something that the camera draws, or a canvas when it lies below one.
class Renderer : public Visual {
 public:
  explicit Renderer(SortingLayer layer) : Visual(Role::Renderer), sortingLayer(layer) {}

  virtual void Draw(Painter& painter, const Appearance& appearance) const = 0;

  Color color;
  SortingLayer sortingLayer;
  // Higher is drawn later.
  int sortingOrder = 0;
  GW_FIELDS(color, sortingLayer, sortingOrder)
};

// Gives everything on and below its node the depth of that node, so that the parts of a model stay together.
class SortingGroup : public Visual {
 public:
  struct PosedPart {
    const Node* node;
    Vec2 offset;
    Vec2 scale;
    float rotation;
    float alpha;
  };

  SortingGroup() : Visual(Role::Group) {}

  // Adds the parts that are drawn differently from how their nodes stand.
  virtual void AddPoses(std::vector<PosedPart>& /*poses*/) {}

  Color color;
  bool grey = false;
  // From 0 to 1: how far the group has turned white.
  float fillPhase = 0;
  // Decides between groups at the same depth.
  int sortingOrder = 0;
  GW_FIELDS(color, grey, sortingOrder)
};

// Tints the terrain and the objects of the scene that it is in.
class SceneLight : public Visual {
 public:
  SceneLight() : Visual(Role::Light) {}

  Color color;
  float intensity = 1;
  // Off: the layer of shadows is left out.
  bool ambientOcclusion = true;
  GW_FIELDS(color, intensity, ambientOcclusion)
};

}  // namespace gw
