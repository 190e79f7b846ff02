/*
 * Shows a long list through a small pool of cells that move to new places as the content scrolls.
 * A change of count goes through RefillFrom: SizePool sizes the content and adds cells,
 * UpdateRange finds the entries for the window, LayOut gives them cells, and ShowFrom has the
 * cells filled. Scrolling goes from Update through UpdateRange to LayOut, which then fills just
 * the cells it has newly placed. The window is half-open: startIndex_ is in it, endIndex_ is not.
 */
#include "ui/widgets/AdaptiveReuseGrid.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"

namespace gw {
namespace {

// Squared distances.
constexpr float kNoticedMove = 0.1f;
constexpr float kArrived = 0.1369f;

// Rounds up: 7 entries in rows of 3 need 3 rows.
int CeilDiv(int count, int divisor) { return (count + divisor - 1) / divisor; }

float SquaredDistance(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b); }

}  // namespace

GW_COMPONENT(AdaptiveReuseGrid)

void AdaptiveReuseGrid::Init() {
  if (DebugLog) Log::Info("AdaptiveReuseGrid.Init()");
  View()->vertical = IsVertical();
  View()->horizontal = !IsVertical();
  mItemCount_ = 0;
  // The pool is emptied before its nodes go, so that nothing run by their destruction finds a dead
  // cell in it.
  for (const GridItem& item : std::exchange(items_, {})) item.itemData->GetNode().DestroyNow();
}

void AdaptiveReuseGrid::SetItemCount(int count) {
  mItemCount_ = std::max(count, 0);
  RefrashItemGrid();
}

void AdaptiveReuseGrid::RefrashTaoZhuangItemGrid() {
  SizePool();
  LayOut(true);
  ShowFrom(0);
}

void AdaptiveReuseGrid::InsertItem(int index) {
  const int old = mItemCount_++;
  RefillFrom(index >= 0 && index <= old ? index : old);
}

void AdaptiveReuseGrid::DeleteItem(int index) {
  if (mItemCount_ == 0) return;
  --mItemCount_;
  RefillFrom(index);
}

void AdaptiveReuseGrid::FlushItem(int index) {
  const auto item = std::ranges::find(items_, index, &GridItem::index);
  // Free cells have the index -1, so without the check on the index a call with -1 would fill one
  // of them.
  if (index >= 0 && item != items_.end()) CallAction(*item);
}

void AdaptiveReuseGrid::ToIndex(int index) {
  const Counts inView = WholeCellsInView();
  const int breadth = Breadth(inView), depth = IsVertical() ? inView.y : inView.x;
  const int line = std::max(0, std::min(index / breadth, CeilDiv(mItemCount_, breadth) - depth));
  scrolling_.Stop();
  scrolling_ = ScrollTo(IsVertical() ? Vec2(0, line * Pitch().y) : Vec2(-line * Pitch().x, 0));
}

// Each step starts from where the content is, so that a drag on the way is not undone.
Task<> AdaptiveReuseGrid::ScrollTo(Vec2 target) {
  while (SquaredDistance(View()->Position(), target) > kArrived) {
    // A frame of 0.02 seconds covers a fifth of what is left, and one of 0.1 or more lands on the
    // target.
    View()->SetPosition(glm::mix(View()->Position(), target, Clamp01(Time::DeltaTime() * 10)));
    co_await NextFrame();
  }
  View()->SetPosition(target);
}

void AdaptiveReuseGrid::OnEnable() {
  if (!items_.empty() && UpdateRange()) LayOut(true);
}

void AdaptiveReuseGrid::Update() {
  const Vec2 position = View()->Position();
  if (SquaredDistance(position, lastPosition_) < kNoticedMove) return;
  // Kept only after a noticeable move, so that the steps of a slow drag add up instead of being
  // ignored one by one.
  lastPosition_ = position;
  if (UpdateRange()) LayOut(true);
}

Ref<ScrollView> AdaptiveReuseGrid::View() const { return GetNode().GetComponentInParent<ScrollView>(); }

// At least 1 each way, as other methods divide by it.
glm::ivec2 AdaptiveReuseGrid::Pitch() const { return glm::max(glm::ivec2(cellSize + spacing), 1); }

AdaptiveReuseGrid::Counts AdaptiveReuseGrid::WholeCellsInView() const {
  return glm::max(Counts(View()->GetBox().Size()) / Pitch(), 1);
}

AdaptiveReuseGrid::Counts AdaptiveReuseGrid::PoolShape() const {
  if (ConstraintType == Constraint::FixedColumnCount) return glm::max(Counts(m_FixedRowCount, m_FixedColumnCount), 1);
  // A view 250 high with a pitch of 110 can touch 4 rows while it scrolls: 3 from rounding up and
  // 1 spare.
  const Counts withSpare = Counts(glm::ceil(View()->GetBox().Size() / Vec2(Pitch()))) + 1;
  return IsVertical() ? Counts(WholeCellsInView().x, withSpare.y) : Counts(withSpare.x, WholeCellsInView().y);
}

void AdaptiveReuseGrid::RefillFrom(int firstIndex) {
  SizePool();
  // The result does not matter here: after Init the range may be the same while the pool is empty.
  UpdateRange();
  LayOut(false);
  ShowFrom(firstIndex);
}

void AdaptiveReuseGrid::ShowFrom(int firstIndex) {
  // Goes by position, since a deque's iterators would not survive a callback that adds cells.
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].index >= std::max(firstIndex, 0)) CallAction(items_[i]);
  }
}

void AdaptiveReuseGrid::SizePool() {
  const Counts shape = PoolShape();
  const int depth = CeilDiv(mItemCount_, Breadth(shape));
  Box::Of(GetNode()).SetSize((IsVertical() ? Counts(shape.x, depth) : Counts(depth, shape.y)) * Pitch());
  while (Count(items_) < std::min(shape.x * shape.y, mItemCount_)) {
    GridItem& item = items_.emplace_back(GridItem{.itemData = CloneActive(cellTemplate, &GetNode())});
    Box& box = Box::Of(item.itemData->GetNode());
    box.anchor = Anchor{{0, 1}};
    box.SetSize(cellSize);
    Free(item);
  }
}

bool AdaptiveReuseGrid::UpdateRange() {
  const Counts shape = PoolShape();
  const int scrolled = std::max(0, Truncate(IsVertical() ? lastPosition_.y : -lastPosition_.x));
  const int line = scrolled / (IsVertical() ? Pitch().y : Pitch().x);
  const int first = std::max(0, std::min(line * Breadth(shape), mItemCount_ - shape.x * shape.y));
  const int end = std::min(mItemCount_, first + shape.x * shape.y);
  if (first == startIndex_ && end == endIndex_) return false;
  startIndex_ = first;
  endIndex_ = end;
  if (DebugLog) Log::Info("起止下标:{} - {}", first, end);
  return true;
}

// The pool's shape is read once: each reading lays the canvas out anew.
void AdaptiveReuseGrid::LayOut(bool fillNewCells) {
  for (GridItem& item : items_) {
    if (item.index < 0 || (item.index >= startIndex_ && item.index < endIndex_)) continue;
    if (DebugLog) Log::Info("下标{0} 越界 item.index:{0}", item.index);
    Free(item);
  }
  int breadth = Breadth(PoolShape());
  for (int index = startIndex_; index < endIndex_; ++index) {
    if (std::ranges::count(items_, index, &GridItem::index)) continue;
    // A window that has grown since the last count needs more cells.
    if (!std::ranges::count(items_, -1, &GridItem::index)) {
      SizePool();
      breadth = Breadth(PoolShape());
    }
    const auto free = std::ranges::find(items_, -1, &GridItem::index);
    if (free == items_.end()) return;
    Place(*free, index, breadth);
    if (fillNewCells) CallAction(*free);
  }
}

// A free cell has the scale 0, which hides it.
void AdaptiveReuseGrid::Free(GridItem& item) {
  item.index = -1;
  item.itemData->GetNode().SetLocalScale(Vec3(0));
}

void AdaptiveReuseGrid::Place(GridItem& item, int index, int breadth) const {
  item.index = index;
  Node& cell = item.itemData->GetNode();
  cell.SetLocalScale(Vec3(1));
  const Counts place =
      IsVertical() ? Counts(index % breadth, index / breadth) : Counts(index / breadth, index % breadth);
  Box::Of(cell).SetOffset(place * Pitch() * Counts(1, -1));
}

}  // namespace gw
