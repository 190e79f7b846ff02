/*
 * Walks a node tree, gathers its renderers with their matrices and shades, and sorts them so that
 * painting in key order puts nearer objects on top. Collect fills the items and keys; Draw may
 * then be called for one range of layers after another. The list keeps pointers to the renderers
 * and the light, and its items point at its own projection, so the tree must outlive the drawing
 * and the list must stay where it is.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"

namespace gw {
namespace {

using Role = Visual::Role;

// The world zooms and its parts stretch, so fewer sizes of each sprite are kept than for widgets.
constexpr int kWorldSizeSteps = 3;
constexpr float kFlatGroundSquash = 0.5f;

enum class Interest { None, Visual, ScreenSpace };

// A failing dynamic_cast is slow and most components are no visuals, so the answer is kept for each class.
Interest InterestIn(const Component& component) {
  static std::array<std::pair<const std::type_info*, Interest>, 509> known;
  const std::type_info* type = &typeid(component);
  // The type's address picks the slot. Two classes that share one push each other out, which costs
  // a fresh cast but never gives a wrong answer.
  auto& [keptType, interest] = known[reinterpret_cast<uintptr_t>(type) % known.size()];
  if (std::exchange(keptType, type) == type) return interest;
  // Asked first, so a component that is both counts as a screen space and is not drawn as a
  // visual.
  if (dynamic_cast<const ScreenSpace*>(&component)) return interest = Interest::ScreenSpace;
  return interest = dynamic_cast<const Visual*>(&component) ? Interest::Visual : Interest::None;
}

template <class Visit>
void ForEachVisual(const Node& node, const Visit& visit) {
  for (const auto& component : node.RawComponents()) {
    if (InterestIn(*component) == Interest::Visual && component->IsEnabled()) visit(static_cast<Visual&>(*component));
  }
}

bool IsScreenSpace(const Node& node) {
  return std::ranges::any_of(node.RawComponents(),
                             [](const auto& component) { return InterestIn(*component) == Interest::ScreenSpace; });
}

Color Lit(Color color, const SceneLight& light) {
  return color * light.color.WithAlpha(1) * Color{light.intensity, light.intensity, light.intensity, 1};
}

Color Greyed(Color color) {
  const float brightness = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  return {brightness, brightness, brightness, color.a};
}

}  // namespace

void DrawList::Collect(const Node& root, const Projection& projection) {
  projection_ = projection;
  light_ = nullptr;
  items_.clear();
  keys_.clear();
  Visit(root, {}, true);
  std::ranges::sort(keys_, std::less());
}

// The context comes by value, so what a node adds reaches its children but not its siblings. A
// group's poses are gathered before Place, as they may move its own node, and the group is entered
// after it, as its depth comes from the placed matrix.
void DrawList::Visit(const Node& node, Context context, bool isRoot) {
  const size_t outerPoses = poses_.size();
  SortingGroup* group = nullptr;
  ForEachVisual(node, [&](Visual& visual) {
    if (visual.role == Role::Group) (group = static_cast<SortingGroup*>(&visual))->AddPoses(poses_);
    if (visual.role == Role::Light) light_ = static_cast<const SceneLight*>(&visual);
  });
  Place(node, context, isRoot);
  if (group) EnterGroup(*group, context);

  // A fully clear node is left out with all below it, lights included.
  if (context.shade.tint.a > 0) {
    ForEachVisual(node, [&](const Visual& visual) {
      if (visual.role == Role::Renderer) Add(static_cast<const Renderer&>(visual), context);
    });
    for (const auto& child : node.RawChildren()) {
      if (child->ActiveSelf() && !child->IsDoomed() && !IsScreenSpace(*child)) Visit(*child, context, false);
    }
  }
  // Drops the poses that this node's group added, as they hold only from here down.
  poses_.resize(outerPoses);
}

void DrawList::Place(const Node& node, Context& context, bool isRoot) const {
  Vec3 position = isRoot ? Vec3(0) : node.LocalPosition();
  Quat rotation = isRoot ? Quat(1, 0, 0, 0) : node.LocalRotation();
  Vec3 scale = isRoot ? Vec3(1) : node.LocalScale();
  for (const SortingGroup::PosedPart& pose : poses_) {
    if (pose.node != &node) continue;
    position += Vec3(pose.offset, 0);
    scale *= Vec3(pose.scale, pose.scale.x);
    if (pose.rotation != 0) rotation *= glm::angleAxis(glm::radians(pose.rotation), Vec3(0, 0, 1));
    context.shade.tint.a *= pose.alpha;
  }
  Mat4 local = glm::mat4_cast(rotation);
  for (int axis = 0; axis < 3; ++axis) local[axis] *= scale[axis];
  local[3] = glm::vec4(position, 1);
  context.matrix *= local;
}

void DrawList::EnterGroup(const SortingGroup& group, Context& context) const {
  Shade& shade = context.shade;
  shade = {shade.tint * group.color, shade.grey || group.grey, std::max(shade.flash, group.fillPhase)};
  // In nested groups the outermost sets the depth and order for all; an inner one changes only the
  // shade here.
  if (std::exchange(context.inGroup, true)) return;
  context.depth = context.matrix[3].z;
  context.groupOrder = group.sortingOrder;
  context.groupStart = static_cast<int>(items_.size());
}

void DrawList::Add(const Renderer& renderer, const Context& context) {
  const int index = static_cast<int>(items_.size());
  const float depth = context.inGroup ? context.depth : context.matrix[3].z;
  // A NaN compares as neither less nor greater, which would break the sort.
  if (!std::isfinite(depth)) return;
  const bool byDepth = renderer.sortingLayer == SortingLayer::Objects;
  if (byDepth && context.inGroup) {
    // Keys compare field by field. A z of 5 gives -5 and a z of 2 gives -2, so the farther one is
    // drawn first. When depth and order are equal, the index of the group's first item keeps its
    // parts together.
    keys_.push_back(
        {renderer.sortingLayer, -depth, context.groupOrder, context.groupStart, renderer.sortingOrder, index});
  } else {
    // Outside Objects depth does not count, and equal orders keep the order of the walk. An object
    // without a group stands as a group of its own.
    keys_.push_back({renderer.sortingLayer, byDepth ? -depth : 0, renderer.sortingOrder, index, 0, index});
  }
  Shade shade = context.shade;
  shade.tint = shade.tint * (shade.grey ? Greyed(renderer.color) : renderer.color);
  if (!byDepth) shade.flash = 0;
  items_.push_back({&renderer, {&projection_, context.matrix, shade}});
}

void DrawList::Draw(Painter& painter, SortingLayer first, SortingLayer last) {
  const Painter::Scope scope(painter);
  const int sizeSteps = std::exchange(painter.sizeSteps, kWorldSizeSteps);
  for (const SortKey& key : keys_) {
    if (key.layer < first || key.layer > last) continue;
    auto& [renderer, appearance] = items_[key.item];
    if (light_ && key.layer == SortingLayer::Shadows && !light_->ambientOcclusion) continue;
    // The light is multiplied into the stored item, so drawing a layer again takes a new Collect.
    if (light_ && key.layer <= SortingLayer::Objects) appearance.shade.tint = Lit(appearance.shade.tint, *light_);
    renderer->Draw(painter, appearance);
  }
  painter.sizeSteps = sizeSteps;
}

void DrawFlat(Painter& painter, Node& root, float unit) {
  DrawList list;
  list.Collect(root, {painter.transform * Affine::From(Vec2(0), Vec2(unit)), kFlatGroundSquash});
  list.Draw(painter);
}

bool IsDrawable(const Node& node) {
  bool found = false;
  ForEachVisual(node, [&](const Visual& visual) { found |= visual.IsDrawable(); });
  return found;
}

}  // namespace gw
