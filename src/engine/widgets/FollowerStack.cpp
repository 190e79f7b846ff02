#include "engine/widgets/FollowerStack.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Box.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/WorldFollower.h"

namespace gw {

GW_COMPONENT(FollowerStack)

namespace {

// A crowd stacks this high at most; the bars of those further back are hidden.
constexpr int kMostRises = 3;
// Canvas units a second.
constexpr float kRiseSpeed = 160;

struct Placing {
  WorldFollower* follower;
  Box* box;
  Rect cover;  // at the aim, in the stack's units
};

// A follower whose parts are all hidden, as a building's bar is before its first hit, takes no room.
bool ShowsAnything(const Node& node) {
  const Box* box = Box::Find(node);
  if (box && !box->Widgets().empty()) return true;
  return std::ranges::any_of(node.RawChildren(),
                             [](const auto& child) { return child->ActiveSelf() && ShowsAnything(*child); });
}

std::optional<Placing> PlacingOf(Node& child) {
  const bool isShown = child.ActiveSelf() && !child.IsDoomed() && ShowsAnything(child);
  WorldFollower* follower = isShown ? child.GetComponent<WorldFollower>().Get() : nullptr;
  Box* box = follower ? Box::Find(child) : nullptr;
  const std::optional<Vec2> aim = box && box->IsPlaced() ? follower->Aim() : std::nullopt;
  if (!aim) return std::nullopt;
  const Vec2 scale = glm::abs(Vec2(child.LocalScale()));
  return Placing{follower, box, {*aim + box->LaidRect().min * scale, *aim + box->LaidRect().max * scale}};
}

Rect Raised(Rect rect, float rise) { return {rect.min + Vec2(0, rise), rect.max + Vec2(0, rise)}; }

// The covers placed so far, filed by the cells of a coarse grid that they touch, so that a crowd costs no more than
// its size.
class PlacedCovers {
 public:
  // The top of the highest that `cover` overlaps.
  std::optional<float> TopOverlapping(const Rect& cover) const {
    std::optional<float> top;
    ForEachCell(cover, [&](int64_t cell) {
      const auto found = cells_.find(cell);
      if (found == cells_.end()) return;
      for (const int index : found->second) {
        if (cover.Overlaps(covers_[index])) top = std::max(top.value_or(covers_[index].max.y), covers_[index].max.y);
      }
    });
    return top;
  }

  void Add(const Rect& cover) {
    const int index = static_cast<int>(covers_.size());
    covers_.push_back(cover);
    ForEachCell(cover, [&](int64_t cell) { cells_[cell].push_back(index); });
  }

 private:
  static constexpr float kCell = 128;  // canvas units

  template <class Visit>
  static void ForEachCell(const Rect& rect, const Visit& visit) {
    const glm::ivec2 low(glm::floor(rect.min / kCell)), high(glm::floor(rect.max / kCell));
    for (int x = low.x; x <= high.x; ++x) {
      for (int y = low.y; y <= high.y; ++y) visit(static_cast<int64_t>(x) << 32 | static_cast<uint32_t>(y));
    }
  }

  std::vector<Rect> covers_;
  std::unordered_map<int64_t, std::vector<int>> cells_;
};

}  // namespace

// Followers move after the layout too; a stack placed before or after them gives the same places.
void FollowerStack::Awake() {
  Canvases::Instance().afterLayout.Add(this, [this] {
    if (IsActiveAndEnabled()) Arrange();
  });
}

void FollowerStack::Arrange() {
  std::vector<Placing> placings;
  for (const auto& child : GetNode().RawChildren()) {
    if (auto placing = PlacingOf(*child)) placings.push_back(*placing);
  }
  std::ranges::stable_sort(placings, [](const Placing& a, const Placing& b) {
    return std::pair(-a.follower->rank, a.cover.min.y) < std::pair(-b.follower->rank, b.cover.min.y);
  });

  PlacedCovers placed;
  const float step = kRiseSpeed * Time::UnscaledDeltaTime();
  for (const Placing& placing : placings) {
    float rise = 0;
    std::optional<Rect> clear;
    for (int tries = 0; tries <= kMostRises && !clear; ++tries) {
      const Rect cover = Raised(placing.cover, rise);
      const std::optional<float> top = placed.TopOverlapping(cover);
      if (top)
        rise = *top + gap - placing.cover.min.y;
      else
        clear = cover;
    }
    placing.box->opacity = clear ? 1 : 0;
    if (!clear) continue;
    placed.Add(*clear);
    const float lift = placing.follower->Lift();
    placing.follower->SetLift(lift + std::clamp(rise - lift, -step, step));
  }
}

}  // namespace gw
