#pragma once

#include <vector>

#include "engine/render/Visual.h"

namespace gw {

// The renderers of a tree, posed and in the order of drawing.
class DrawList {
 public:
  // The root's own place is ignored: it stands at the origin.
  void Collect(const Node& root, const Projection& projection);
  // The layers from `first` to `last`.
  void Draw(Painter& painter, SortingLayer first = SortingLayer::Terrain, SortingLayer last = SortingLayer::Texts);

 private:
  // What a node hands down to its children.
  struct Context {
    Mat4 matrix{1};
    Shade shade;
    bool inGroup = false;
    float depth = 0;
    int groupOrder = 0;
    int groupStart = 0;
  };
  struct Item {
    const Renderer* renderer;
    Appearance appearance;
  };
  struct SortKey {
    SortingLayer layer;
    float nearness;
    int order;
    int group;
    int orderInGroup;
    int item;
    auto operator<=>(const SortKey&) const = default;
  };

  void Visit(const Node& node, Context context, bool isRoot);
  void EnterGroup(const SortingGroup& group, Context& context) const;
  void Place(const Node& node, Context& context, bool isRoot) const;
  void Add(const Renderer& renderer, const Context& context);

  Projection projection_;
  const SceneLight* light_ = nullptr;
  std::vector<Item> items_;
  std::vector<SortKey> keys_;
  std::vector<SortingGroup::PosedPart> poses_;
};

}  // namespace gw
